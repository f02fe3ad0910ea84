#include "native/account/screens/RvCertificationViewController.h"

#include <algorithm>

#include "native/account/core/RvPlatform.h"
#include "native/account/views/RvTipsHelper.h"
#include "native/account/views/RvViewsManager.h"
#include "platform/ios/NibLoader.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

bool RvCertificationViewController::isLandscape() const {
    auto orientation = RvViewsManager::defaultManager().interfaceOrientation();
    return orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
}

unsigned RvCertificationViewController::supportedInterfaceOrientations() const {
    return isLandscape() ? RvNavigationController::LandscapeMask : RvNavigationController::PortraitMask;
}

void RvCertificationViewController::viewDidLoad() {
    RvCertificationView::RegisterLayout();
    auto top = NibLoader::loadNibNamed(RvCertificationView::LayoutName, nullptr);
    auto screen = top.empty() ? nullptr : std::dynamic_pointer_cast<RvCertificationView>(top.front());
    if (!screen) return;
    certificationView = screen;
    screen->setFrame(RvTipsHelper::frameWithKey("certificationView_frame"));
    auto bounds = UIScreen::mainScreen().bounds();
    double longer = std::max(bounds.size.width, bounds.size.height);
    double shorter = std::min(bounds.size.width, bounds.size.height);
    view()->setFrame(isLandscape() ? CGRectMake(0, 0, longer, shorter) : CGRectMake(0, 0, shorter, longer));
    view()->addSubview(screen);
    screen->setCenter({view()->bounds().size.width / 2, view()->bounds().size.height / 2});
    std::weak_ptr<RvCertificationViewController> self =
        std::static_pointer_cast<RvCertificationViewController>(shared_from_this());
    screen->delegate.closeBtnClickCallBack = [self] {
        if (auto controller = self.lock()) controller->closeBtnClickCallBack();
    };
    screen->delegate.certificationComplete = [self] {
        if (auto controller = self.lock()) controller->certificationComplete();
    };
}

void RvCertificationViewController::closeBtnClickCallBack() {
    auto self = std::static_pointer_cast<RvCertificationViewController>(shared_from_this());
    dismissViewControllerAnimated(true, [self] {
        if (self->dismissViewControllerCompleteWith) self->dismissViewControllerCompleteWith(*self);
    });
}

void RvCertificationViewController::certificationComplete() { closeBtnClickCallBack(); }

}  // namespace zt
