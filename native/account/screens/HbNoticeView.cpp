#include "native/account/screens/HbNoticeView.h"

#include <algorithm>
#include <utility>

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/views/RvServiceRuleView.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/NativeSettings.h"
#include "platform/ios/NibLoader.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIButton.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

void HbNoticeView::RegisterLayout() {
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<HbNoticeView>(CGRectMake(0, 0, 400, 260));
        auto web = nib.Make<UIWebView>(CGRectMake(0, 0, 400, 260));
        auto close = nib.Make<UIButton>(CGRectMake(365, 5, 30, 30));
        view->addSubview(web);
        view->addSubview(close);
        view->myWebView = web;
        view->closeBtn = close;
        HbNoticeView* self = view.get();
        close->addTarget(self, [self](UIControl& sender) { self->closeBtnClick(sender); }, UIControlEventTouchUpInside);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

bool HbNoticeView::IsWebURL(const std::string& url, const char* where) {
    // Pages come from outside: a script, file or other scheme is never followed.
    return RvServiceRuleView::IsWebAddress(url, std::string(where) + " page request");
}

std::optional<std::string> HbNoticeView::NoticeURL(const std::string& gameId) {
    auto base = NativeSettings::Require(BaseUrlSetting);
    if (!base || !IsWebURL(*base, "notice")) return std::nullopt;
    return *base + "getnotice?id=" + RvIADDDeviceIdentifier::urlValueEncode(gameId);
}

std::shared_ptr<HbNoticeView> HbNoticeView::initWithFrame_andInitWithGameId(const CGRect& frame,
                                                                           const std::optional<std::string>& gameId) {
    RegisterLayout();
    auto top = NibLoader::loadNibNamed(LayoutName, nullptr);
    auto notice = top.empty() ? nullptr : std::dynamic_pointer_cast<HbNoticeView>(top.front());
    if (!notice) return nullptr;
    notice->gameId = gameId;
    notice->resetCenterAndSize();
    notice->setFrame(frame);
    notice->layer().cornerRadius = 6;
    notice->setClipsToBounds(true);
    // Only the size of the frame counts: the panel sits in the middle.
    notice->setCenter(notice->center);
    if (auto web = notice->myWebView.lock()) {
        web->setFrame(notice->bounds());
        web->layer().cornerRadius = 6;
        web->setClipsToBounds(true);
        web->setBackgroundColor(UIColor::clearColor());
        HbNoticeView* self = notice.get();
        web->delegate.shouldStartLoadWithRequest = [self](UIWebView& view, const std::string& url,
                                                          UIWebViewNavigationType type) {
            return self->webView_shouldStartLoadWithRequest_navigationType(view, url, type);
        };
        web->delegate.webViewDidFinishLoad = [self](UIWebView& view) { self->webViewDidFinishLoad(view); };
        if (auto url = NoticeURL(gameId.value_or(""))) web->loadRequest(*url);
    }
    notice->backdrop_ = notice->createContentView();
    notice->backGroundView = notice->backdrop_;
    return notice;
}

void HbNoticeView::resetCenterAndSize() {
    auto bounds = UIScreen::mainScreen().bounds();
    double longer = std::max(bounds.size.width, bounds.size.height);
    double shorter = std::min(bounds.size.width, bounds.size.height);
    auto orientation = RvViewsManager::defaultManager().interfaceOrientation();
    bool landscape = orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
    center = landscape ? CGPoint{longer / 2, shorter / 2} : CGPoint{shorter / 2, longer / 2};
    screenSize = landscape ? CGRectMake(0, 0, longer, shorter) : CGRectMake(0, 0, shorter, longer);
}

std::shared_ptr<UIView> HbNoticeView::createContentView() {
    auto content = UIView::Make<UIView>(screenSize);
    content->setBackgroundColor(UIColor::clearColor());
    content->layer().cornerRadius = 6;
    content->setClipsToBounds(true);
    auto dim = UIView::Make<UIView>(screenSize);
    dim->setBackgroundColor(UIColor::blackColor());
    dim->setAlpha(0.2);
    content->addSubview(dim);
    return content;
}

void HbNoticeView::show() {
    auto root = RvViewsManager::appRootViewController();
    if (!root) return;
    // The backdrop dims the game behind the panel while it is shown.
    if (backdrop_) root->view()->addSubview(std::exchange(backdrop_, nullptr));
    root->view()->addSubview(shared_from_this());
    root->view()->bringSubviewToFront(this);
}

void HbNoticeView::hide() {
    auto self = std::static_pointer_cast<HbNoticeView>(shared_from_this());
    UIView::animate(HideSeconds, [&] {
        setTransformScale(0.7);
        setAlpha(0);
    }, [self](bool) {
        if (auto backdrop = self->backGroundView.lock()) backdrop->removeFromSuperview();
        self->backdrop_.reset();
        self->removeFromSuperview();
    });
}

void HbNoticeView::closeBtnClick(UIControl&) { hide(); }

void HbNoticeView::webViewDidFinishLoad(UIWebView& webView) { webView.setBackgroundColor(UIColor::clearColor()); }

bool HbNoticeView::webView_shouldStartLoadWithRequest_navigationType(UIWebView&, const std::string& url,
                                                                     UIWebViewNavigationType type) {
    if (!IsWebURL(url, "notice")) return false;
    if (type != UIWebViewNavigationTypeLinkClicked) return true;
    // A tapped link opens outside; the panel shows it only when the system will not.
    return !UIApplication::sharedApplication().openURL(url);
}

}  // namespace zt
