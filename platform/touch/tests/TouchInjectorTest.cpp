/*
 * Checks how injected drags and pinches are split between the joystick and the gesture events. The
 * handlers append words to one shared log, so a test compares both which events came and in what
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/touch/EasyJoystick.h"
#include "platform/touch/EasyTouch.h"
#include "platform/touch/VirtualScreen.h"
#include "testing/TouchInjector.h"

using engine::Vector2;
using zt::EasyJoystick;
using zt::EasyTouch;
using zt::Gesture;
using zt::MovingJoystick;
using zt::VirtualScreen;

namespace {

class TouchInjectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A screen twice the virtual one: the joystick's 300-unit corner is 600 px.
        engine::Screen::SetResolution(2048, 1536);
        // Reads the screen size, so it has to follow SetResolution; the ratio becomes 2 on both
        // axes.
        VirtualScreen::ComputeVirtualScreen();
        joystick = engine::GameObject::Create("Joystick")->AddComponent<EasyJoystick>();
        EasyJoystick::On_JoystickMoveStart += [this](const MovingJoystick&) { log.push_back("start"); };
        EasyJoystick::On_JoystickMove += [this](const MovingJoystick& m) {
            log.push_back("move");
            // Kept from the event because the joystick's own axis is back at zero once the drag
            // has ended.
            axis = m.joystickAxis;
        };
        EasyJoystick::On_JoystickMoveEnd += [this](const MovingJoystick&) { log.push_back("end"); };
        EasyTouch::On_DragStart += [this](const Gesture&) { log.push_back("drag start"); };
        EasyTouch::On_Drag += [this](const Gesture&) { log.push_back("drag"); };
        EasyTouch::On_DragEnd += [this](const Gesture&) { log.push_back("drag end"); };
        EasyTouch::On_PinchIn += [this](const Gesture& g) { log.push_back("in " + std::to_string(int(g.deltaPinch))); };
        EasyTouch::On_PinchOut += [this](const Gesture& g) { log.push_back("out " + std::to_string(int(g.deltaPinch))); };
        EasyTouch::On_PinchEnd += [this](const Gesture&) { log.push_back("pinch end"); };
    }

    EasyJoystick* joystick = nullptr;
    std::vector<std::string> log;
    Vector2 axis;
    zt::testing::TouchInjector touches;
};

TEST_F(TouchInjectorTest, DragOnTheJoystickAreaMovesItOnceAndMakesNoGesture) {
    EXPECT_EQ(VirtualScreen::GetRatio(), Vector2(2.0f, 2.0f));
    // The point (300, 300) lies within the 600 px area, so the joystick takes the drag and the log
    // holds no gesture words.
    touches.Drag({300, 300}, {400, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"start", "move", "end"}));
    // 100 px over a 100-unit zone at ratio 2 is half way.
    EXPECT_EQ(axis, Vector2(0.5f, 0.0f));
    EXPECT_EQ(joystick->joystickAxis(), Vector2(0.0f, 0.0f)) << "released";
}

TEST_F(TouchInjectorTest, DragsElsewhereAndPinchesAreGestures) {
    // Starts at x = 1000, outside the 600 px area. The last argument splits the drag into two
    // moves, hence two "drag" entries.
    touches.Drag({1000, 800}, {1200, 800}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"drag start", "drag", "drag", "drag end"}));
    log.clear();
    // Closing from 300 to 200 in two steps logs 50 per step; opening from 200 to 260 in one step
    // logs 60.
    touches.Pinch({1000, 800}, 300, 200, 2);
    touches.Pinch({1000, 800}, 200, 260, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"in 50", "in 50", "pinch end", "out 60", "pinch end"}));

    // The same drag that moved the joystick in the test above becomes a gesture once the joystick
    // is disabled.
    joystick->enable = false;
    log.clear();
    touches.Drag({300, 300}, {400, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"drag start", "drag", "drag end"}));
}

}  // namespace
