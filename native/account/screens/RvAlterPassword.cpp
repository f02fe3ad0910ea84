#include "native/account/screens/RvAlterPassword.h"

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/requests/RvEncrypt.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvInputRules.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"

namespace zt {

using namespace iOS;

void RvAlterPassword::RegisterLayout() {
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvAlterPassword>(CGRectMake(0, 0, 320, 280));
        auto label = nib.Make<UILabel>(CGRectMake(20, 10, 280, 30));
        auto old = nib.Make<UITextField>(CGRectMake(20, 50, 280, 40));
        auto fresh = nib.Make<UITextField>(CGRectMake(20, 100, 280, 40));
        auto again = nib.Make<UITextField>(CGRectMake(20, 150, 280, 40));
        auto confirm = nib.Make<UIButton>(CGRectMake(20, 210, 135, 40));
        auto cancel = nib.Make<UIButton>(CGRectMake(165, 210, 135, 40));
        for (const std::shared_ptr<UIView>& child : std::vector<std::shared_ptr<UIView>>{label, old, fresh, again, confirm, cancel})
            view->addSubview(child);
        view->accountLabel = label;
        view->oldPasswordTextField = old;
        view->resetPasswordTextField = fresh;
        view->ensurePasswordTextField = again;
        view->confirmBtn = confirm;
        view->cancelBtn = cancel;
        Connect(confirm, view.get(), &RvAlterPassword::ensureBtnClick);
        Connect(cancel, view.get(), &RvAlterPassword::cancelBtnClick);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

void RvAlterPassword::awakeFromNib() {
    for (const auto& weak : {oldPasswordTextField, resetPasswordTextField, ensurePasswordTextField})
        if (auto field = weak.lock()) {
            field->clearButtonMode = UITextFieldViewModeWhileEditing;
            field->secureTextEntry = true;
        }
    ObserveKeyboard();
    resetCenter();
    if (auto button = confirmBtn.lock()) StyleConfirmButton(*button);
    if (auto label = accountLabel.lock()) label->text = RvUserManager::defaultManager().currentUser().account;
}

bool RvAlterPassword::checkPasswordValidity(const std::string& password) {
    if (RvInputRules::IsSingleByteText(password)) return true;
    ShowFailure("rvsdk_password_rule_limit");
    return false;
}

bool RvAlterPassword::checkTextFieldIsRight() {
    std::string old = Text(oldPasswordTextField);
    std::string fresh = Text(resetPasswordTextField);
    std::string again = Text(ensurePasswordTextField);
    if (old.empty() || fresh.empty() || again.empty()) {
        ShowFailure("rvsdk_please_input_password");
        return false;
    }
    if (fresh != again) {
        ShowFailure("rvsdk_pwd_diff_please_again");
        return false;
    }
    return checkPasswordValidity(old) && checkPasswordValidity(again);
}

void RvAlterPassword::ensureBtnClick(UIControl&) {
    if (checkTextFieldIsRight()) sendRequestForAlterPassword();
}

void RvAlterPassword::sendRequestForAlterPassword() {
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    std::string account = RvUserManager::defaultManager().currentUser().account;
    std::string password = Text(ensurePasswordTextField);
    std::weak_ptr<RvAlterPassword> weak = std::static_pointer_cast<RvAlterPassword>(shared_from_this());
    RvRequestCenter::requestForDirectlyChangePasswordWithPassportName_andOriginalPassword_andNewPassword_andphoneValiCode_andUserMAC_andSuccess_andFailure(
        account, RvEncrypt::encryptWithContent(Text(oldPasswordTextField)), RvEncrypt::encryptWithContent(password), "",
        RvIADDDeviceIdentifier::getUniqueIdentifier(),
        [weak, account, password](const RvRequestCenter::Tip&) {
            RvTipsManager::defaultManager().hideAfteShowSuccessWithTitle_andMessage_rootView_dismissComplete(
                std::nullopt, Tip("rvsdk_modify_password_successed"), nullptr, [weak, account, password] {
                    resavePasswordWithAccount_password(account, password);
                    if (auto screen = weak.lock()) screen->clearAllData();
                    RvViewsManager::defaultManager().popToFormUserCenterView();
                });
        },
        [](const RvRequestCenter::Tip& tip) { RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip); });
}

void RvAlterPassword::resavePasswordWithAccount_password(const std::string& account, const std::string& password) {
    RvUserManager::defaultManager().resetPasswordWithAccount_password(account, password);
}

void RvAlterPassword::cancelBtnClick(UIControl&) {
    endEditing(true);
    AskWithAlert("rvsdk_modify_pwd", "rvsdk_sure_cancel_modify_pwd", &RvAlterPassword::alertView_clickedButtonAtIndex);
}

void RvAlterPassword::alertView_clickedButtonAtIndex(UIAlertView&, int buttonIndex) {
    if (buttonIndex != 1) return;
    clearAllData();
    RvViewsManager::defaultManager().popToFormUserCenterView();
}

void RvAlterPassword::clearAllData() {
    SetText(oldPasswordTextField, "");
    SetText(resetPasswordTextField, "");
    SetText(ensurePasswordTextField, "");
}

void RvAlterPassword::keyboardWillShow(const Notification& notification) {
    auto anchor = ensurePasswordTextField.lock();
    moveForKeyboard(notification, anchor.get());
}

void RvAlterPassword::keyboardWillHide(const Notification&) {
    resetCenter();
    restoreAfterKeyboard(interfaceOrientation());
}

}  // namespace zt
