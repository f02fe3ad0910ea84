/*
 * Ties windows to the application object and to their root controller's view, and derives the
 * screen's geometry from the current device profile at each call, so a profile change shows at
 * once.
 */
#include "platform/ios/UIWindow.h"

#include "platform/ios/DeviceProfile.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIViewController.h"

namespace zt::iOS {

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    // The old view leaves the tree first. The loaded check keeps view() from creating one just to
    // remove it.
    if (rootViewController_ && rootViewController_->isViewLoaded()) rootViewController_->view()->removeFromSuperview();
    rootViewController_ = std::move(controller);
    if (rootViewController_) {
        auto view = rootViewController_->view();
        view->setFrame(bounds());
        addSubview(view);
    }
}

void UIWindow::makeKeyAndVisible() {
    setHidden(false);
    UIApplication::sharedApplication().SetKeyWindow(std::static_pointer_cast<UIWindow>(shared_from_this()));
}

bool UIWindow::isKeyWindow() const { return UIApplication::sharedApplication().keyWindow().get() == this; }

void UIWindow::DidMake() { UIApplication::sharedApplication().AddWindow(std::static_pointer_cast<UIWindow>(shared_from_this())); }

UIScreen& UIScreen::mainScreen() {
    static UIScreen screen;
    return screen;
}

CGRect UIScreen::bounds() const {
    const auto& profile = DeviceProfile::current();
    return CGRectMake(0, 0, profile.screenWidth, profile.screenHeight);
}

double UIScreen::scale() const { return DeviceProfile::current().screenScale; }

CGRect UIScreen::keyboardFrame() const {
    CGRect screen = bounds();
    // A square screen counts as portrait. For example, 320 by 480 gives height 216 with its top at
    // 264, and 480 by 320 gives 162 at 158.
    double height = screen.size.width > screen.size.height ? 162.0 : 216.0;
    return CGRectMake(0, screen.size.height - height, screen.size.width, height);
}

}  // namespace zt::iOS
