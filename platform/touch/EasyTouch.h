#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// One recognised gesture: what the handlers read of it.
struct Gesture {
    float deltaPinch = 0.0f;
    engine::Vector2 swipeVector;
    engine::Vector2 position;
    // The touch's move since the last gesture event.
    engine::Vector2 deltaPosition;
};

// The gesture recogniser. Touches are not read from a screen: tools and
// tests raise the recognised gestures, which go to the global events.
class EasyTouch : public engine::MonoBehaviour {
public:
    using GestureHandler = runtime::Delegate<void(const Gesture&)>;

    static GestureHandler On_PinchIn, On_PinchOut, On_PinchEnd;
    static GestureHandler On_DragStart, On_Drag, On_DragEnd;
    static GestureHandler On_SwipeStart, On_Swipe, On_SwipeEnd;

    static void RaisePinchIn(const Gesture& g) { Raise(On_PinchIn, g); }
    static void RaisePinchOut(const Gesture& g) { Raise(On_PinchOut, g); }
    static void RaisePinchEnd(const Gesture& g) { Raise(On_PinchEnd, g); }
    static void RaiseDragStart(const Gesture& g) { Raise(On_DragStart, g); }
    static void RaiseDrag(const Gesture& g) { Raise(On_Drag, g); }
    static void RaiseDragEnd(const Gesture& g) { Raise(On_DragEnd, g); }
    static void RaiseSwipeStart(const Gesture& g) { Raise(On_SwipeStart, g); }
    static void RaiseSwipe(const Gesture& g) { Raise(On_Swipe, g); }
    static void RaiseSwipeEnd(const Gesture& g) { Raise(On_SwipeEnd, g); }

    void Awake() override { EnsureResetHook(); }

private:
    // The global events are process state: every test starts without subscribers.
    static void EnsureResetHook();
    static const bool resetHooked_;
    static void Raise(const GestureHandler& handler, const Gesture& g) {
        EnsureResetHook();
        if (handler) handler(g);
    }
};

// The on-screen joystick's move record.
struct MovingJoystick {
    engine::Vector2 joystickAxis;
};

}  // namespace zt
