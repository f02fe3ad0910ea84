/*
 * Stands in for the system's application object: it tracks windows, records opened URLs and holds
 * scheduled notifications, without passing any of them on to a real system. Windows are held
 * weakly, so their owners decide how long they live.
 */
#include "platform/ios/UIApplication.h"

#include <algorithm>

#include "platform/ios/ProcessState.h"

namespace zt::iOS {

UIApplication& UIApplication::sharedApplication() {
    return ProcessState<UIApplication>();
}

// Assigns over the same object, so references obtained earlier from sharedApplication stay valid.
void UIApplication::Reset() { *this = UIApplication(); }

std::vector<std::shared_ptr<UIWindow>> UIApplication::windows() const {
    std::vector<std::shared_ptr<UIWindow>> living;
    for (const auto& window : windows_)
        if (auto alive = window.lock()) living.push_back(std::move(alive));
    return living;
}

void UIApplication::AddWindow(const std::shared_ptr<UIWindow>& window) {
    // Drops entries of windows already destroyed, so the list does not keep growing.
    std::erase_if(windows_, [](const std::weak_ptr<UIWindow>& w) { return w.expired(); });
    windows_.push_back(window);
}

bool UIApplication::openURL(const std::string& url) {
    // Recorded whatever the answer, so refused URLs are listed too.
    openedURLs_.push_back(url);
    return openURLAnswer_;
}

bool UIApplication::canOpenURL(const std::string&) const { return openURLAnswer_; }

void UIApplication::scheduleLocalNotification(const UILocalNotification& notification) {
    scheduled_.push_back(notification);
}

// The platform matches a copy by its content.
void UIApplication::cancelLocalNotification(const UILocalNotification& notification) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const UILocalNotification& n) {
        return n.fireDate == notification.fireDate && n.alertBody == notification.alertBody &&
               n.repeatInterval == notification.repeatInterval && n.userInfo == notification.userInfo;
    });
    // Removes one match per call: of two equal notifications, the second stays scheduled.
    if (it != scheduled_.end()) scheduled_.erase(it);
}

}  // namespace zt::iOS
