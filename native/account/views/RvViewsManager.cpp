#include "native/account/views/RvViewsManager.h"

#include "native/account/core/RvConfigManager.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvLoginView.h"
#include "native/account/views/RvTipsHelper.h"
#include "native/account/views/RvTipsManager.h"
#include "native/sdk/common/TextValues.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/NotificationCenter.h"
#include "platform/ios/ProcessState.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

RvViewsManager& RvViewsManager::defaultManager() { return ProcessState<RvViewsManager>(); }

UIInterfaceOrientation RvViewsManager::interfaceOrientation() const {
    auto value = RvConfigManager::defaultManager().UxSDKGetConfigWithKey("orientation");
    return value && TextValues::integerValue(*value) != 0 ? UIInterfaceOrientationLandscapeRight
                                                          : UIInterfaceOrientationPortrait;
}

void RvViewsManager::openAccountContainer() {
    container_ = UIView::Make<RvLoginViewCtr>(UIScreen::mainScreen().bounds());
    views_.clear();
    if (auto window = UIApplication::sharedApplication().keyWindow())
        if (auto root = window->rootViewController()) root->view()->addSubview(container_);
}

void RvViewsManager::Show(const std::shared_ptr<UIView>& view, const char* frameKey) {
    auto frameText = RvTipsHelper::frameGetConfigWithKey(frameKey);
    CGRect frame = frameText ? CGRectFromString(*frameText) : view->frame();
    if (auto* login = dynamic_cast<RvLoginView*>(view.get()))
        login->setFrame(frame);
    else
        view->setFrame(frame);
    container_->setBounds(CGRectMake(0, 0, frame.size.width, frame.size.height));
    container_->addSubview(view);
    views_.push_back(view);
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
    shownScreens_.push_back("RvRegistBg");
}

void RvViewsManager::runResetPassWord() {
    if (!container_) return;
    shownScreens_.push_back("RvResetPasswordView");
    resetAccount_.clear();
    if (loginView_)
        if (auto field = loginView_->sdk_account_textField.lock()) resetAccount_ = field->text;
}

void RvViewsManager::dismissView() {
    if (!container_ || views_.size() < 2) return;
    auto top = views_.back();
    auto below = views_[views_.size() - 2];
    top->removeFromSuperview();
    container_->setBounds(CGRectMake(0, 0, below->frame().size.width, below->frame().size.height));
    container_->addSubview(below);
    views_.pop_back();
}

void RvViewsManager::close(UIView* view) {
    if (view) lastViewFrame_ = view->frame();
    if (container_) container_->removeFromSuperview();
    container_.reset();
    views_.clear();
}

void RvViewsManager::moveViewCtrWithkeyboard(const CGPoint& point) {
    if (!container_) return;
    auto container = container_;
    UIView::animate(0.3, [&] { container->setCenter(point); });
}

void RvViewsManager::beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(const std::string& account,
                                                                                         const std::string& password,
                                                                                         bool fastLogin,
                                                                                         bool switchAccount) {
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    RvRequestCenter::requestForLoginWithAccount_andPassword_withFastLogin_andSuccess_andFailure(
        account, password, fastLogin,
        [switchAccount](bool, const RvRequestCenter::Tip& tip) {
            auto& manager = defaultManager();
            RvTipsManager::defaultManager().hideAfteShowSuccessWithMessage(tip);
            manager.close(manager.views_.empty() ? nullptr : manager.views_.back().get());
            // The notice follows once the success view has gone.
            MainQueue::asyncAfter(RvTipsManager::SuccessSeconds, [switchAccount] {
                NotificationCenter::defaultCenter().post(switchAccount ? "switchAccountCallBack" : "loginSuccessCallBack");
            });
        },
        [](bool, const RvRequestCenter::Tip&, const std::optional<std::string>& message) {
            NotificationCenter::defaultCenter().post("loginFailureCallBack");
            RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, message);
        });
}

void RvViewsManager::beginFastLogin() {
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    RvRequestCenter::requestForFastLoginWithSuccess_andFailure({}, [](const RvRequestCenter::Tip& tip) {
        NotificationCenter::defaultCenter().post("loginFailureCallBack");
        RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip);
    });
}

}  // namespace zt
