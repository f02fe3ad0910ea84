/*
 * Runs the countdown of WaitTimeManager frame by frame and checks its end callback and its panel.
 * StartWaitTime takes a flag for using the panel, a text, a callback and a duration; the stepper
 * then advances time, and each callback that fires adds its name to ended. Pump brings in a panel
 * that was asked for. Together the tests cover a full run, stopping, replacing a running
 * countdown, running without the panel and starting another countdown from inside the callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "testing/FrameStepper.h"
#include "testing/UiPanelFixture.h"
#include "ui/UiScripts.h"
#include "ui/manager/UIWaitPanel.h"
#include "ui/manager/WaitTimeManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

// The wait panel from its prefab, and the game paused (time scale 0): the
// countdown must still run on unscaled time.
class WaitTimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        panels.Panel(WaitTimeManager::PanelName, 2);
        testing::PrefabBuilder prefab(WaitTimeManager::PanelName);
        // The script and the children go under the names and paths that UIWaitPanel declares, and
        // the first test reads the fill and the labels back through those same paths.
        prefab.root().Add("UIWaitPanel");
        prefab.root().Child(UIWaitPanel::FillPath).Add("UISprite");
        prefab.root().Child(UIWaitPanel::TimePath).Add("UILabel");
        prefab.root().Child(UIWaitPanel::ContentPath).Add("UILabel");
        panels.Prefab(WaitTimeManager::PanelName, prefab);
        panels.InitManager();
        panels.Pump();
        // Paused last, after the manager is set up and has been pumped.
        engine::Time::SetTimeScale(0.0f);
    }
    // The time scale is engine-wide, so it is put back to keep later tests from running paused.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    static bool PanelOpen() { return ZtUIManager::GetInstance()->IsPanelVisible(WaitTimeManager::PanelName); }
    // Does not check that a record exists, so call it once the panel is known to be open.
    static engine::GameObject* PanelObject() {
        return ZtUIManager::GetInstance()->GetPanelInfo(WaitTimeManager::PanelName)->panelObj.get();
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { ended.push_back(what); };
    }

    testing::UiPanelFixture panels;
    testing::FrameStepper stepper;
    WaitTimeManager* wait = WaitTimeManager::instance();
    std::vector<std::string> ended;
};

TEST_F(WaitTimeManagerTest, ACountdownRunsOnUnscaledTimeOnItsPanelAndEndsOnce) {
    // Taken before the countdown starts, to show afterwards that scaled time stood still.
    const float gameTime = engine::Time::time();
    wait->StartWaitTime(true, "Waiting for the team", Note("first"), 10.0f);
    panels.Pump();
    ASSERT_TRUE(PanelOpen());
    stepper.Run(5.0f);
    // Half of the ten seconds has passed, so both the share and the seconds left are halfway. The
    // tolerances allow for whole frames.
    EXPECT_NEAR(wait->FillAmount(), 0.5f, 0.01f);
    EXPECT_NEAR(wait->remainingTime, 5.0f, 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::time(), gameTime) << "the game is paused meanwhile";
    engine::GameObject* shown = PanelObject();
    EXPECT_NEAR(ObjectCommon::GetChildComponent<UISprite>(shown, UIWaitPanel::FillPath)->fillAmount(), 0.5f, 0.01f);
    EXPECT_EQ(ObjectCommon::GetChildUILabel(shown, UIWaitPanel::TimePath)->text(), "5");
    EXPECT_EQ(ObjectCommon::GetChildUILabel(shown, UIWaitPanel::ContentPath)->text(), "Waiting for the team");
    EXPECT_TRUE(ended.empty());

    // Runs to 9.9 of 10 seconds, just before the end, and keeps the share left there. The next 0.3
    // seconds cross the end.
    const float lastFill = [&] {
        stepper.Run(4.9f);
        return wait->FillAmount();
    }();
    stepper.Run(0.3f);
    EXPECT_EQ(ended, std::vector<std::string>{"first"});
    EXPECT_FALSE(wait->IsRunning());
    EXPECT_FALSE(PanelOpen());
    EXPECT_GT(wait->FillAmount(), 0.0f) << "the last step's share stays";
    EXPECT_LE(wait->FillAmount(), lastFill);
    // Another second must not fire the callback again.
    stepper.Run(1.0f);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(WaitTimeManagerTest, StoppingNeverCallsBackAndRestartingReplacesTheCountdown) {
    wait->StartWaitTime(true, "first", Note("first"), 3.0f);
    panels.Pump();
    stepper.Run(1.0f);
    wait->StopWaitTime();
    panels.Pump();
    EXPECT_FALSE(PanelOpen()) << "stopping closes the panel";
    EXPECT_EQ(wait->Content(), "");
    stepper.Run(3.0f);
    EXPECT_TRUE(ended.empty());
    // Even a direct call finds nothing to run, because stopping dropped the callback.
    wait->CallEndCallBack();
    EXPECT_TRUE(ended.empty()) << "the stopped countdown's callback is gone";

    wait->StartWaitTime(false, "second", Note("second"), 3.0f);
    stepper.Run(2.0f);
    // Replaces "second" one second before its end. Two seconds later four have passed since that
    // one began, so it would have fired by now; "third" needs another second, which the 1.2 below
    // covers.
    wait->StartWaitTime(false, "third", Note("third"), 3.0f);
    stepper.Run(2.0f);
    EXPECT_TRUE(ended.empty()) << "the restart began a new three seconds";
    stepper.Run(1.2f);
    EXPECT_EQ(ended, std::vector<std::string>{"third"});
}

TEST_F(WaitTimeManagerTest, ACountdownWithoutThePanelLeavesThePanelAlone) {
    ZtUIManager::GetInstance()->ShowPanel(WaitTimeManager::PanelName, true);
    panels.Pump();
    ASSERT_TRUE(PanelOpen());
    wait->StartWaitTime(false, "quiet", Note("quiet"), 1.0f);
    // Goes past the one second, so the countdown has ended when the panel is checked.
    stepper.Run(1.5f);
    EXPECT_EQ(ended, std::vector<std::string>{"quiet"});
    EXPECT_TRUE(PanelOpen()) << "a countdown that did not open the panel does not close it";

    ZtUIManager::GetInstance()->ShowPanel(WaitTimeManager::PanelName, false);
    panels.Pump();
    // The opposite case: with the panel closed, a countdown started with false must not open it.
    wait->StartWaitTime(false, "quiet", Note("again"), 1.0f);
    panels.Pump();
    EXPECT_FALSE(PanelOpen());
}

TEST_F(WaitTimeManagerTest, AnEndCallbackMayStartTheNextCountdownOnThePanel) {
    wait->StartWaitTime(true, "first", [this] {
        ended.push_back("first");
        // Runs while the first countdown is ending, so the manager must not clear the new
        // countdown or close its panel afterwards.
        wait->StartWaitTime(true, "second", Note("second"), 2.0f);
    }, 1.0f);
    panels.Pump();
    stepper.Run(1.5f);
    EXPECT_EQ(ended, std::vector<std::string>{"first"});
    EXPECT_TRUE(wait->IsRunning());
    EXPECT_TRUE(PanelOpen()) << "the next countdown keeps its panel";
    // The second countdown began about one second in and has used some 0.5 of its 2 seconds, so
    // two more take it past its end.
    stepper.Run(2.0f);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(PanelOpen());
}

}  // namespace
}  // namespace zt
