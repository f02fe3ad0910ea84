/*
 * Checks the broadcast banner from its run-time formula up to its behaviour under the real UI
 * manager. The duration tests need just a data root with client settings written into it. The
 * banner tests also register the widget scripts and a built prefab, open the panel with a text as
 * its argument, and then step frames by hand, so that texts, tween and queue can be compared at
 * known times. With the fixture's base of 10 seconds and reference of 20, a character is worth
 * half a second, and the start delay of 0.2 seconds is added to each run.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "login/flow/LoginManager.h"
#include "login/service/UINoticePanel.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/WidgetScripts.h"
#include "resources/update/HotfixManager.h"
#include "shell/ClientSettingManager.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/LoginScreensBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {
namespace {

// Client settings with a broadcast base duration and reference length.
void InstallTiming(float baseSeconds, int referenceLength) {
    // The two values sit in a nested message, which is wrapped in a config container and written
    // to the data root; Init comes last because it has to find the finished file.
    testing::RowMessage row;
    row.Message(32, testing::RowMessage().Float(1, baseSeconds).Int32(2, referenceLength));
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(ClientSettingManager::ClientSettingName, "ConfClientSetting", row.bytes());
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
}

TEST(BroadcastDurationTest, TheRunLastsTheBaseScaledByTheTextsShareOfTheReferenceLength) {
    testing::TempDataRoot root;
    InstallTiming(10.0f, 20);
    // At 10 seconds for 20 characters, 30 give 15 seconds, 10 give 5, and an empty text gives 0.
    for (auto [length, seconds] : {std::pair{30, 15.0f}, std::pair{10, 5.0f}, std::pair{0, 0.0f}}) {
        EXPECT_FLOAT_EQ(UINoticePanel::GetDurationTime(length), seconds) << length;
    }
}

TEST(BroadcastDurationTest, AReferenceOfZeroGivesEveryRunTheBase) {
    testing::TempDataRoot root;
    InstallTiming(7.0f, 0);
    // The length must have no influence here, and the zero must not be used as a divisor.
    for (int length : {1, 30, 500}) EXPECT_FLOAT_EQ(UINoticePanel::GetDurationTime(length), 7.0f) << length;
}

class BroadcastBannerTest : public testing::DataRootTest {
protected:
    static constexpr int ClipWidth = 400;

    void SetUp() override {
        // The banner caches the timing when it first needs it, so the settings are in place before
        // a panel can exist.
        InstallTiming(10.0f, 20);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        panels.Panel(UINoticePanel::PanelName, 99);
        panels.Prefab(UINoticePanel::PanelName, *testing::LoginScreensBuilder::BroadcastPanel(ClipWidth));
        panels.InitManager();
    }
    static ZtUIManager* ui() { return ZtUIManager::GetInstance(); }
    static UINoticePanel* banner() { return dynamic_cast<UINoticePanel*>(ui()->GetPanel(UINoticePanel::PanelName)); }
    static bool Shown() { return ui()->IsPanelShown(UINoticePanel::PanelName); }
    // The panel is opened under the presenter's name but was registered under the banner's own, so
    // these tests also fail if the two names drift apart. The two frames give the panel time to
    // take up its argument, including the case where it is open already and picks it up in Update.
    void Broadcast(const std::string& text) {
        // What the return-code presenter's broadcast asks for.
        ui()->ShowPanel(MsgCodeManager::BroadcastPanelName, true, {}, runtime::BoxArray{runtime::Box(text)});
        for (int i = 0; i < 2; ++i) frames.Step();
    }
    void Advance(float seconds) {
        // Time passes in steps of 0.1 seconds, so a call may overshoot the requested time by up to
        // one step.
        for (float spent = 0.0f; spent < seconds; spent += 0.1f) frames.Step(0.1f);
    }
    std::string OnScreen() const { return banner()->textLabel->text(); }

    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
};

TEST_F(BroadcastBannerTest, TextsRunOneAfterAnotherAcrossTheStripAndTheBannerClosesAfterTheLast) {
    const std::string first(30, 'a'), second(10, 'b');
    Broadcast(first);
    ASSERT_NE(banner(), nullptr);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(OnScreen(), first);
    EXPECT_FLOAT_EQ(banner()->durationTime, 15.0f);
    auto* tween = banner()->textLabel->GetComponent<TweenPosition>();
    ASSERT_NE(tween, nullptr);
    // The strip is 400 wide, so the run starts at x = 200 and ends at -200 less the width of the
    // text.
    EXPECT_EQ(tween->from, engine::Vector3(ClipWidth / 2, 0.0f, 0.0f));
    EXPECT_EQ(tween->to, engine::Vector3(-(ClipWidth / 2) - banner()->textLabel->width(), 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(tween->delay, UINoticePanel::StartDelay);

    Broadcast(second);
    EXPECT_EQ(OnScreen(), first) << "the second waits for the first";
    // The running text is still at the front, so the count is two and not one.
    EXPECT_EQ(banner()->queue().size(), 2u);

    // The first run ends after 0.2 + 15 = 15.2 seconds: 15 seconds are just short of it, and the
    // next half second passes it.
    Advance(15.0f);
    EXPECT_EQ(OnScreen(), first) << "still leaving: the start delay comes first";
    Advance(0.5f);
    EXPECT_TRUE(Shown()) << "open between the two runs";
    EXPECT_EQ(OnScreen(), second);
    EXPECT_FLOAT_EQ(banner()->durationTime, 5.0f);

    // The second run needs 0.2 + 5 = 5.2 seconds.
    Advance(5.5f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(banner()->playing());
    EXPECT_TRUE(banner()->queue().empty());
}

TEST_F(BroadcastBannerTest, AnEmptyTextStartsNoRunAndTheBannerWaitsForALaterText) {
    ui()->ShowPanel(UINoticePanel::PanelName, true, {}, runtime::BoxArray{runtime::Box(std::string())});
    for (int i = 0; i < 2; ++i) frames.Step();
    ASSERT_NE(banner(), nullptr);
    EXPECT_FALSE(banner()->playing());
    // No tween was started, so no finish callback can close the panel, however long it stays open.
    Advance(3.0f);
    EXPECT_TRUE(Shown());
    Broadcast("late news");
    EXPECT_TRUE(banner()->playing());
    // "late news" has 9 characters and runs for 4.5 seconds; the extra half second covers the
    // start delay.
    Advance(UINoticePanel::GetDurationTime(9) + 0.5f);
    EXPECT_FALSE(Shown());
}

// The banner is only hidden: the texts of the ended session must not run
// first when the next one shows it.
TEST_F(BroadcastBannerTest, TheReturnToLoginClosesARunningBannerAndDropsItsTexts) {
    Broadcast(std::string(30, 'a'));
    Broadcast("the gate opens");
    ASSERT_TRUE(Shown());
    ASSERT_EQ(banner()->queue().size(), 2u);
    LoginManager::GetInstance()->ReturnLogin();
    frames.Step();
    EXPECT_FALSE(Shown());
    // The panel object outlives the return to login, which is why its queue has to be emptied
    // explicitly.
    ASSERT_NE(banner(), nullptr);
    EXPECT_TRUE(banner()->queue().empty());
    EXPECT_FALSE(banner()->playing());

    const std::string next = "next news";
    Broadcast(next);
    EXPECT_EQ(OnScreen(), next);
    // A leftover first text would need over 15 seconds, so a banner that is closed after 5 has run
    // the new text alone.
    Advance(UINoticePanel::GetDurationTime(9) + 0.5f);
    EXPECT_FALSE(Shown()) << "only its own text ran";
    EXPECT_TRUE(banner()->queue().empty());
}

}  // namespace
}  // namespace zt
