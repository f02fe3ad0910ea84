#include "native/account/screens/RvBindAccountView.h"

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvInputRules.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

void RvBindAccountView::RegisterLayout() {
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvBindAccountView>(CGRectMake(0, 0, 320, 260));
        auto account = nib.Make<UITextField>(CGRectMake(20, 40, 280, 40));
        auto password = nib.Make<UITextField>(CGRectMake(20, 90, 280, 40));
        auto box = nib.Make<UIButton>(CGRectMake(20, 140, 20, 20));
        auto rules = nib.Make<UIButton>(CGRectMake(45, 140, 200, 20));
        auto bind = nib.Make<UIButton>(CGRectMake(20, 170, 135, 40));
        auto cancel = nib.Make<UIButton>(CGRectMake(165, 170, 135, 40));
        for (const std::shared_ptr<UIView>& child : std::vector<std::shared_ptr<UIView>>{account, password, box, rules, bind, cancel})
            view->addSubview(child);
        view->accountTextField = account;
        view->passwordTextField = password;
        view->bindAccountBtn = bind;
        view->cancelBtn = cancel;
        view->selectedBtn = box;
        Connect(bind, view.get(), &RvBindAccountView::bindAccountBtnClick);
        Connect(cancel, view.get(), &RvBindAccountView::cancelBtnClick);
        Connect(box, view.get(), &RvBindAccountView::selectedBtnClick);
        Connect(rules, view.get(), &RvBindAccountView::rulerBtnClick);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

void RvBindAccountView::awakeFromNib() {
    for (const auto& weak : {accountTextField, passwordTextField})
        if (auto field = weak.lock()) {
            field->clearButtonMode = UITextFieldViewModeWhileEditing;
            field->delegate.textFieldShouldReturn = [this](UITextField& f) { return textFieldShouldReturn(f); };
            field->delegate.textFieldDidEndEditing = [this](UITextField& f) { textFieldDidEndEditing(f); };
        }
    if (auto field = passwordTextField.lock()) field->secureTextEntry = true;
    ObserveKeyboard();
    resetCenter();
    if (auto button = bindAccountBtn.lock()) StyleConfirmButton(*button);
    selected = true;
    openFromUserCenter = false;
}

bool RvBindAccountView::textFieldShouldReturn(UITextField& field) {
    field.resignFirstResponder();
    auto password = passwordTextField.lock();
    if (auto account = accountTextField.lock(); account && &field == account.get()) {
        if (password) password->becomeFirstResponder();
    } else if (password) {
        password->resignFirstResponder();
    }
    return true;
}

void RvBindAccountView::textFieldDidEndEditing(UITextField& field) {
    if (auto password = passwordTextField.lock(); password && &field == password.get()) password->secureTextEntry = true;
}

bool RvBindAccountView::canRegist() {
    std::string account = Text(accountTextField);
    std::string password = Text(passwordTextField);
    if (account.empty()) {
        ShowFailure("rvsdk_account_cannot_empty");
        return false;
    }
    if (password.empty()) {
        ShowFailure("rvsdk_password_cannot_empty");
        return false;
    }
    // The status view shows one text at a time: when later checks fail too,
    // their tip replaces the agreement tip.
    if (!selected) ShowFailure("rvsdk_please_read_and_agree_clause");
    if (!checkAccountValidity(account)) return false;
    return checkPasswordValidity(password) && selected;
}

bool RvBindAccountView::checkAccountValidity(const std::string& account) {
    if (RvInputRules::IsBindAccount(account)) return true;
    ShowFailure("rvsdk_account_rule_limit");
    return false;
}

bool RvBindAccountView::checkPasswordValidity(const std::string& password) {
    if (RvInputRules::IsSingleByteText(password)) return true;
    ShowFailure("rvsdk_password_rule_limit");
    return false;
}

void RvBindAccountView::bindAccountBtnClick(UIControl&) {
    if (!canRegist()) return;
    endEditing(true);
    if (auto button = bindAccountBtn.lock(); button && button->isEnabled()) {
        sendRequestForBindAccount();
        endEditing(true);
    }
}

void RvBindAccountView::sendRequestForBindAccount() {
    const auto& user = RvUserManager::defaultManager().currentUser();
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    std::weak_ptr<RvBindAccountView> weak = std::static_pointer_cast<RvBindAccountView>(shared_from_this());
    RvRequestCenter::requestForUserBindWithPassportName_andNewPassportName_andOldPassword_andNewPassword_andUserMAC_isSwitchAccount_andSuccess_andFailure(
        user.account, Text(accountTextField), user.password, Text(passwordTextField),
        RvIADDDeviceIdentifier::getUniqueIdentifier(), openFromUserCenter || openFromPayment,
        [weak](const RvRequestCenter::Tip& tip) {
            RvTipsManager::defaultManager().hideAfteShowSuccessWithTitle_andMessage(std::nullopt, tip);
            if (auto screen = weak.lock()) screen->clearAllDate();
        },
        [](const RvRequestCenter::Tip& tip) { RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip); });
}

void RvBindAccountView::selectedBtnClick(UIControl& sender) {
    selected = !selected;
    if (auto* button = dynamic_cast<UIButton*>(&sender))
        button->setBackgroundImage(selected ? "rvsdk_account_reg_cb_selected.png" : "rvsdk_account_uncheck_bg.png",
                                   UIControlStateNormal);
}

void RvBindAccountView::rulerBtnClick(UIControl&) { RvViewsManager::defaultManager().runSerViceRuleView(); }

void RvBindAccountView::cancelBtnClick(UIControl&) {
    AskWithAlert("rvsdk_bind_account", "rvsdk_sure_cancel_bind_account", &RvBindAccountView::alertView_clickedButtonAtIndex);
    if (auto window = UIApplication::sharedApplication().keyWindow()) window->makeKeyAndVisible();
}

void RvBindAccountView::alertView_clickedButtonAtIndex(UIAlertView&, int buttonIndex) {
    if (buttonIndex != 1) return;
    auto& views = RvViewsManager::defaultManager();
    clearAllDate();
    if (openFromLoading) {
        views.closeViews();
        NotificationCenter::defaultCenter().post("loginSuccessCallBack");
    } else if (openFromUserCenter) {
        views.popToRandomUserCenterView();
    } else {
        views.closeViews();
    }
}

void RvBindAccountView::clearAllDate() {
    SetText(accountTextField, "");
    SetText(passwordTextField, "");
}

void RvBindAccountView::keyboardWillShow(const Notification& notification) {
    auto anchor = passwordTextField.lock();
    moveForKeyboard(notification, anchor.get());
}

void RvBindAccountView::keyboardWillHide(const Notification&) {
    // Back to the centre for the status bar's orientation (the reset takes the configured one).
    restoreAfterKeyboard(UIApplication::sharedApplication().statusBarOrientation());
}

}  // namespace zt
