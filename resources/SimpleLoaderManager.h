#pragma once

#include "platform/engine/StaticState.h"

namespace zt {

// The resource loader's limits of concurrent loads.
class SimpleLoaderManager {
public:
    static void set_maxLoadCount(int count) { Hook(); maxLoadCount_ = count; }
    static int maxLoadCount() { return maxLoadCount_; }
    static void set_normalLoadCount(int count) { Hook(); normalLoadCount_ = count; }
    static int normalLoadCount() { return normalLoadCount_; }

private:
    // Class-level state goes back to its start for every test.
    static void Hook() {
        static const bool hooked = [] {
            engine::StaticState::AddResetHook([] { maxLoadCount_ = 0; normalLoadCount_ = 0; });
            return true;
        }();
        (void)hooked;
    }
    inline static int maxLoadCount_ = 0;
    inline static int normalLoadCount_ = 0;
};

}  // namespace zt
