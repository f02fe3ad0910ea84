#pragma once

#include <functional>
#include <limits>
#include <memory>

namespace zt::iOS {

// A timer on the main run loop, which is the frame loop: it fires from the main
// queue's pump once the driven clock reaches its fire date. The run loop keeps
// it alive until it is invalidated; a one-shot timer is invalidated after firing.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    static constexpr double distantFuture = std::numeric_limits<double>::infinity();
    static constexpr double distantPast = -std::numeric_limits<double>::infinity();

    using Block = std::function<void(Timer&)>;
    // Main thread.
    static std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats, Block block);

    double timeInterval() const { return interval_; }
    bool repeats() const { return repeats_; }
    double fireDate() const { return fireDate_; }
    // distantFuture pauses the timer, distantPast makes it fire at the next pump.
    void setFireDate(double date) { fireDate_ = date; }
    bool isValid() const { return valid_; }
    void invalidate();
    // Fires now, whatever the fire date; a one-shot timer ends.
    void fire();

    Timer(double interval, bool repeats, Block block);

private:
    friend class MainQueue;
    // Fires when due; false once the run loop may drop it.
    bool RunIfDue(double now);

    double interval_;
    bool repeats_;
    Block block_;
    double fireDate_ = 0.0;
    bool valid_ = true;
};

}  // namespace zt::iOS
