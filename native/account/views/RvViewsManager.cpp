#include "native/account/views/RvViewsManager.h"

#include <algorithm>
#include <any>
#include <map>

#include "native/account/core/RvConfigManager.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvLoginView.h"
#include "native/account/views/HbAlertView.h"
#include "native/account/views/RvTipsHelper.h"
#include "native/account/views/RvTipsManager.h"
#include "native/sdk/common/TextValues.h"
#include "platform/engine/Debug.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/NotificationCenter.h"
#include "native/sdk/common/StartedState.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

namespace {

std::optional<std::string> ObjectText(const Notification& note) {
    auto it = note.userInfo.find("object");
    if (it == note.userInfo.end()) return std::nullopt;
    if (auto text = std::any_cast<std::string>(&it->second)) return *text;
    return std::nullopt;
}

CGRect FrameOf(const char* key) {
    auto text = RvTipsHelper::frameGetConfigWithKey(key);
    return text ? CGRectFromString(*text) : CGRectZero;
}

}  // namespace

RvViewsManager& RvViewsManager::defaultManager() { return StartedState<RvViewsManager>(); }

void RvViewsManager::Reset() {
    // Observations go with the notification centre's own reset.
    container_.reset();
    loginView_.reset();
    views_.clear();
    shownScreens_.clear();
    delegate_.reset();
    resetAccount_.clear();
    lastViewFrame_ = CGRect();
    storedOrientation_ = 0;
    loginStatus_ = ufoBtnIsOpen_ = userCenterIsOpen_ = false;
    started_ = false;
}

void RvViewsManager::Start() {
    engine::Debug::Log("Init ViewManager");
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver("loginSuccessCallBack", nullptr, [](const Notification&) {
        auto& manager = defaultManager();
        if (auto delegate = manager.delegate(); delegate && delegate->loginSuccessWithLoginInfor)
            delegate->loginSuccessWithLoginInfor(LoginInformation());
    });
    center.addObserver("loginFailureCallBack", nullptr, [](const Notification& note) {
        MainQueue::async([message = ObjectText(note)] {
            if (auto delegate = defaultManager().delegate(); delegate && delegate->loginFailWithLoginInfor)
                delegate->loginFailWithLoginInfor(message);
        });
    });
    center.addObserver("switchAccountCallBack", nullptr, [](const Notification&) {
        if (auto delegate = defaultManager().delegate(); delegate && delegate->switchAccountWithLoginInfor)
            delegate->switchAccountWithLoginInfor(LoginInformation());
    });
}

UIInterfaceOrientation RvViewsManager::interfaceOrientation() const {
    auto value = RvConfigManager::defaultManager().UxSDKGetConfigWithKey("orientation");
    return value && TextValues::integerValue(*value) != 0 ? UIInterfaceOrientationLandscapeLeft
                                                          : UIInterfaceOrientationPortrait;
}

std::optional<Value> RvViewsManager::LoginInformation() {
    auto& users = RvUserManager::defaultManager();
    const auto& user = users.currentUser();
    if (user.account.empty() || !users.token()) return std::nullopt;
    return Value{{"account", user.account}, {"password", user.password}, {"token", *users.token()}};
}

std::shared_ptr<UIViewController> RvViewsManager::appRootViewController() {
    auto window = UIApplication::sharedApplication().keyWindow();
    auto controller = window ? window->rootViewController() : nullptr;
    while (controller && controller->presentedViewController()) controller = controller->presentedViewController();
    return controller;
}

void RvViewsManager::initRootVCAndLoginView() {
    container_ = RvLoginViewCtr::initWithFrame(FrameOf("rootViewController_frame"));
    container_->resetCenter();
}

void RvViewsManager::openAccountContainer() {
    if (!container_) initRootVCAndLoginView();
    if (auto window = UIApplication::sharedApplication().keyWindow())
        if (auto root = window->rootViewController()) root->view()->addSubview(container_);
}

void RvViewsManager::clearViews() { loginView_.reset(); }

void RvViewsManager::Show(const std::shared_ptr<UIView>& view, const char* frameKey) {
    CGRect frame = FrameOf(frameKey);
    if (auto* login = dynamic_cast<RvLoginView*>(view.get()))
        login->setFrame(frame);
    else
        view->setFrame(frame);
    container_->setBounds(frame);
    container_->addView(view);
    views_.push_back(view);
}

void RvViewsManager::RvLogin(long long) {
    openAccountContainer();
    clearViews();
    runEntranceView();
}

void RvViewsManager::runEntranceView() {
    if (!container_) return;
    Record("RvEntranceView");
}

void RvViewsManager::runLoginView() {
    if (!container_) return;
    if (!loginView_) {
        RvLoginView::RegisterLayout();
        auto top = NibLoader::loadNibNamed(RvLoginView::LayoutName, nullptr);
        if (!top.empty()) loginView_ = std::dynamic_pointer_cast<RvLoginView>(top.front());
        if (!loginView_) return;
    }
    loginView_->initizalInputViewContent();
    Show(loginView_, "loginView_frame");
}

void RvViewsManager::runFastRegistWith_password(const std::optional<std::string>&, const std::optional<std::string>&) {
    if (!container_) return;
    Record("RvRegistBg");
}

void RvViewsManager::runResetPassWord() {
    if (!container_) return;
    Record("RvResetPasswordView");
    resetAccount_.clear();
    if (loginView_)
        if (auto field = loginView_->sdk_account_textField.lock()) resetAccount_ = field->text;
}

void RvViewsManager::runUserCenterView() {
    openAccountContainer();
    Record(RvUserManager::defaultManager().currentUser().isFormalUser ? "RvUserCenterView" : "RvRadomUserCenterView");
    userCenterIsOpen_ = true;
}

void RvViewsManager::runBindAccountView_AndIsFromLoading_andIsPayment(bool fromUserCenter, bool fromLoading,
                                                                      bool fromPayment) {
    openAccountContainer();
    Record(std::string("RvbindAccountView(") + (fromUserCenter ? "1" : "0") + (fromLoading ? "1" : "0") +
           (fromPayment ? "1" : "0") + ")");
}

void RvViewsManager::runCertificationViewControllerWithIsLogined(bool isLogined) {
    Record(std::string("RvCertificationViewController(") + (isLogined ? "1" : "0") + ")");
}

void RvViewsManager::runUFOButton() {
    if (ufoBtnIsOpen_) return;
    if (userCenterIsOpen_) {
        if (container_) container_->removeFromSuperview();
        container_.reset();
        userCenterIsOpen_ = false;
    }
    if (!RvConfigManager::IsOn(RvConfigManager::FloatingBarEnable)) return;
    Record("UFOButton");
    ufoBtnIsOpen_ = true;
}

void RvViewsManager::dismissUFOButton() { ufoBtnIsOpen_ = false; }

void RvViewsManager::dismissView() {
    if (!container_ || views_.size() < 2) return;
    auto top = views_.back();
    auto below = views_[views_.size() - 2];
    container_->removeAndSetTopView(below);
    container_->setBounds(below->frame());
    views_.pop_back();
}

void RvViewsManager::close(UIView* view) {
    if (view) lastViewFrame_ = view->frame();
    if (container_) container_->removeFromSuperview();
    views_.clear();
}

void RvViewsManager::moveViewCtrWithkeyboard(const CGPoint& point) {
    if (!container_) return;
    auto container = container_;
    UIView::animate(0.3, [&] { container->setCenter(point); });
}

void RvViewsManager::SignedIn(const std::optional<std::string>& tip, bool fastLogin, bool switchAccount) {
    if (container_) container_->removeFromSuperview();
    container_.reset();
    views_.clear();
    RvTipsManager::defaultManager().hideAfteShowSuccessWithTitle_andMessage_rootView_dismissComplete(std::nullopt, tip, nullptr, [fastLogin, switchAccount] {
        auto& manager = defaultManager();
        if (fastLogin && HbAlertView::status()) {
            // The guest is asked to bind first; its answer reports the login.
            manager.Record("HbAlertView");
        } else {
            NotificationCenter::defaultCenter().post(switchAccount ? "switchAccountCallBack" : "loginSuccessCallBack");
        }
        manager.runUFOButton();
    });
}

void RvViewsManager::beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(const std::string& account,
                                                                                         const std::string& password,
                                                                                         bool fastLogin,
                                                                                         bool switchAccount) {
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    RvRequestCenter::requestForLoginWithAccount_andPassword_withFastLogin_andSuccess_andFailure(
        account, password, fastLogin,
        [switchAccount](bool fast, const RvRequestCenter::Tip& tip) { defaultManager().SignedIn(tip, fast, switchAccount); },
        [](bool, const RvRequestCenter::Tip& tip, const std::optional<std::string>& message) {
            std::map<std::string, std::any> info;
            if (message) info["object"] = *message;
            NotificationCenter::defaultCenter().post("loginFailureCallBack", nullptr, info);
            RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip);
        });
}

void RvViewsManager::beginFastLogin() {
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    RvRequestCenter::requestForFastLoginWithSuccess_andFailure(
        [](const RvRequestCenter::Tip& tip) { defaultManager().SignedIn(tip, true, false); },
        [](const RvRequestCenter::Tip& tip) {
            // The game hears the tip the player sees rather than an empty message.
            std::map<std::string, std::any> info;
            if (tip) info["object"] = *tip;
            NotificationCenter::defaultCenter().post("loginFailureCallBack", nullptr, info);
            RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip);
        });
}

void RvViewsManager::HbAlertView_clickedButtonAtIndex(int buttonIndex) {
    if (buttonIndex == 0) {
        runBindAccountView_AndIsFromLoading_andIsPayment(false, true, false);
        return;
    }
    if (auto delegate = this->delegate(); delegate && delegate->loginSuccessWithLoginInfor)
        delegate->loginSuccessWithLoginInfor(LoginInformation());
}

}  // namespace zt
