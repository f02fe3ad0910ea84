#include "platform/ios/Timer.h"

#include <cmath>

#include "platform/ios/MainQueue.h"

namespace zt::iOS {

namespace detail {
void AddTimer(std::shared_ptr<Timer> timer);
}

Timer::Timer(double interval, bool repeats, Block block)
    : interval_(interval > 0.0 ? interval : 0.0), repeats_(repeats), block_(std::move(block)) {}

std::shared_ptr<Timer> Timer::scheduledTimer(double interval, bool repeats, Block block) {
    auto timer = std::make_shared<Timer>(interval, repeats, std::move(block));
    timer->fireDate_ = MainQueue::Now() + timer->interval_;
    detail::AddTimer(timer);
    return timer;
}

void Timer::invalidate() {
    valid_ = false;
    block_ = nullptr;
}

void Timer::fire() {
    if (!valid_) return;
    // The block may invalidate the timer, which drops the block: call a copy.
    auto block = block_;
    if (block) block(*this);
    if (!repeats_) invalidate();
}

bool Timer::RunIfDue(double now) {
    if (!valid_ || !(fireDate_ <= now)) return false;
    if (repeats_) {
        // Missed fires are skipped, not made up, as on the run loop.
        if (interval_ > 0.0 && std::isfinite(fireDate_))
            fireDate_ += interval_ * (std::floor((now - fireDate_) / interval_) + 1.0);
        else
            fireDate_ = now + interval_;
    }
    fire();
    return true;
}

}  // namespace zt::iOS
