/*
 * Feeds server time reports to two countdown strips and steps game time to read their clock texts,
 * running state and live timers. A test opens a strip, delivers a report through Timer or Remain,
 * then advances the frames with Seconds. The strips count with vp_Timer, so comparing its active
 * count before and after shows whether a countdown was cancelled or left behind. The guild
 * controller holds the times apart from the strips, which is what closing, reopening and clearing
 * are checked against.
 */
#include "features/guild/panels/UICountdownPanel.h"
#include "features/guild/panels/UIflushtime_panel.h"
#include "features/guild/panels/tests/GuildSidePanelTestSupport.h"
#include "platform/timer/vp_Timer.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "protocol/messages/activity.pb.h"
#include "testing/GuildSidePanelBuilder.h"
#include "ui/widgets/UILabel.h"

// The boss fight's countdown strip and the invasion's refresh strip: what
// they count from, what restarts them and what closing does.
namespace zt::guildsidetest {
namespace {

constexpr const char* CountdownName = "UICountdownPanel";
constexpr const char* FlushName = "UIflushtime_panel";

class GuildCountdownStripTest : public GuildSidePanelTest {
public:
    void SetUp() override {
        GuildSidePanelTest::SetUp();
        AddText(UICountdownPanel::TextGroup, UICountdownPanel::EscapeKey, "escapes in");
        AddText(UICountdownPanel::TextGroup, UICountdownPanel::AllotKey, "allotted in");
        AddText(UIflushtime_panel::TextGroup, UIflushtime_panel::DescribeKey, "next wave");
        AddPanel(CountdownName, *testing::GuildCountdownPanelPrefab(), 99);
        AddPanel(FlushName, *testing::GuildFlushTimePanelPrefab(), 99);
    }
    // The scene timer of the boss fight: 4 escape, 5 allot.
    void Timer(int type, int seconds) {
        pb::PBMsgS2CSendTimer timer;
        timer.set_timer_type(type);
        // This message carries milliseconds, so 600 seconds go out as 600000; the report sent by
        // Remain carries plain seconds.
        timer.set_left_time(seconds * 1000);
        DeliverHeld(pb::ID_SCENE_DUNGEON_TIMER_NOTIFY, timer);
    }
    void Remain(int seconds) {
        pb::PBMsgS2CRuqinTimeRemain notice;
        notice.set_time_remain(seconds);
        DeliverHeld(pb::ID_S2C_RUQIN_TIMEREMAIN_NOTICE, notice);
    }
    // Whole seconds of game time, one frame per quarter second.
    void Seconds(float seconds) { frames.Run(seconds, 0.25f); }
    static void Close(const char* name) { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, false); }
};

TEST_F(GuildCountdownStripTest, TheEscapeCountdownGivesWayToTheAllotCountdown) {
    auto* strip = Open<UICountdownPanel>(CountdownName);
    ASSERT_NE(strip, nullptr);
    Timer(4, 600);
    EXPECT_EQ(strip->describeLabel()->text(), "escapes in");
    Seconds(1.0f);
    // 600 - 1 = 599 seconds, or 09:59; the next 199 seconds leave 400, or 06:40.
    EXPECT_EQ(strip->timeLabel()->text(), "09:59");
    Seconds(199.0f);
    EXPECT_EQ(strip->timeLabel()->text(), "06:40");

    // Taken while the escape countdown runs. The allot countdown adds a timer of its own, so an
    // equal count afterwards means the old one is gone.
    const int timers = vp_Timer::ActiveCount();
    Timer(5, 30);
    EXPECT_EQ(strip->describeLabel()->text(), "allotted in");
    EXPECT_EQ(vp_Timer::ActiveCount(), timers) << "the escape countdown was cancelled";
    Seconds(1.0f);
    EXPECT_EQ(strip->timeLabel()->text(), "00:29");
    Seconds(28.0f);
    EXPECT_EQ(strip->timeLabel()->text(), "00:01");
    // One second is left, so three seconds run well past the end, where the strip must stop and
    // hide both labels.
    Seconds(3.0f);
    EXPECT_FALSE(strip->running());
    EXPECT_FALSE(strip->timeLabel()->gameObject()->activeSelf());
    EXPECT_FALSE(strip->describeLabel()->gameObject()->activeSelf());
}

TEST_F(GuildCountdownStripTest, ClosingKeepsTheCountdownOnlyWhileTheBossIsOut) {
    for (int status : {GuildController::BossAppear, 1}) {
        SCOPED_TRACE(status);
        guilds()->OnBossAppear(status);
        auto* strip = Open<UICountdownPanel>(CountdownName);
        ASSERT_NE(strip, nullptr);
        // A new report restarts the count at 100 in both rounds, so the countdown kept alive by
        // the first round does not leak into the second.
        Timer(4, 100);
        Seconds(10.0f);
        Close(CountdownName);
        Seconds(10.0f);
        strip = Open<UICountdownPanel>(CountdownName);
        ASSERT_NE(strip, nullptr);
        Seconds(1.0f);
        if (status == GuildController::BossAppear) {
            // The closed time counts too: 100 - 10 - 10 - 1 = 79 seconds, or 01:19.
            EXPECT_EQ(strip->timeLabel()->text(), "01:19") << "the same countdown goes on";
        } else {
            // The reopened strip starts again from the reported 100 seconds, and one second later
            // shows 99, or 01:39.
            EXPECT_EQ(strip->timeLabel()->text(), "01:39") << "a fresh one from the controller's time";
        }
        Close(CountdownName);
    }
}

TEST_F(GuildCountdownStripTest, TheRefreshStripCountsDownAndWritesTheTimeBack) {
    auto* strip = Open<UIflushtime_panel>(FlushName);
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->root()->activeSelf()) << "no time left yet";
    Remain(90);
    EXPECT_TRUE(strip->root()->activeSelf());
    // A single frame is enough for the first text, which still shows the full 90 seconds.
    Seconds(0.25f);
    EXPECT_EQ(strip->timeLabel()->text(), "01:30");
    Seconds(30.0f);
    // The strip writes its remaining time to the controller as it counts: 90 - 30 = 60.
    EXPECT_EQ(guilds()->get_ruqinFlushTime(), 60);

    // Closing and reopening goes on counting.
    Close(FlushName);
    Seconds(5.0f);
    strip = Open<UIflushtime_panel>(FlushName);
    ASSERT_NE(strip, nullptr);
    Seconds(1.0f);
    // 60 - 5 while closed - 1 after reopening = 54, so closing did not pause the count.
    EXPECT_EQ(guilds()->get_ruqinFlushTime(), 54);

    // A new report restarts from its value; a report of 0 hides the strip.
    Remain(45);
    Seconds(1.0f);
    EXPECT_EQ(strip->timeLabel()->text(), "00:44");
    Remain(0);
    EXPECT_FALSE(strip->root()->activeSelf());
}

// The HUD outlives the session: the way back to login (1403) ends the
// refresh strip's count and the controller's clear its time, so the next
// session's HUD neither shows nor writes the old session's time.
TEST_F(GuildCountdownStripTest, TheWayBackToLoginEndsTheRefreshCount) {
    auto* strip = Open<UIflushtime_panel>(FlushName);
    ASSERT_NE(strip, nullptr);
    Remain(90);
    Seconds(10.0f);
    ClientEventManager::GetInstance()->PushEvent(EntityManager::EventAllRemoved, true, 0.0f);
    guilds()->Clear();
    // Time passes after the clear on purpose: a count still alive would have gone on from about 80
    // seconds and written its value over the 0.
    Seconds(5.0f);
    EXPECT_EQ(guilds()->get_ruqinFlushTime(), 0) << "nothing of the old count written back";
    EXPECT_FALSE(strip->root()->activeSelf());

    Close(FlushName);
    strip = Open<UIflushtime_panel>(FlushName);
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->running());
    EXPECT_FALSE(strip->root()->activeSelf()) << "the next session's strip shows no old time";
}

TEST_F(GuildCountdownStripTest, ADestroyedStripGetsNoLateTick) {
    // The baseline comes before either strip opens, so the two countdowns account for exactly two
    // more timers.
    const int timers = vp_Timer::ActiveCount();
    auto* strip = Open<UIflushtime_panel>(FlushName);
    ASSERT_NE(strip, nullptr);
    Remain(90);
    auto* boss = Open<UICountdownPanel>(CountdownName);
    ASSERT_NE(boss, nullptr);
    // With the boss out, closing would keep the countdown running; destroying the strip has to end
    // it even in this state.
    guilds()->OnBossAppear(GuildController::BossAppear);
    Timer(4, 100);
    EXPECT_EQ(vp_Timer::ActiveCount(), timers + 2);
    engine::Object::Destroy(strip->gameObject());
    engine::Object::Destroy(boss->gameObject());
    // Gives a leftover timer frames in which to fire on a destroyed strip before the count is
    // compared.
    Seconds(1.0f);
    EXPECT_EQ(vp_Timer::ActiveCount(), timers);
}

}  // namespace
}  // namespace zt::guildsidetest
