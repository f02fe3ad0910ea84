#include "native/account/screens/RvResetPassword.h"

#include "native/account/core/RvUserManager.h"
#include "native/account/requests/RvEncrypt.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvInputRules.h"
#include "native/account/screens/RvLoginView.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"

namespace zt {

using namespace iOS;

void RvResetPassword::RegisterLayout() {
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvResetPassword>(CGRectMake(0, 0, 320, 260));
        auto password = nib.Make<UITextField>(CGRectMake(20, 40, 280, 40));
        auto again = nib.Make<UITextField>(CGRectMake(20, 90, 280, 40));
        auto ensure = nib.Make<UIButton>(CGRectMake(20, 150, 135, 40));
        auto cancel = nib.Make<UIButton>(CGRectMake(165, 150, 135, 40));
        for (const std::shared_ptr<UIView>& child : std::vector<std::shared_ptr<UIView>>{password, again, ensure, cancel})
            view->addSubview(child);
        view->resetPWTextField = password;
        view->ensureResetPWTextField = again;
        view->ensureButton = ensure;
        view->cancelButton = cancel;
        Connect(ensure, view.get(), &RvResetPassword::ensureButtonClick);
        Connect(cancel, view.get(), &RvResetPassword::cancelButtonClick);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

void RvResetPassword::awakeFromNib() {
    for (const auto& weak : {resetPWTextField, ensureResetPWTextField})
        if (auto field = weak.lock()) {
            field->clearButtonMode = UITextFieldViewModeWhileEditing;
            field->secureTextEntry = true;
        }
    ObserveKeyboard();
    resetCenter();
    if (auto button = ensureButton.lock()) StyleConfirmButton(*button);
}

bool RvResetPassword::checkPasswordValidity(const std::string& password) {
    if (RvInputRules::IsSingleByteText(password)) return true;
    ShowFailure("rvsdk_password_rule_limit");
    return false;
}

bool RvResetPassword::checkTextFieldIsRight() {
    std::string password = Text(resetPWTextField);
    std::string again = Text(ensureResetPWTextField);
    if (password.empty() || again.empty()) {
        ShowFailure("rvsdk_password_cannot_empty");
        return false;
    }
    if (password != again) {
        ShowFailure("rvsdk_pwd_diff_please_again");
        return false;
    }
    return checkPasswordValidity(again);
}

void RvResetPassword::ensureButtonClick(UIControl&) {
    if (checkTextFieldIsRight()) sendRequestForResetPassword();
}

void RvResetPassword::sendRequestForResetPassword() {
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    std::string password = Text(ensureResetPWTextField);
    std::weak_ptr<RvResetPassword> weak = std::static_pointer_cast<RvResetPassword>(shared_from_this());
    std::string name = account;
    RvRequestCenter::requestForRetrievePasswordWithPassportName_andNewPassword_andVerificationCode_andSuccess_andFailure(
        name, RvEncrypt::encryptWithContent(password), veritifyCode,
        [weak, name, password](const RvRequestCenter::Tip& tip) {
            RvTipsManager::defaultManager().hideAfteShowSuccessWithTitle_andMessage_rootView_dismissComplete(
                std::nullopt, tip, nullptr, [weak, name, password] {
                    resavePasswordWithAccount_password(name, password);
                    auto& views = RvViewsManager::defaultManager();
                    if (auto login = views.loginView()) {
                        SetText(login->sdk_account_textField, name);
                        SetText(login->sdk_password_textField, password);
                    }
                    if (auto screen = weak.lock()) screen->clearAllData();
                    views.popTheTopView();
                });
        },
        [](const RvRequestCenter::Tip& tip) { RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip); });
}

void RvResetPassword::resavePasswordWithAccount_password(const std::string& account, const std::string& password) {
    RvUserManager::defaultManager().resetPasswordWithAccount_password(account, password);
}

void RvResetPassword::cancelButtonClick(UIControl&) {
    endEditing(true);
    AskWithAlert(nullptr, "rvsdk_sure_cancel_reset_pwd", &RvResetPassword::alertView_clickedButtonAtIndex);
}

void RvResetPassword::alertView_clickedButtonAtIndex(UIAlertView&, int buttonIndex) {
    if (buttonIndex != 1) return;
    auto self = shared_from_this();
    clearAllData();
    removeFromSuperViewWithAnimation(false);
    RvViewsManager::defaultManager().popTheTopView();
}

void RvResetPassword::clearAllData() {
    SetText(resetPWTextField, "");
    SetText(ensureResetPWTextField, "");
}

void RvResetPassword::keyboardWillShow(const Notification& notification) {
    auto anchor = ensureResetPWTextField.lock();
    moveForKeyboard(notification, anchor.get());
}

void RvResetPassword::keyboardWillHide(const Notification&) {
    resetCenter();
    restoreAfterKeyboard(interfaceOrientation());
}

}  // namespace zt
