#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/StaticState.h"

namespace zt::testing {

// A reset hook that runs the work it was armed with at the next reset only,
// for a test of what a hook meets while the reset runs. Reset hooks run
// newest first: one made at static initialisation runs after the hooks of
// state made later (as an older owner's would), one made at first use in a
// test before the hooks of state that exists by then.
class ArmedResetHook {
public:
    ArmedResetHook() : work_(std::make_shared<std::function<void()>>()) {
        engine::StaticState::AddResetHook([work = work_] {
            if (auto run = std::exchange(*work, nullptr)) run();
        });
    }
    void Arm(std::function<void()> work) { *work_ = std::move(work); }
    // True until the armed work has run.
    bool armed() const { return static_cast<bool>(*work_); }

private:
    std::shared_ptr<std::function<void()>> work_;
};

}  // namespace zt::testing
