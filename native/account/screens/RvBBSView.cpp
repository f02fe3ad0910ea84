#include "native/account/screens/RvBBSView.h"

#include <algorithm>

#include "native/account/core/RvConfigManager.h"
#include "native/account/core/RvPlatform.h"
#include "native/account/screens/HbNoticeView.h"
#include "native/account/views/RvServiceRuleView.h"
#include "platform/engine/Debug.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIWindow.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

using namespace iOS;

bool RvBBSView::isLandscape() {
    auto orientation = UIApplication::sharedApplication().statusBarOrientation();
    return orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
}

unsigned RvBBSView::supportedInterfaceOrientations() const {
    return isLandscape() ? RvNavigationController::LandscapeMask : RvNavigationController::PortraitMask;
}

void RvBBSView::viewDidLoad() {
    auto bounds = UIScreen::mainScreen().bounds();
    double longer = std::max(bounds.size.width, bounds.size.height);
    double shorter = std::min(bounds.size.width, bounds.size.height);
    double width = isLandscape() ? longer : shorter;
    double height = isLandscape() ? shorter : longer;
    view()->setFrame(CGRectMake(0, 0, width, height));
    // Under the bar, and the full screen's height below it.
    webView = UIView::Make<UIWebView>(CGRectMake(0, BarHeight, width, height));
    webView->delegate.shouldStartLoadWithRequest = [](UIWebView&, const std::string& url, UIWebViewNavigationType) {
        return HbNoticeView::IsWebURL(url, "forum");
    };
    view()->addSubview(webView);
    setNavigationbar();
    auto address = UserDefaults::standard().stringForKey(RvConfigManager::ForumUrl);
    if (RvServiceRuleView::IsWebAddress(address, RvConfigManager::ForumUrl)) webView->loadRequest(*address);
}

void RvBBSView::setNavigationbar() {
    auto bar = UIView::Make<UIView>(CGRectMake(0, 0, view()->frame().size.width, BarHeight));
    auto back = UIView::Make<UIButton>(CGRectMake(8, 7, 30, 30));
    back->setTitle("reply", UIControlStateNormal);
    bar->addSubview(back);
    view()->addSubview(bar);
    back->addTarget(this, [this](UIControl& sender) { navigationBackButton(sender); }, UIControlEventTouchUpInside);
    navigationBar = bar;
    backButton = back;
}

void RvBBSView::navigationBackButton(UIControl&) { dismissViewControllerAnimated(true); }

}  // namespace zt
