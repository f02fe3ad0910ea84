/*
 * Drives the online wheel from server message to screen and back. Notify and Drawn send messages
 * through the loopback server and wait until the manager raises its wheel event; the panel then
 * shows turns, countdown and spin, and ClaimsSent counts the award claims that came back to the
 * server. Time moves when a test calls Frame or Run, while deliveries hold the clock, so the
 * expected seconds stay exact. Tests that use the panel notify first and build it afterwards, so
 * it starts with the wheel's data already known.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ClientTime.h"
#include "features/activities/AwardMgr.h"
#include "features/activities/OnLineTurnTableHandler.h"
#include "features/activities/OnLineTurnTableManager.h"
#include "features/activities/UIOnLineTurnTable.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/Mathf.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/messages/signin_award.pb.h"
#include "testing/ObjectTree.h"
#include "testing/WelfareConfigBuilder.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

// The online wheel over the loopback server and the manual clock: turns
// from online time, the countdown on the client tick, the red point, and
// the spin that claims its prize only once it has stopped.
namespace zt {
namespace {

using P = UIOnLineTurnTable;
constexpr float Radius = 100.0f;
constexpr int Slots = 7;

class OnlineWheelTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        auto items = bagtest::StandardItems();
        items.MsgCode(-5, "refused");
        std::vector<std::string> slots(Slots, "2001,1");
        // Each stage is a pair of further seconds online and turns granted. Two stages of 600 s
        // add up: one turn at 600 s, two more at 1200 s, three in all.
        items.Object(OnLineTurnTableManager::ConfigName, "ConfOnLineWheel",
                     testing::ConfOnLineWheelBytes(slots, {{600, 1}, {600, 2}}));
        items.Install();
        wheel = Singleton<OnLineTurnTableManager>::GetInstance();
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    // A frame as the game runs it: the scripts, the client tick, then the managers.
    void Frame(float seconds = testing::FrameStepper::DefaultFrame) {
        frames.Step(seconds);
        // The tick is refreshed after the step has moved the clock and before the manager runs, so
        // the manager's update works with this frame's time and not the previous one.
        Singleton<ClientTime>::GetInstance()->OnUpdateTime();
        wheel->OnUpdate(seconds);
    }
    // Delivers with the clock held, so a slow delivery moves no tick.
    bool Deliver(int id, const std::string& body, const std::function<bool()>& done) {
        Singleton<ClientTime>::GetInstance()->OnUpdateTime();
        // A failed send returns at once; otherwise the result tells whether done became true
        // within the wait. The frames pumped here have length zero.
        if (!server.Send(id, body)) return false;
        return testing::PumpUntil(frames, done, testing::LoopbackWait, 0.0f);
    }
    void Run(float seconds, float frame = 0.25f) {
        // The last frame is cut to what is left, so 1.1 s in frames of 0.25 s runs four full ones
        // and one of about 0.1 s. The small limit keeps rounding in the subtraction from adding a
        // tiny extra frame.
        for (float left = seconds; left > 1e-4f; left -= frame) Frame(std::min(frame, left));
    }
    void Notify(int online, int used, int last) {
        pb::PBMsgS2COnlineWheelDataNotify notify;
        notify.set_online_time(online);
        notify.set_consume_draw_count(used);
        notify.set_last_slot_id(last);
        // The log keeps earlier events, so the count is taken before sending and the wait is for
        // growth. A failed ASSERT here leaves just this helper; the calling test carries on.
        const std::size_t before = events.Of(OnLineTurnTableManager::WheelEvent).size();
        ASSERT_TRUE(Deliver(pb::ID_S2C_ONLINE_WHEEL_DATA_NOTIFY, notify.SerializeAsString(),
                            [&] { return events.Of(OnLineTurnTableManager::WheelEvent).size() > before; }));
    }
    void Drawn(int code, int slot) {
        pb::PBMsgS2COnlineWheelDrawResponse answer;
        answer.set_ret_code(code);
        answer.set_slot_id(slot);
        const std::size_t before = events.Of(OnLineTurnTableManager::WheelEvent).size();
        ASSERT_TRUE(Deliver(pb::ID_S2C_ONLINE_WHEEL_DRAW_RESPONSE, answer.SerializeAsString(),
                            [&] { return events.Of(OnLineTurnTableManager::WheelEvent).size() > before; }));
    }
    // Award claims the server got, counted once a draw request sent behind
    // them has arrived; the clock is held meanwhile, so a spin does not move.
    std::size_t ClaimsSent() {
        // Draw requests and claims share one connection, so once the marker is in, the claims sent
        // before it are in too. Each call adds a draw request of its own, so a test counting draws
        // has to do that first. The claim count is a running total for the test.
        const std::size_t markers = server.ReceivedWithId(pb::ID_C2S_ONLINE_WHEEL_DRAW_REQUEST).size();
        OnLineTurnTableHandler::StartTurnRequest();
        EXPECT_TRUE(testing::PumpUntil(
            frames, [&] { return server.ReceivedWithId(pb::ID_C2S_ONLINE_WHEEL_DRAW_REQUEST).size() > markers; },
            testing::LoopbackWait, 0.0f));
        return server.ReceivedWithId(pb::ID_C2S_ONLINE_WHEEL_GET_AWARD_REQUEST).size();
    }
    void BuildPanel() {
        root = engine::GameObject::Create("UIOnLineTurnTable");
        using testing::EnsureChild;
        // The distance of this child from the centre is the circle's radius, so slot positions can
        // be computed from Radius in the tests.
        EnsureChild(root, P::RadiusPath)->transform()->SetLocalPosition({0.0f, Radius, 0.0f});
        EnsureChild(root, P::SlotTemplatePath)->AddComponent<UIItemNormalScr>();
        EnsureChild(root, P::HighlightPath)->AddComponent<UISprite>();
        for (const char* label : {P::CountdownPath, P::TurnsLeftPath, P::UsedPath})
            EnsureChild(root, label)->AddComponent<UILabel>();
        EnsureChild(root, P::StartBtnPath)->AddComponent<UIButton>();
        panel = root->AddComponent<UIOnLineTurnTable>();
        Frame();
    }
    std::string Text(const char* path) const {
        return testing::EnsureChild(root, path)->GetComponent<UILabel>()->text();
    }
    bool StartEnabled() const { return panel->startButton()->isEnabled(); }
    // Gives the zero-based place of the highlight, one less than the slot id: slot 3 is at 2. The
    // comparison is exact, so a highlight that is not precisely on a slot gives -1.
    int HighlightPosition() const {
        const engine::Vector3 at = panel->highlight()->transform()->localPosition();
        for (int i = 0; i < panel->slotCount(); ++i)
            if (panel->slotPositions()[i] == at) return i;
        return -1;
    }

    OnLineTurnTableManager* wheel = nullptr;
    engine::GameObject* root = nullptr;
    UIOnLineTurnTable* panel = nullptr;
    bagtest::EventLog events{{OnLineTurnTableManager::WheelEvent, AwardMgr::HudButtonRedPointEvent}};
};

// The cases stand on both sides of each stage. At 599 s no turn is earned and 1 s is missing; at
// 600 s one turn is there and the next stage is 600 s off. From 1200 s on there is no further
// stage, so the time to it is 0.
TEST_F(OnlineWheelTest, TurnsAndTheNextStageFollowTheCumulativeStageTimes) {
    struct Case {
        int online, turns, toNext;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 600}, {599, 0, 1}, {600, 1, 600}, {1199, 1, 1}, {1200, 3, 0}, {5000, 3, 0}}) {
        SCOPED_TRACE(c.online);
        EXPECT_EQ(wheel->GetMyTurnTimes(c.online), c.turns);
        EXPECT_EQ(wheel->GetLastTime(c.online), c.toNext);
    }
    EXPECT_EQ(wheel->GetMaxTimes(), 3);
}

// The expected counts equal 2n, plus n - 1 - current % n, plus slot - 1: from 0 to slot 3 of 7
// that is 14 + 6 + 2 = 22. Slot 0 gives the same as slot 7, 14 + 0 + 6 = 20, and slot 5 of 4 is
// not wrapped, 8 + 1 + 4 = 13.
TEST_F(OnlineWheelTest, ASpinRunsAtLeastTwoCirclesAndEndsOnTheDrawnSlot) {
    struct Case {
        int current, slot, n, steps;
    };
    for (const Case& c : std::vector<Case>{{0, 3, 7, 22}, {3, 3, 7, 19}, {6, 1, 7, 14}, {13, 1, 7, 14}, {6, 0, 7, 20}, {2, 5, 4, 13}}) {
        SCOPED_TRACE(std::to_string(c.current) + " " + std::to_string(c.slot) + " " + std::to_string(c.n));
        EXPECT_EQ(P::StepsFor(c.current, c.slot, c.n), c.steps);
    }
    for (int n : {1, 4, 7})
        for (int current = 0; current < 3 * n; ++current)
            for (int slot = 1; slot <= n; ++slot) {
                const int steps = P::StepsFor(current, slot, n);
                EXPECT_GE(steps, 2 * n);
                // The extra 1 stands for the move the panel makes beyond its target. From 0 with
                // 22 steps, 23 % 7 is 2, the place of slot 3.
                EXPECT_EQ((current + steps + 1) % n, slot - 1) << current << " " << slot << " " << n;
            }
}

TEST_F(OnlineWheelTest, TheCountdownOnTheClientTickReachesTheNextStageAndTheRedPointFollowsWithThePageClosed) {
    Notify(900, 0, 0);
    BuildPanel();
    EXPECT_EQ(Text(P::TurnsLeftPath), "1");
    EXPECT_EQ(Text(P::UsedPath), "0/3");
    EXPECT_TRUE(panel->countdownRunning());
    EXPECT_TRUE(StartEnabled());
    // From 900 s the stage at 1200 s is 300 s away. Stopping at 299 s and again at 301 s leaves a
    // second on either side, so the short frame spent in BuildPanel cannot tip the result.
    Run(299.0f);
    EXPECT_EQ(Text(P::TurnsLeftPath), "1");
    Run(2.0f);
    EXPECT_EQ(Text(P::TurnsLeftPath), "3");
    EXPECT_FALSE(panel->countdownRunning()) << "every stage reached";

    // All turns used: no red point, announced within about a second with the page closed.
    root->SetActive(false);
    const std::size_t before = events.Of(AwardMgr::HudButtonRedPointEvent).size();
    // Three turns earned and three used leave none, so the red point goes out. Half a second is
    // too early for the announcement, one and a half is enough, and the rest of the run must add
    // no second one.
    Notify(1300, 3, 2);
    Run(0.5f);
    EXPECT_EQ(events.Of(AwardMgr::HudButtonRedPointEvent).size(), before);
    Run(1.0f);
    EXPECT_EQ(events.Of(AwardMgr::HudButtonRedPointEvent).size(), before + 1);
    EXPECT_FALSE(wheel->IsShowRedPoint());
    Run(3.0f);
    EXPECT_EQ(events.Of(AwardMgr::HudButtonRedPointEvent).size(), before + 1) << "only a change is announced";
}

TEST_F(OnlineWheelTest, AGrantedDrawSpinsSlowingDownAndClaimsOnlyOnceStoppedOnTheDrawnSlot) {
    Notify(1200, 0, 0);
    BuildPanel();
    ASSERT_EQ(panel->slotCount(), Slots);
    EXPECT_FALSE(panel->highlight()->activeSelf()) << "no last slot, no highlight";
    // Whole-degree steps of 51: slot 1 at 51 degrees, a 54-degree gap back to slot 0.
    const engine::Vector3 first = panel->slotPositions()[1];
    EXPECT_NEAR(first.x, Radius * std::sin(51.0f * engine::Mathf::Deg2Rad), 1e-3f);
    EXPECT_NEAR(panel->slotPositions()[0].y, Radius, 1e-3f);

    panel->OnButtonStartClick();
    EXPECT_FALSE(StartEnabled());
    EXPECT_EQ(Sent(pb::ID_C2S_ONLINE_WHEEL_DRAW_REQUEST, 1).size(), 1u);
    Drawn(0, 3);
    ASSERT_TRUE(panel->isTurning());
    // With no last slot the spin starts at place 0, which makes the target 22 steps. One of the
    // three turns is now used, so two remain.
    EXPECT_EQ(panel->targetSteps(), P::StepsFor(0, 3, Slots));
    EXPECT_EQ(Text(P::TurnsLeftPath), "2");

    std::vector<float> moves;
    int index = panel->positionIndex();
    bool checkedMidway = false;
    // The limit of 5000 frames, about 83 s, ends the loop if the wheel never stops. The time of
    // each change of place is kept, so the first and last gaps can be compared to show the slowing
    // down.
    for (int i = 0; i < 5000 && panel->isTurning(); ++i) {
        Frame(1.0f / 60.0f);
        if (panel->positionIndex() != index) {
            index = panel->positionIndex();
            moves.push_back(engine::Time::time());
        }
        if (!checkedMidway && panel->stepsTaken() == panel->targetSteps() / 2) {
            checkedMidway = true;
            EXPECT_EQ(ClaimsSent(), 0u) << "no claim while spinning";
        }
    }
    ASSERT_FALSE(panel->isTurning());
    EXPECT_TRUE(checkedMidway);
    EXPECT_EQ(panel->stepsTaken(), panel->targetSteps() + 1);
    EXPECT_EQ(HighlightPosition(), 2) << "slot 3";
    const float firstGap = moves[1] - moves[0];
    const float lastGap = moves.back() - moves[moves.size() - 2];
    EXPECT_GT(lastGap, 3.0f * firstGap);
    EXPECT_EQ(ClaimsSent(), 1u);
    EXPECT_TRUE(StartEnabled()) << "turns are left";
}

// A refused draw must undo the click: the button works again and no turn is counted as used.
// Closing during a granted spin sends the claim at once, and the unchanged total 3 s later shows
// that it is not sent a second time.
TEST_F(OnlineWheelTest, ClosingMidSpinClaimsAtOnceAndARefusedDrawLeavesTheWheelStill) {
    Notify(1200, 0, 5);
    BuildPanel();
    EXPECT_TRUE(panel->highlight()->activeSelf());
    EXPECT_EQ(HighlightPosition(), 4);

    panel->OnButtonStartClick();
    Drawn(-5, 0);
    EXPECT_FALSE(panel->isTurning());
    EXPECT_TRUE(StartEnabled());
    EXPECT_EQ(wheel->usedTurns(), 0);

    panel->OnButtonStartClick();
    Drawn(0, 1);
    ASSERT_TRUE(panel->isTurning());
    for (int i = 0; i < 10; ++i) Frame(1.0f / 60.0f);
    root->SetActive(false);
    EXPECT_FALSE(panel->isTurning());
    EXPECT_EQ(ClaimsSent(), 1u);
    Run(3.0f);
    EXPECT_EQ(ClaimsSent(), 1u);
}

// The way back claims a spin under way, once: the page's close on the login
// screen finds the wheel still. A still wheel claims nothing.
TEST_F(OnlineWheelTest, TheWayBackClaimsASpinUnderWayOnce) {
    Notify(1200, 0, 5);
    BuildPanel();
    // With no spin under way there is no prize to claim, so the total stays at 0 and the later
    // count of 1 belongs to the spin alone.
    panel->OnSessionEnd();
    EXPECT_EQ(ClaimsSent(), 0u);

    panel->OnButtonStartClick();
    Drawn(0, 1);
    ASSERT_TRUE(panel->isTurning());
    panel->OnSessionEnd();
    EXPECT_FALSE(panel->isTurning());
    EXPECT_EQ(ClaimsSent(), 1u);
    root->SetActive(false);
    EXPECT_EQ(ClaimsSent(), 1u);
}

TEST_F(OnlineWheelTest, BeforeAnyDataTheOnlineTimeIsTheClientTickAndAReturnToLoginForgetsTheWheel) {
    Run(700.0f, 1.0f);
    // The tick is in milliseconds, hence the division. The expected value is read from the clock
    // itself, not written as 700, so time spent while connecting does not matter.
    const int tickSeconds = Singleton<ClientTime>::GetInstance()->get_TickTime() / 1000;
    EXPECT_EQ(wheel->GetMyOnLineTime(), tickSeconds);
    EXPECT_EQ(wheel->GetLastTimes(), 1);

    Notify(1200, 2, 4);
    wheel->OnReConnect();
    EXPECT_EQ(wheel->usedTurns(), 2) << "a reconnection keeps the wheel";
    // Clear drops the notified online time along with used turns and last slot, so the manager
    // falls back to the client tick as it did before the first message.
    wheel->Clear();
    EXPECT_EQ(wheel->usedTurns(), 0);
    EXPECT_EQ(wheel->lastSlot(), 0);
    EXPECT_EQ(wheel->GetMyOnLineTime(), Singleton<ClientTime>::GetInstance()->get_TickTime() / 1000);
}

}  // namespace
}  // namespace zt
