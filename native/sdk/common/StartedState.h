#pragma once

#include "platform/ios/ProcessState.h"

namespace zt {

// The process-wide T, started (T::Start) at its first use after each reset
// of process state. Starting lazily keeps the reset itself free of work (no
// observers, requests or files touched while state is put back), and T's
// Reset() only clears `started_`. T befriends this function.
template <class T>
T& StartedState() {
    auto& state = iOS::ProcessState<T>();
    if (!state.started_) {
        state.started_ = true;
        state.Start();
    }
    return state;
}

}  // namespace zt
