#pragma once

#include <memory>

#include "platform/ios/Timer.h"
#include "platform/ios/UIButton.h"

namespace zt {

// The 60-second get-code countdown of the account screens on a one-second
// repeating timer: the first tick comes at once, so the button counts 59 down
// to 1 and comes back on the tick that reaches 0. Between countdowns the
// timer is parked (fire date in the distant future). Destroying the
// countdown invalidates its timer, so no tick reaches a gone screen.
class RvCodeCountdown {
public:
    static constexpr long long Seconds = 60;

    // `endsAtZero`: the tick that reaches 0 sets both titles and ends the
    // countdown (dropping the timer); otherwise it only sets the normal
    // title, enables the button and keeps the parked timer.
    explicit RvCodeCountdown(bool endsAtZero) : endsAtZero_(endsAtZero) {}
    ~RvCodeCountdown();
    RvCodeCountdown(const RvCodeCountdown&) = delete;
    RvCodeCountdown& operator=(const RvCodeCountdown&) = delete;

    void setButton(std::weak_ptr<iOS::UIButton> button) { button_ = std::move(button); }

    // Creates the timer when there is none and parks it.
    void addCountTimer();
    // From 60, firing at once.
    void startCount();
    void countForGetVeritifyCode();
    // Count 0, the timer parked, invalidated and dropped, the button enabled.
    void endCount();

    long long count = 0;
    bool isRuning = false;
    std::shared_ptr<iOS::Timer> timer;

private:
    void MakeTimer();
    void Park();

    bool endsAtZero_;
    std::weak_ptr<iOS::UIButton> button_;
};

}  // namespace zt
