/*
 * Keeps the alerts on show in a process-wide list and runs their delegate callbacks in a fixed
 * order: clicked, will dismiss, did dismiss. Being in that list is what makes an alert visible,
 * and it also keeps the alert alive. Nothing is drawn here; the spinner likewise only tracks its
 * flags.
 */
#include "platform/ios/UIAlertView.h"

#include <algorithm>

#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace {
std::vector<std::shared_ptr<UIAlertView>>& Registry() {
    return ProcessState<std::vector<std::shared_ptr<UIAlertView>>>();
}
}  // namespace

UIAlertView::UIAlertView(std::string title, std::string message, std::string cancelButtonTitle,
                         std::vector<std::string> otherButtonTitles)
    : title(std::move(title)), message(std::move(message)) {
    // With cancel "No" and others "Yes", "Later" the indexes are 0, 1 and 2. Without a cancel
    // title the others start at 0 and the cancel index stays -1.
    if (!cancelButtonTitle.empty()) {
        cancelIndex_ = 0;
        buttons_.push_back(std::move(cancelButtonTitle));
    }
    for (auto& other : otherButtonTitles) buttons_.push_back(std::move(other));
}

int UIAlertView::addButtonWithTitle(const std::string& title) {
    buttons_.push_back(title);
    return static_cast<int>(buttons_.size()) - 1;
}

std::string UIAlertView::buttonTitleAtIndex(int index) const {
    return index >= 0 && index < numberOfButtons() ? buttons_[static_cast<std::size_t>(index)] : std::string();
}

bool UIAlertView::isVisible() const {
    const auto& registry = Registry();
    return std::any_of(registry.begin(), registry.end(), [this](const auto& a) { return a.get() == this; });
}

void UIAlertView::show() {
    // Keeps an alert from being listed twice.
    if (isVisible()) return;
    Registry().push_back(std::static_pointer_cast<UIAlertView>(shared_from_this()));
}

void UIAlertView::dismissWithClickedButtonIndex(int buttonIndex, bool) {
    if (!isVisible()) return;
    // The list may hold the last reference, so this one keeps the alert alive for the did-dismiss
    // callback after the erase.
    auto self = std::static_pointer_cast<UIAlertView>(shared_from_this());
    if (delegate.willDismissWithButtonIndex) delegate.willDismissWithButtonIndex(*this, buttonIndex);
    std::erase(Registry(), self);
    if (delegate.didDismissWithButtonIndex) delegate.didDismissWithButtonIndex(*this, buttonIndex);
}

bool UIAlertView::press(int index) {
    if (!isVisible() || index < 0 || index >= numberOfButtons()) return false;
    auto self = shared_from_this();
    if (delegate.clickedButtonAtIndex) delegate.clickedButtonAtIndex(*this, index);
    // If the click callback has already dismissed the alert, this returns early and the dismiss
    // callbacks do not run twice.
    dismissWithClickedButtonIndex(index, true);
    return true;
}

std::vector<std::shared_ptr<UIAlertView>> UIAlertView::visibleAlerts() { return Registry(); }

std::shared_ptr<UIAlertView> UIAlertView::topAlert() {
    const auto& registry = Registry();
    return registry.empty() ? nullptr : registry.back();
}

void UIActivityIndicatorView::startAnimating() {
    animating_ = true;
    setHidden(false);
}

void UIActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped) setHidden(true);
}

}  // namespace zt::iOS
