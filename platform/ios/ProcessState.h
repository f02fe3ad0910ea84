#pragma once

#include "platform/engine/StaticState.h"

namespace zt::iOS {

// The one process-wide instance of T, made on first use and put back to its
// first state whenever process state is reset: by T::Reset() when T has one
// (for state that owns threads or locks), else by assigning a fresh T.
template <class T>
T& ProcessState() {
    static T state;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] {
            if constexpr (requires { state.Reset(); })
                state.Reset();
            else
                state = T();
        });
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace zt::iOS
