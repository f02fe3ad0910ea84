/*
 * Holds the global gesture events and empties them all when the engine resets its static state, so
 * subscribers from before a reset hear nothing after it.
 */
#include "platform/touch/EasyTouch.h"

#include "platform/engine/StaticState.h"

namespace zt {

EasyTouch::GestureHandler EasyTouch::On_PinchIn, EasyTouch::On_PinchOut, EasyTouch::On_PinchEnd;
EasyTouch::GestureHandler EasyTouch::On_DragStart, EasyTouch::On_Drag, EasyTouch::On_DragEnd;
EasyTouch::GestureHandler EasyTouch::On_SwipeStart, EasyTouch::On_Swipe, EasyTouch::On_SwipeEnd;

// Hooked when the program starts: handlers may be added before any gesture.
const bool EasyTouch::resetHooked_ = (EasyTouch::EnsureResetHook(), true);

void EasyTouch::EnsureResetHook() {
    // The function-local static registers the hook once, however often start-up, Awake and Raise
    // come through here.
    static const bool hooked = [] {
    engine::StaticState::AddResetHook([] {
        for (auto* h : {&EasyTouch::On_PinchIn, &EasyTouch::On_PinchOut, &EasyTouch::On_PinchEnd,
                        &EasyTouch::On_DragStart, &EasyTouch::On_Drag, &EasyTouch::On_DragEnd,
                        &EasyTouch::On_SwipeStart, &EasyTouch::On_Swipe, &EasyTouch::On_SwipeEnd})
            *h = EasyTouch::GestureHandler();
    });
    return true;
    }();
    (void)hooked;
}

}  // namespace zt
