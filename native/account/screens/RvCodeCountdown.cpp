#include "native/account/screens/RvCodeCountdown.h"

#include "native/account/requests/RvRequestCenter.h"

namespace zt {

using namespace iOS;

RvCodeCountdown::~RvCodeCountdown() {
    if (timer) timer->invalidate();
}

void RvCodeCountdown::MakeTimer() {
    timer = Timer::scheduledTimer(1.0, true, [this](Timer&) { countForGetVeritifyCode(); });
}

void RvCodeCountdown::Park() {
    if (timer) timer->setFireDate(Timer::distantFuture);
}

void RvCodeCountdown::addCountTimer() {
    if (!timer) MakeTimer();
    Park();
}

void RvCodeCountdown::startCount() {
    if (!timer) MakeTimer();
    count = Seconds;
    timer->setFireDate(Timer::distantPast);
    isRuning = true;
}

void RvCodeCountdown::countForGetVeritifyCode() {
    count = count < 2 ? 0 : count - 1;
    auto button = button_.lock();
    if (button) {
        button->setEnabled(false);
        std::string title = std::to_string(count);
        title += RvRequestCenter::TipForKey("rvsdk_get_msg_sec").value_or("");
        button->setTitle(title, UIControlStateDisabled);
        button->titleLabel().adjustsFontSizeToFitWidth = false;
    }
    if (count != 0) return;
    Park();
    std::string obtain = RvRequestCenter::TipForKey("rvsdk_obtain_validcode").value_or("");
    if (button) {
        button->setTitle(obtain, UIControlStateNormal);
        if (endsAtZero_) button->setTitle(obtain, UIControlStateDisabled);
        button->setEnabled(true);
    }
    if (endsAtZero_) endCount();
}

void RvCodeCountdown::endCount() {
    count = 0;
    Park();
    if (timer && timer->isValid()) timer->invalidate();
    timer.reset();
    isRuning = false;
    if (auto button = button_.lock()) button->setEnabled(true);
}

}  // namespace zt
