#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ios/LocalNotifications.h"

namespace zt::iOS {

class UIWindow;

enum UIInterfaceOrientation {
    UIInterfaceOrientationUnknown = 0,
    UIInterfaceOrientationPortrait = 1,
    UIInterfaceOrientationPortraitUpsideDown = 2,
    UIInterfaceOrientationLandscapeLeft = 4,
    UIInterfaceOrientationLandscapeRight = 3,
};

// The application object: key window, status bar, URLs opened, local
// notifications and the permission requests. State only; tests read it back.
class UIApplication {
public:
    static UIApplication& sharedApplication();

    std::shared_ptr<UIWindow> keyWindow() const { return keyWindow_.lock(); }
    void SetKeyWindow(const std::shared_ptr<UIWindow>& window) { keyWindow_ = window; }
    // The living windows, in the order they were made.
    std::vector<std::shared_ptr<UIWindow>> windows() const;
    // Called by a window as it is made.
    void AddWindow(const std::shared_ptr<UIWindow>& window);

    UIInterfaceOrientation statusBarOrientation() const { return orientation_; }
    void setStatusBarOrientation(UIInterfaceOrientation orientation) { orientation_ = orientation; }
    bool isStatusBarHidden() const { return statusBarHidden_; }
    void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }

    // Recorded; answers what the test set (true by default).
    bool openURL(const std::string& url);
    bool canOpenURL(const std::string& url) const;
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    void SetOpenURLAnswer(bool answer) { openURLAnswer_ = answer; }

    void scheduleLocalNotification(const UILocalNotification& notification);
    void cancelLocalNotification(const UILocalNotification& notification);
    void cancelAllLocalNotifications() { scheduled_.clear(); }
    const std::vector<UILocalNotification>& scheduledLocalNotifications() const { return scheduled_; }
    int applicationIconBadgeNumber() const { return badge_; }
    void setApplicationIconBadgeNumber(int badge) { badge_ = badge; }

    // The permission requests, recorded in order (types as given).
    void registerUserNotificationSettings(int types) { registrations_.push_back({"user", types}); }
    void registerForRemoteNotificationTypes(int types) { registrations_.push_back({"remote", types}); }
    struct Registration {
        std::string kind;
        int types;
    };
    const std::vector<Registration>& registrations() const { return registrations_; }

    void Reset();

private:
    std::weak_ptr<UIWindow> keyWindow_;
    std::vector<std::weak_ptr<UIWindow>> windows_;
    UIInterfaceOrientation orientation_ = UIInterfaceOrientationPortrait;
    bool statusBarHidden_ = false;
    std::vector<std::string> openedURLs_;
    bool openURLAnswer_ = true;
    std::vector<UILocalNotification> scheduled_;
    int badge_ = 0;
    std::vector<Registration> registrations_;
};

}  // namespace zt::iOS
