#pragma once

#include "platform/engine/StaticState.h"

namespace zt {

// Full-screen effects; for now only their off switch.
class UIScreenFxControl {
public:
    static void set_disableScreenEffect(bool disable) { Hook(); disableScreenEffect_ = disable; }
    static bool disableScreenEffect() { return disableScreenEffect_; }

private:
    // Class-level state goes back to its start for every test.
    static void Hook() {
        static const bool hooked = [] {
            engine::StaticState::AddResetHook([] { disableScreenEffect_ = false; });
            return true;
        }();
        (void)hooked;
    }
    inline static bool disableScreenEffect_ = false;
};

}  // namespace zt
