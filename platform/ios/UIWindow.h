#pragma once

#include <memory>

#include "platform/ios/UIView.h"

namespace zt::iOS {

class UIViewController;

// The root of a view tree. makeKeyAndVisible makes it the application's key
// window; its root controller's view fills it.
class UIWindow : public UIView {
public:
    std::shared_ptr<UIViewController> rootViewController() const { return rootViewController_; }
    void setRootViewController(std::shared_ptr<UIViewController> controller);
    void makeKeyAndVisible();
    bool isKeyWindow() const;

private:
    std::shared_ptr<UIViewController> rootViewController_;
};

// The screen: bounds and scale from the device profile, and the keyboard's
// frame when it shows (216 points tall in portrait, 162 in landscape).
class UIScreen {
public:
    static UIScreen& mainScreen();
    CGRect bounds() const;
    double scale() const;
    CGRect keyboardFrame() const;
};

}  // namespace zt::iOS
