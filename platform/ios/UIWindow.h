#pragma once

#include <memory>

#include "platform/ios/UIView.h"

namespace zt::iOS {

class UIViewController;

// Window levels: windows of a higher level stand above those of a lower one.
inline constexpr double UIWindowLevelNormal = 0.0;
inline constexpr double UIWindowLevelStatusBar = 1000.0;
inline constexpr double UIWindowLevelAlert = 2000.0;

// The root of a view tree. Made with Make, it joins the application's
// windows; makeKeyAndVisible makes it the key window; its root controller's
// view fills it.
class UIWindow : public UIView {
public:
    std::shared_ptr<UIViewController> rootViewController() const { return rootViewController_; }
    void setRootViewController(std::shared_ptr<UIViewController> controller);
    void makeKeyAndVisible();
    bool isKeyWindow() const;
    double windowLevel() const { return windowLevel_; }
    void setWindowLevel(double level) { windowLevel_ = level; }

protected:
    void DidMake() override;

private:
    std::shared_ptr<UIViewController> rootViewController_;
    double windowLevel_ = UIWindowLevelNormal;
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
