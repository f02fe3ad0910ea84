#include "platform/ios/UIApplication.h"

#include <algorithm>

#include "platform/ios/ProcessState.h"

namespace zt::iOS {

UIApplication& UIApplication::sharedApplication() {
    return ProcessState<UIApplication>();
}

void UIApplication::Reset() { *this = UIApplication(); }

bool UIApplication::openURL(const std::string& url) {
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
    if (it != scheduled_.end()) scheduled_.erase(it);
}

}  // namespace zt::iOS
