#include "native/account/screens/RvAccountScreens.h"

#include "native/account/core/RvConfigManager.h"
#include "native/account/core/RvPlatform.h"
#include "native/account/screens/RvLoginView.h"
#include "native/account/views/RvServiceRuleView.h"
#include "native/account/views/RvTipsHelper.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/TextValues.h"
#include "platform/ios/NibLoader.h"
#include "platform/ios/NotificationCenter.h"
#include "platform/ios/UserDefaults.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

namespace {

template <class Screen>
void Connect(const std::shared_ptr<UIButton>& button, Screen* self, void (Screen::*action)(UIControl&)) {
    button->addTarget(self, [self, action](UIControl& sender) { (self->*action)(sender); }, UIControlEventTouchUpInside);
}

// A screen with a back button that goes one screen back; `extra` adds its own parts.
template <class Screen>
void RegisterBackScreen(const char* name, std::function<void(NibContext&, Screen&)> extra = {}) {
    if (NibLoader::hasNib(name)) return;
    NibLoader::registerNib(name, [extra](NibContext& nib) {
        auto view = nib.Make<Screen>(CGRectMake(0, 0, 320, 300));
        auto back = nib.Make<UIButton>(CGRectMake(5, 5, 30, 30));
        view->addSubview(back);
        back->addTarget(view.get(), [](UIControl&) { RvViewsManager::defaultManager().dismissView(); },
                        UIControlEventTouchUpInside);
        if constexpr (requires { view->backBtn; }) view->backBtn = back;
        if constexpr (requires { view->cancelBtn; }) view->cancelBtn = back;
        if (extra) extra(nib, *view);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

}  // namespace

void RvEntranceView::awakeFromNib() {
    auto showClose = RvConfigManager::defaultManager().UxSDKGetConfigWithKey("showCloseButton");
    if (!showClose || !TextValues::boolValue(*showClose))
        if (auto button = closeBtn.lock()) button->removeFromSuperview();
}

void RvEntranceView::accountBtnClick(UIControl&) { RvViewsManager::defaultManager().runLoginView(); }

void RvEntranceView::fastLoginBtnClick(UIControl&) { RvViewsManager::defaultManager().beginFastLogin(); }

void RvEntranceView::closeBtnClick(UIControl&) {
    RvViewsManager::defaultManager().close(this);
    RvPlatform::defaultPlatform().exitLogin();
    NotificationCenter::defaultCenter().post("GqLoginCancelNotification");
}

void RvCertificationViewController::viewDidLoad() {
    auto top = NibLoader::loadNibNamed("RvCertificationView", nullptr);
    auto screen = top.empty() ? nullptr : std::dynamic_pointer_cast<RvCertificationView>(top.front());
    if (!screen) return;
    certificationView = screen;
    std::weak_ptr<RvCertificationViewController> self =
        std::static_pointer_cast<RvCertificationViewController>(shared_from_this());
    screen->delegate.closeBtnClickCallBack = [self] {
        if (auto controller = self.lock()) controller->closeBtnClickCallBack();
    };
    screen->delegate.certificationComplete = [self] {
        if (auto controller = self.lock()) controller->certificationComplete();
    };
    screen->setFrame(RvTipsHelper::frameWithKey("certificationView_frame"));
    auto bounds = UIScreen::mainScreen().bounds();
    double longer = std::max(bounds.size.width, bounds.size.height);
    double shorter = std::min(bounds.size.width, bounds.size.height);
    bool landscape = RvViewsManager::defaultManager().interfaceOrientation() == UIInterfaceOrientationLandscapeLeft;
    view()->setFrame(landscape ? CGRectMake(0, 0, longer, shorter) : CGRectMake(0, 0, shorter, longer));
    view()->addSubview(screen);
    screen->setCenter({view()->bounds().size.width / 2, view()->bounds().size.height / 2});
}

void RvCertificationViewController::closeBtnClickCallBack() {
    auto self = std::static_pointer_cast<RvCertificationViewController>(shared_from_this());
    dismissViewControllerAnimated(true, [self] {
        if (self->dismissViewControllerCompleteWith) self->dismissViewControllerCompleteWith(*self);
    });
}

void RvCertificationViewController::certificationComplete() { closeBtnClickCallBack(); }

void RvBBSView::viewDidLoad() {
    webView = UIView::Make<UIWebView>(view()->bounds());
    view()->addSubview(webView);
    auto address = UserDefaults::standard().stringForKey(RvConfigManager::ForumUrl);
    if (RvServiceRuleView::IsWebAddress(address, RvConfigManager::ForumUrl)) webView->loadRequest(*address);
}

std::shared_ptr<HbNoticeView> HbNoticeView::initWithFrame_andInitWithGameId(const CGRect& frame,
                                                                           const std::optional<std::string>& gameId) {
    auto notice = UIView::Make<HbNoticeView>(frame);
    notice->gameId = gameId;
    return notice;
}

void HbNoticeView::show() {
    auto root = RvViewsManager::appRootViewController();
    if (!root) return;
    auto bounds = UIScreen::mainScreen().bounds();
    setCenter({bounds.size.width / 2, bounds.size.height / 2});
    root->view()->addSubview(shared_from_this());
}

void RvAccountScreens::RegisterLayouts() {
    RvLoginView::RegisterLayout();
    if (!NibLoader::hasNib(RvEntranceView::LayoutName))
        NibLoader::registerNib(RvEntranceView::LayoutName, [](NibContext& nib) {
            auto view = nib.Make<RvEntranceView>(CGRectMake(0, 0, 320, 260));
            auto account = nib.Make<UIButton>(CGRectMake(20, 80, 280, 40));
            auto guest = nib.Make<UIButton>(CGRectMake(20, 140, 280, 40));
            auto close = nib.Make<UIButton>(CGRectMake(285, 5, 30, 30));
            for (const auto& button : {account, guest, close}) view->addSubview(button);
            account->setTitle("账号登录", UIControlStateNormal);
            guest->setTitle("快速游戏", UIControlStateNormal);
            view->accountBtn = account;
            view->fastLoginBtn = guest;
            view->closeBtn = close;
            Connect(account, view.get(), &RvEntranceView::accountBtnClick);
            Connect(guest, view.get(), &RvEntranceView::fastLoginBtnClick);
            Connect(close, view.get(), &RvEntranceView::closeBtnClick);
            return std::vector<std::shared_ptr<UIView>>{view};
        });
    RegisterBackScreen<RvRegistBg>("RvRegistBg");
    RvPhoneRegistView::RegisterLayout();
    RvResetPasswordView::RegisterLayout();
    RvResetPassword::RegisterLayout();
    RvAlterPassword::RegisterLayout();
    RvBindAccountView::RegisterLayout();
    RvUserCenterView::RegisterLayouts();
    RvModifyIdInfos::RegisterLayout();
    RvBindingMobilePhoneView::RegisterLayout();
    RvCertificationView::RegisterLayout();
    RvServiceRuleView::RegisterLayout();
}

}  // namespace zt
