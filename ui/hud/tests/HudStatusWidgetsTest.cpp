/*
 * Drives the joystick, the top-left status panel and the match indicator through simulated frames.
 * Each fixture builds a small object tree by hand, with the child names or widget fields the
 * component needs; the tests then call the component's handlers directly and let time pass through
 * FrameStepper. Managers, system readings and the joystick's handlers are reached through statics
 * or singletons rather than the fixture, so the tests set the values they depend on before they
 * check what the widgets show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/TangledFightManager.h"
#include "login/platform/PluginTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderSettings.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "shell/ZtSystemSetting.h"
#include "testing/CameraRig.h"
#include "testing/FrameStepper.h"
#include "ui/hud/CHudTopLeftPanel.h"
#include "ui/hud/UIHudActivityState.h"
#include "ui/hud/UIJoystickContorlPanel.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/scene/SwitchLineMgr.h"
#include "world/camera/TPCamera.h"

namespace zt {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The whole text becomes the name of one object, also when it comes from a path constant; no
// levels in between are made.
GameObject* Child(GameObject* parent, const std::string& name) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = testing::MakeCameraRig();
        auto* root = GameObject::Create("Joystick");
        GameObject* area = Child(root, UIJoystickContorlPanel::TouchAreaPath);
        knob = Child(area, UIJoystickContorlPanel::KnobPath);
        // The rest position is off the parent's origin, so a knob put back to its own place can be
        // told from one put to zero.
        knob->transform()->SetLocalPosition(Vector3(5, 7, 0));
        knob->AddComponent<UISprite>()->SetDimensions(50, 50);
        hidden = Child(root, UIJoystickContorlPanel::StartHiddenPath);
        GameObject* button = Child(root, UIJoystickContorlPanel::CameraButtonPath);
        freeIcon = Child(button, "Free");
        freeIcon->AddComponent<UISprite>();
        lockedIcon = Child(button, "Locked");
        lockedIcon->AddComponent<UISprite>();
        panel = root->AddComponent<UIJoystickContorlPanel>();
        // The handlers belong to the class, not to this panel, so SetUp installs ones that write
        // to the current fixture.
        UIJoystickContorlPanel::MoveStartHandler = [this] { calls.push_back("start"); };
        UIJoystickContorlPanel::MoveHandler = [this](Vector3 v) { moves.push_back(v); };
        UIJoystickContorlPanel::MoveEndHandler = [this] { calls.push_back("end"); };
        frames.Step();
    }
    Vector3 KnobAt() const { return knob->transform()->localPosition(); }

    testing::FrameStepper frames;
    TPCamera* camera = nullptr;
    UIJoystickContorlPanel* panel = nullptr;
    GameObject* knob = nullptr;
    GameObject* hidden = nullptr;
    GameObject* freeIcon = nullptr;
    GameObject* lockedIcon = nullptr;
    std::vector<std::string> calls;
    std::vector<Vector3> moves;
};

TEST_F(JoystickTest, TheKnobStaysInsideTheRadiusWhileTheMoveVectorFollowsTheWholeDrag) {
    EXPECT_FLOAT_EQ(panel->radius, 50.0f);
    EXPECT_FALSE(hidden->activeSelf());
    // The drag (60, 80) is 100 long, twice the radius of 50, so the knob is expected at half of
    // it, (30, 40). The other two drags stay inside and are expected unchanged.
    struct Case {
        Vector2 drag;
        Vector3 knob;  // relative to the origin (5, 7)
    } cases[] = {
        {{60, 80}, {30, 40, 0}},    // 80 + 0.42 * 60 = 105.2 > 50: on the circle
        {{30, 30}, {30, 30, 0}},    // 30 + 0.42 * 30 = 42.6: where the finger is
        {{-40, 10}, {-40, 10, 0}},  // 44.2
    };
    for (const Case& c : cases) {
        // Drag amounts add up within one drag, so every case needs its own start and end;
        // otherwise the next would begin at the last one's offset.
        panel->OnDragStart();
        panel->OnDrag(c.drag);
        const Vector3 at = KnobAt() - Vector3(5, 7, 0);
        EXPECT_NEAR((at - c.knob).magnitude(), 0.0f, 1e-4f) << c.drag.x << "," << c.drag.y;
        panel->OnDragEnd();
    }

    // From here the moves are counted per frame, so the list has to start empty.
    moves.clear();
    panel->OnDragStart();
    panel->OnDrag(Vector2(60, 80));
    frames.Step();
    // The second drag brings the sum to (120, 160), 200 long. The knob takes a quarter of that,
    // (30, 40), which with the rest position (5, 7) gives (35, 47). The move vector keeps the full
    // sum, with the drag's y in z.
    panel->OnDrag(Vector2(60, 80));
    frames.Step();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], Vector3(60, 0, 80));
    EXPECT_EQ(moves[1], Vector3(120, 0, 160)) << "unnormalised: the movement normalises it";
    EXPECT_NEAR((KnobAt() - Vector3(35, 47, 0)).magnitude(), 0.0f, 1e-4f) << "still on the circle";
}

// Deactivating the panel in mid-drag has to do the work of OnDragEnd, which is not called here:
// one end call, the knob at rest and no further moves.
TEST_F(JoystickTest, ClosingDuringADragEndsTheMoveOnceAndRecentresTheKnob) {
    panel->OnDragStart();
    panel->OnDrag(Vector2(20, 0));
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(KnobAt(), Vector3(5, 7, 0));
    // Moves sent before the closing do not matter; only one sent by the next frame would be wrong.
    moves.clear();
    frames.Step();
    EXPECT_TRUE(moves.empty());
}

// Compares with the view found at the start, so the test holds whichever view the camera begins
// in. View 1 goes with the Free icon, any other with the Locked one.
TEST_F(JoystickTest, TheCameraButtonTogglesTheViewAndItsIcons) {
    const int before = camera->get_cameraView();
    panel->OnCameraClick();
    const int after = camera->get_cameraView();
    EXPECT_NE(after, before);
    EXPECT_EQ(freeIcon->activeSelf(), after == 1);
    EXPECT_EQ(lockedIcon->activeSelf(), after != 1);
    panel->OnCameraClick();
    EXPECT_EQ(camera->get_cameraView(), before);
    EXPECT_EQ(freeIcon->activeSelf(), before == 1);
    EXPECT_EQ(lockedIcon->activeSelf(), before != 1);
}

// Counts the line button's requests for the line selection.
struct LineRecorder : SwitchLineMgr {
    void ShowPanel() override { ++requests; }
    int requests = 0;
};

class TopLeftTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the panel exists, so the panel works with the recorder from the start;
        // the line test's cast to LineRecorder relies on it.
        Singleton<SwitchLineMgr>::Install(std::make_unique<LineRecorder>());
        auto* root = GameObject::Create("TopLeft");
        // Inactive while the widgets are assigned, so the panel first becomes active with its
        // label, battery bar and signal bars in place.
        root->SetActive(false);
        panel = root->AddComponent<CHudTopLeftPanel>();
        panel->timeLabel = Child(root, "Time")->AddComponent<UILabel>();
        GameObject* battery = Child(root, "Battery");
        panel->batteryBar = battery->AddComponent<UIProgressBar>();
        // The order counts: a signal of 2 is expected to light the first two entries.
        for (int i = 0; i < 4; ++i) panel->signalBars.emplace_back(Child(root, "Bar" + std::to_string(i)));
        root->SetActive(true);
        frames.Step();
    }
    testing::FrameStepper frames;
    CHudTopLeftPanel* panel = nullptr;
};

TEST_F(TopLeftTest, BatteryAndSignalBars) {
    // Battery levels outside 0 to 1 are clamped: -1 draws an empty bar and 1.5 a full one. A net
    // state of -1 shows all four bars, unlike 0, which shows none.
    struct Case {
        float battery;
        int net;
        float bar;
        std::vector<bool> shown;
    } cases[] = {
        {-1.0f, -1, 0.0f, {true, true, true, true}},
        {0.4f, 2, 0.4f, {true, true, false, false}},
        {1.5f, 0, 1.0f, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        engine::SystemInfo::batteryLevel = c.battery;
        PluginTool::instance()->netState = c.net;
        // A direct call applies the new readings without waiting for the panel's own refresh.
        panel->Flush(0.0f);
        EXPECT_FLOAT_EQ(panel->batteryBar->value(), c.bar) << c.battery;
        std::vector<bool> shown;
        for (const auto& bar : panel->signalBars) shown.push_back(bar->activeSelf());
        EXPECT_EQ(shown, c.shown) << c.net;
    }
    // The plugin object outlives this test, so its net state goes back to -1 for the tests after
    // it.
    PluginTool::instance()->netState = -1;
}

TEST_F(TopLeftTest, TheClockRefreshesEvery30SecondsOfGameTime) {
    EXPECT_EQ(panel->timeLabel->text(), CHudTopLeftPanel::GetTime()) << "shown at once";
    EXPECT_EQ(CHudTopLeftPanel::GetTime().size(), 5u);
    EXPECT_EQ(CHudTopLeftPanel::GetTime()[2], ':');
    // The marker text shows whether a refresh has happened. With the last refresh set to now, 29
    // seconds must leave it alone, and 1.5 more make 30.5, past the limit of 30.
    panel->timeLabel->set_text("stale");
    panel->lastFlushTime = engine::Time::time();
    frames.Run(29.0f, 0.25f);
    EXPECT_EQ(panel->timeLabel->text(), "stale");
    frames.Run(1.5f, 0.25f);
    EXPECT_EQ(panel->timeLabel->text(), CHudTopLeftPanel::GetTime());

}

TEST_F(TopLeftTest, TheLineLabelFollowsLineChangesAndTheLineButtonOpensTheSelection) {
    StaticStringMgr::GetInstance()->AddStaticString(0, CHudTopLeftPanel::LineFormatKey, "Line {0}");
    panel->serverLabel = Child(panel->gameObject(), "Server")->AddComponent<UILabel>();
    Singleton<SwitchLineMgr>::GetInstance()->SetCurrentLine(7);
    EXPECT_EQ(panel->serverLabel->text(), "Line 7");
    panel->gameObject()->SetActive(false);
    Singleton<SwitchLineMgr>::GetInstance()->SetCurrentLine(8);
    EXPECT_EQ(panel->serverLabel->text(), "Line 7") << "a hidden panel does not listen";

    // The button's handler is called on the panel while it is still hidden, and the request must
    // reach the manager exactly once.
    panel->OnChangeLine();
    EXPECT_EQ(static_cast<LineRecorder*>(Singleton<SwitchLineMgr>::GetInstance())->requests, 1);
}

class MatchIndicatorTest : public ::testing::Test {
protected:
    void SetUp() override { indicator = AddIndicator("Match"); }
    // The labels are made before the component that shows them. The root ends up inactive, so a
    // later get_show() of true can only come from ShowMatchState.
    static UIHudActivityState* AddIndicator(const char* name) {
        auto* root = GameObject::Create(name);
        for (const char* path : {UIHudActivityState::TitlePath, UIHudActivityState::TimePath,
                                 UIHudActivityState::CountPath})
            Child(root, path)->AddComponent<UILabel>();
        auto* shown = root->AddComponent<UIHudActivityState>();
        root->SetActive(false);
        return shown;
    }
    testing::FrameStepper frames;
    UIHudActivityState* indicator = nullptr;
};

// The manager counts the matching time once a second; indicators only show
// it, so two of them on screen do not make it fall twice as fast.
TEST_F(MatchIndicatorTest, TwoShownIndicatorsShowTheBattlefieldCountdownWithoutCountingIt) {
    auto* queue = Singleton<BattlefiledManager>::GetInstance();
    UIHudActivityState* second = AddIndicator("Match2");
    // 3 of 10 players matched and 5 seconds left.
    queue->OnMatchPlayerChange(3, 10, 5);
    indicator->ShowMatchState(1);
    second->ShowMatchState(1);
    EXPECT_TRUE(indicator->get_show());
    EXPECT_EQ(indicator->countLabel->text(), "3/10");
    // Taken after both indicators are shown, so a repeated ShowMatchState that started another
    // timer would raise the count.
    const int timers = vp_Timer::ActiveCount();
    indicator->ShowMatchState(1);
    EXPECT_EQ(vp_Timer::ActiveCount(), timers) << "a shown indicator keeps its one timer";

    // Even a step of 0.01 seconds takes the time from 5 to 4. With two indicators shown, a 3 here
    // would mean that each of them counted.
    frames.Step(0.01f);
    EXPECT_EQ(queue->leafMatchTime, 4) << "the first second is counted at once";
    for (UIHudActivityState* view : {indicator, second})
        EXPECT_EQ(view->timeLabel->text(), TimeManager::GetResidueTimeFormat(4));
    frames.Run(2.0f, 0.1f);
    EXPECT_EQ(queue->leafMatchTime, 2) << "one second a second";
    EXPECT_EQ(second->timeLabel->text(), TimeManager::GetResidueTimeFormat(2));
    // At 0 the indicators are still shown; it takes one more second for them to hide, and the time
    // must not fall below 0 meanwhile.
    frames.Run(2.0f, 0.1f);
    EXPECT_EQ(queue->leafMatchTime, 0);
    EXPECT_TRUE(indicator->get_show());
    frames.Run(1.0f, 0.1f);
    EXPECT_FALSE(indicator->get_show()) << "the final call hides it";
    EXPECT_FALSE(second->get_show());
    EXPECT_EQ(queue->leafMatchTime, 0);
}

TEST_F(MatchIndicatorTest, NoTimeLeftOtherStatesAndReset) {
    auto* tangled = Singleton<TangledFightManager>::GetInstance();
    // State 3 reads its numbers from this manager, where state 1 reads the battlefield's.
    tangled->CurMatcherCount = 1;
    tangled->maxMatcherCount = 4;
    tangled->leafMatchTime = 0;
    indicator->ShowMatchState(3);
    EXPECT_EQ(indicator->countLabel->text(), "1/4");
    EXPECT_FALSE(indicator->get_show()) << "no time left: neither shown nor timed";
    EXPECT_EQ(vp_Timer::ActiveCount(), 0);

    tangled->leafMatchTime = 5;
    indicator->ShowMatchState(3);
    EXPECT_TRUE(indicator->get_show());
    indicator->OnMatchStateBtnClick();
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(TangledFightManager::MatchPanelName));
    // No frame has run since the indicator was shown, so the time label is still empty. The two
    // seconds that follow would fill it if the countdown were still alive.
    indicator->Reset();
    EXPECT_FALSE(indicator->get_show());
    frames.Run(2.0f, 0.1f);
    EXPECT_EQ(indicator->timeLabel->text(), "") << "the reset cancelled the countdown before its first tick";

    // State 2 is stored like the others, but its button must not open the battlefield's match
    // panel.
    indicator->ShowMatchState(2);
    EXPECT_EQ(indicator->matchState, 2);
    indicator->OnMatchStateBtnClick();
    EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(BattlefiledManager::MatchPanelName));
}

}  // namespace
}  // namespace zt
