/*
 * Feeds key presses and touch gestures to KeyInput and JoystickInput and checks what comes out:
 * callbacks, binding slots, the shown panel, and the camera's distance and angles. The key tests
 * step a frame, change the key state, then run OnUpdate themselves; the touch tests raise
 * gestures, which reach the input through its event subscriptions, and step no frames. The
 * over-the-interface flag is class-wide, so a test that sets it clears it again before going on.
 */
#include <memory>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/touch/EasyTouch.h"
#include "platform/widgets/UICamera.h"
#include "shell/JoystickInput.h"
#include "shell/KeyInput.h"
#include "testing/FrameStepper.h"
#include "ui/manager/ZtUIManager.h"
#include "testing/CameraRig.h"
#include "world/camera/TPCamera.h"

namespace zt {
namespace {

using engine::Input;
using engine::KeyCode;

// The move callbacks write text into one log, so a single comparison covers which of them ran, in
// what order and with what direction.
class KeyInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        keys.OnInit();
        keys.moveStart = MoveStartHandler([this] { log.push_back("start"); });
        keys.moveEnd = MoveEndHandler([this] { log.push_back("end"); });
        keys.move = MoveHandler([this](const engine::Vector3& d) {
            // Only x and z are logged, cut to whole numbers: a direction of (0, 0, 1) reads "move
            // 0,1".
            log.push_back("move " + std::to_string(int(d.x)) + "," + std::to_string(int(d.z)));
        });
    }
    // One frame: keys change during the frame, the pass runs in it.
    void Frame(std::vector<KeyCode> press = {}, std::vector<KeyCode> release = {}) {
        // Stepping first makes the changes below belong to the frame OnUpdate sees; a step between
        // press and pass would turn a fresh press into a held key.
        stepper.Step();
        for (KeyCode k : press) Input::PressKey(k);
        for (KeyCode k : release) Input::ReleaseKey(k);
        keys.OnUpdate();
    }
    // Every binding whose key-down handler fires this frame.
    std::vector<int> Fired(std::vector<KeyCode> held, KeyCode tapped) {
        std::vector<int> fired;
        // Slots 12 to 19 get no handler, so an empty result says nothing about them.
        for (int i = 0; i < ECustomEventCount; ++i) {
            if (i >= 12 && i <= 19) continue;
            if (keys.binding(i)) keys.SetCustomEvent(i, CustomEventHandle([&fired](ECustomEvent e) { fired.push_back(e); }));
        }
        keys.InitDefaultCustom();
        stepper.Step();
        for (KeyCode k : held) Input::PressKey(k);
        Input::PressKey(tapped);
        keys.OnUpdate();
        // Without this a modifier held in one call would still be down in the next, and a test
        // that calls Fired several times would see the wrong combination.
        Input::ReleaseAll();
        return fired;
    }

    testing::FrameStepper stepper;
    KeyInput keys;
    std::vector<std::string> log;
};

TEST_F(KeyInputTest, HoldingWStartsMovesAndEnds) {
    Frame({KeyCode::W});
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "move 0,1", "move 0,1"}));
    Frame({}, {KeyCode::W});  // nothing held any more: the release is still seen
    EXPECT_EQ(log.back(), "end");
    // One start, two moves and one end: neither the frame of the press nor that of the release
    // adds a move.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_FALSE(keys.IsMoveing());
}

TEST_F(KeyInputTest, SecondMovementKeyNeitherStartsNorEndsAlone) {
    Frame({KeyCode::W});
    Frame({KeyCode::UpArrow});
    Frame({KeyCode::D});
    // Drops the start and the moves of the three presses, so the comparison below sees one frame
    // alone.
    log.clear();
    Frame();
    // Summed in binding order and not normalised: up (0,1), W (0,2), D (1,2).
    EXPECT_EQ(log, (std::vector<std::string>{"move 0,1", "move 0,2", "move 1,2"}));
    // W and D go up while UpArrow stays held, so movement goes on; the end comes with the last key
    // released, whichever was pressed first.
    Frame({}, {KeyCode::W});
    Frame({}, {KeyCode::D});
    EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "start"), 0);
    Frame({}, {KeyCode::UpArrow});
    EXPECT_EQ(log.back(), "end");
}

TEST_F(KeyInputTest, ModifiersMustMatchExactly) {
    EXPECT_EQ(Fired({KeyCode::LeftShift}, KeyCode::Q), (std::vector<int>{23}));
    // Slot 23 wants Q with LeftShift and nothing else: no modifier, the other shift, or both
    // shifts together leave it silent. In the same way an extra LeftControl silences Tab, which
    // fires slot 28 when alone.
    EXPECT_TRUE(Fired({}, KeyCode::Q).empty());
    EXPECT_TRUE(Fired({KeyCode::RightShift}, KeyCode::Q).empty());
    EXPECT_TRUE(Fired({KeyCode::LeftShift, KeyCode::RightShift}, KeyCode::Q).empty());
    EXPECT_TRUE(Fired({KeyCode::LeftControl}, KeyCode::Tab).empty());
    EXPECT_EQ(Fired({}, KeyCode::Tab), (std::vector<int>{28}));
    EXPECT_EQ(Fired({}, KeyCode::Alpha3), (std::vector<int>{3}));
    EXPECT_TRUE(Fired({}, KeyCode::Alpha7).empty());
    EXPECT_TRUE(Fired({}, KeyCode::Space).empty());
}

TEST_F(KeyInputTest, KeyDownFiresOnlyInTheFrameOfThePress) {
    int tabs = 0;
    keys.SetCustomEvent(28, CustomEventHandle([&](ECustomEvent) { ++tabs; }));
    keys.SetCustomKey(28, 0, 0, 0, static_cast<std::int16_t>(KeyCode::Tab));
    Frame({KeyCode::Tab});
    // Tab is still held here, as nothing released it, so this pass would raise the count to 2 if
    // holding were enough.
    Frame();
    EXPECT_EQ(tabs, 1);
}

TEST_F(KeyInputTest, TabOpensThePanelAndKeypadChangesSpeedInDebugBuilds) {
    std::vector<float> speed;
    keys.speedModifier = SpeedModiferHandle([&](float v) { speed.push_back(v); });
    Frame({KeyCode::Tab});
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(KeyInput::TabPanelName));
    // Each frame lets go of the previous key while pressing the next, so one new press is under
    // test at a time.
    Frame({KeyCode::KeypadPlus}, {KeyCode::Tab});
    Frame({KeyCode::KeypadMinus}, {KeyCode::KeypadPlus});
    if (engine::Debug::isDebugBuild()) {
        // The handler receives the change, not a running total: after +0.1 the minus key reports
        // -0.1, not 0.
        EXPECT_EQ(speed, (std::vector<float>{0.1f, -0.1f}));
    } else {
        EXPECT_TRUE(speed.empty());
    }
}

TEST_F(KeyInputTest, KeysOfUnboundSlotsAndBadIndexesAreIgnored) {
    // Setting a key does not create a binding: slot 7 is still null afterwards. The calls with 40
    // and -1 have no expectation of their own; they must simply return without harm.
    keys.SetCustomKey(7, 0, 0, 0, static_cast<std::int16_t>(KeyCode::G));
    keys.SetCustomKey(40, 0, 0, 0, static_cast<std::int16_t>(KeyCode::G));
    keys.SetCustomEvent(-1, CustomEventHandle([](ECustomEvent) {}));
    EXPECT_EQ(keys.binding(7), nullptr);
    EXPECT_EQ(keys.binding(31), nullptr);
    EXPECT_EQ(keys.binding(9)->key, static_cast<std::int16_t>(KeyCode::G));
}

class JoystickInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The height of 1000 fixes the numbers used below: its reciprocal is 0.001, and a swipe of
        // 1000 pixels scales to 100 units.
        engine::Screen::SetResolution(1920, 1000);
        camera = testing::MakeCameraRig();
        // The pinch test counts on this view, where a unit of pinch moves the camera by 0.05.
        camera->set_cameraView(1);
        input.OnInit();
    }
    static Gesture Pinch(float delta) {
        Gesture g;
        g.deltaPinch = delta;
        return g;
    }
    static Gesture Swipe(float x, float y) {
        Gesture g;
        g.swipeVector = engine::Vector2(x, y);
        return g;
    }
    JoystickInput input;
    // Points to the rig's camera; the fixture does not delete it.
    TPCamera* camera = nullptr;
};

TEST_F(JoystickInputTest, PinchZoomsUnlessOverTheInterfaceOrJoystickMoving) {
    EXPECT_NE(input.easyTouch(), nullptr);
    // Free view: 0.05 per unit of pinch, farther for a pinch in.
    EasyTouch::RaisePinchIn(Pinch(2.0f));
    // From 5.0, a pinch in of 2 adds 2 * 0.05 = 0.1; the pinch out of 5 then takes off 0.25,
    // giving 4.85.
    EXPECT_FLOAT_EQ(camera->distance, 5.1f);
    EasyTouch::RaisePinchOut(Pinch(5.0f));
    EXPECT_FLOAT_EQ(camera->distance, 4.85f);

    // Three blocked pinches follow: over the interface, during a joystick move, and with the input
    // inactive. The first two conditions are undone before the next is set, so each has to block
    // by itself. Any pinch let through would take off another 0.25, which the one check at the end
    // would show.
    UICamera::SetOverUI(true);
    EasyTouch::RaisePinchOut(Pinch(5.0f));
    UICamera::SetOverUI(false);
    input.OnJoystickMoveStart();
    EasyTouch::RaisePinchOut(Pinch(5.0f));
    input.OnJoystickMoveEnd();
    input.set_active(false);
    EasyTouch::RaisePinchOut(Pinch(5.0f));
    EXPECT_FLOAT_EQ(camera->distance, 4.85f);
}

TEST_F(JoystickInputTest, SwipeTurnsTheCameraScaledByScreenHeight) {
    EasyTouch::RaiseSwipe(Swipe(100, 0));  // no swipe start yet
    EXPECT_EQ(camera->yawAngle, 0.0f);
    EasyTouch::RaiseSwipeStart(Swipe(0, 0));
    // (100, 50) after scaling; the larger axis turns by 3 degrees a unit.
    EasyTouch::RaiseSwipe(Swipe(1000, 500));
    EXPECT_FLOAT_EQ(camera->yawAngle, 300.0f);
    EXPECT_FLOAT_EQ(camera->pitchAngle, 0.0f);
    // An end over the interface leaves the swipe going.
    UICamera::SetOverUI(true);
    EasyTouch::RaiseSwipeEnd(Swipe(0, 0));
    UICamera::SetOverUI(false);
    EXPECT_TRUE(input.get_swiping());
    EasyTouch::RaiseSwipeEnd(Swipe(0, 0));
    EXPECT_FALSE(input.get_swiping());
}

TEST_F(JoystickInputTest, SwipeStartedOverTheInterfaceDoesNothing) {
    UICamera::SetOverUI(true);
    // The start is what gets refused. The later swipe is off the interface but still has no
    // effect, because no swipe is going on.
    EasyTouch::RaiseSwipeStart(Swipe(0, 0));
    UICamera::SetOverUI(false);
    EasyTouch::RaiseSwipe(Swipe(100, 100));
    EXPECT_FALSE(input.get_swiping());
    EXPECT_EQ(camera->pitchAngle, 0.0f);
}

TEST_F(JoystickInputTest, JoystickMovesAndScaleChanges) {
    std::vector<engine::Vector3> moves;
    int starts = 0, ends = 0;
    input.moveStart = MoveStartHandler([&] { ++starts; });
    input.move = MoveHandler([&](const engine::Vector3& d) { moves.push_back(d); });
    input.moveEnd = MoveEndHandler([&] { ++ends; });
    input.OnJoystickMoveStart();
    MovingJoystick joystick;
    // The stick's y becomes the z of the move direction, and the values pass through unscaled.
    joystick.joystickAxis = engine::Vector2(0.5f, -1.0f);
    input.OnJoystickMove(joystick);
    input.OnJoystickMoveEnd();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    // Stops the test here if no move arrived, since the lines below index moves[0].
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0].x, 0.5f);
    EXPECT_FLOAT_EQ(moves[0].z, -1.0f);

    EXPECT_FLOAT_EQ(input.get_screenReciprocal(), 0.001f);
    // This change would bring the value to 0 and is refused; the next one is added, 0.001 + 0.001
    // = 0.002. Passing true returns to 1 / 1000, the value for the screen height.
    input.ModifyScreen_Reciprocal(false, -0.001f);
    EXPECT_FLOAT_EQ(input.get_screenReciprocal(), 0.001f);
    input.ModifyScreen_Reciprocal(false, 0.001f);
    EXPECT_FLOAT_EQ(input.get_screenReciprocal(), 0.002f);
    input.ModifyScreen_Reciprocal(true, 0.0f);
    EXPECT_FLOAT_EQ(input.get_screenReciprocal(), 0.001f);
}

// The touch kit's events are class-wide: a destroyed input must leave them, or
// the next gesture calls into freed memory (the sanitizers report it).
TEST_F(JoystickInputTest, DestroyedInputHearsNoMoreGestures) {
    auto gone = std::make_unique<JoystickInput>();
    gone->OnInit();
    // Destroyed while the fixture's input is still subscribed, so the gestures below have exactly
    // one listener. A second one acting on the same camera would add its own 0.1 and give 5.2
    // instead of 5.1.
    gone.reset();
    EasyTouch::RaisePinchIn(Pinch(2.0f));
    EasyTouch::RaiseSwipeStart(Swipe(0, 0));
    EasyTouch::RaiseSwipe(Swipe(1000, 500));
    EasyTouch::RaiseSwipeEnd(Swipe(0, 0));
    EasyTouch::RaiseDrag(Swipe(1, 1));
    EXPECT_FLOAT_EQ(camera->distance, 5.1f) << "only the fixture's input is left";
    EXPECT_FLOAT_EQ(camera->yawAngle, 300.0f);
}

}  // namespace
}  // namespace zt
