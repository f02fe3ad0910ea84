#include "native/account/views/RvAlertViewManager.h"

#include <utility>

#include "platform/ios/ProcessState.h"

namespace zt {

RvAlertViewManager& RvAlertViewManager::defaultAlertManager() { return iOS::ProcessState<RvAlertViewManager>(); }

void RvAlertViewManager::showAlertViewWith_message_rootView_type_showComplete_delay_dismissComplete(
    const std::string& title, const std::string& message, iOS::UIView*, int type, std::function<void()> showComplete,
    double delay, std::function<void()> dismissComplete) {
    if (current_) {
        auto replaced = std::exchange(dismissComplete_, {});
        current_.reset();
        if (replaced) replaced();
    }
    current_ = Alert{title, message, type, delay};
    dismissComplete_ = std::move(dismissComplete);
    shown_.push_back(*current_);
    if (showComplete) showComplete();
}

void RvAlertViewManager::dismissWithDismissComplete(std::function<void()> complete) {
    if (current_) {
        auto dismissed = std::exchange(dismissComplete_, {});
        current_.reset();
        if (dismissed) dismissed();
    }
    if (complete) complete();
}

}  // namespace zt
