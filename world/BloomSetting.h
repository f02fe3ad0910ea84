#pragma once

#include "platform/engine/StaticState.h"

namespace zt {

// The bloom post effect; for now only whether it is on.
class BloomSetting {
public:
    static void SetBloomActive(bool active) { Hook(); active_ = active; }
    static bool bloomActive() { return active_; }

private:
    // Class-level state goes back to its start for every test.
    static void Hook() {
        static const bool hooked = [] {
            engine::StaticState::AddResetHook([] { active_ = false; });
            return true;
        }();
        (void)hooked;
    }
    inline static bool active_ = false;
};

}  // namespace zt
