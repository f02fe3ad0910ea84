#include "native/account/screens/RvBindingMobilePhoneView.h"

#include "native/account/core/RvUserManager.h"
#include "native/account/requests/RvEncrypt.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvInputRules.h"
#include "native/account/screens/RvUserCenterView.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"

namespace zt {

using namespace iOS;

void RvBindingMobilePhoneView::RegisterLayout() {
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvBindingMobilePhoneView>(CGRectMake(0, 0, 320, 260));
        auto phone = nib.Make<UITextField>(CGRectMake(20, 60, 280, 40));
        auto code = nib.Make<UITextField>(CGRectMake(20, 110, 170, 40));
        auto getCode = nib.Make<UIButton>(CGRectMake(200, 110, 100, 40));
        auto cancel = nib.Make<UIButton>(CGRectMake(20, 170, 135, 40));
        auto confirm = nib.Make<UIButton>(CGRectMake(165, 170, 135, 40));
        for (const std::shared_ptr<UIView>& child : std::vector<std::shared_ptr<UIView>>{phone, code, getCode, cancel, confirm})
            view->addSubview(child);
        view->gameAccountFIedl = nib.Make<UILabel>(CGRectMake(20, 20, 280, 30));
        view->addSubview(view->gameAccountFIedl);
        view->phoneNumField = phone;
        view->verificationcodeField = code;
        view->getVerficationcodeBtn = getCode;
        view->cancelButton = cancel;
        view->comfirmButton = confirm;
        Connect(getCode, view.get(), &RvBindingMobilePhoneView::getVerficodeBtnClicked);
        Connect(confirm, view.get(), &RvBindingMobilePhoneView::comfirmBtnClicked);
        Connect(cancel, view.get(), &RvBindingMobilePhoneView::cancelBtnClicked);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

void RvBindingMobilePhoneView::awakeFromNib() {
    resetCenter();
    ObserveKeyboard();
    ObserveTextChanges(phoneNumField.lock(), [this] { textUpdated(); });
    for (const auto& weak : {phoneNumField, verificationcodeField})
        if (auto field = weak.lock()) {
            field->delegate.textFieldShouldReturn = [this](UITextField& f) { return textFieldShouldReturn(f); };
            field->returnKeyType = UIReturnKeyNext;
            field->keyboardType = UIKeyboardTypeNumberPad;
            field->clearButtonMode = UITextFieldViewModeWhileEditing;
        }
    countdown.setButton(getVerficationcodeBtn);
    countdown.addCountTimer();
    if (auto button = comfirmButton.lock()) StyleConfirmButton(*button);
    if (auto button = getVerficationcodeBtn.lock()) {
        StyleCodeButton(*button, "获取验证码");
        button->setEnabled(false);
    }
    if (gameAccountFIedl) gameAccountFIedl->text = RvUserManager::defaultManager().currentUser().account;
}

void RvBindingMobilePhoneView::textUpdated() {
    if (auto button = getVerficationcodeBtn.lock()) button->setEnabled(!Text(phoneNumField).empty() && !countdown.isRuning);
}

void RvBindingMobilePhoneView::setVerificationCodeBtnDisable() {
    if (auto button = getVerficationcodeBtn.lock()) button->setEnabled(false);
    countdown.startCount();
}

void RvBindingMobilePhoneView::getVerficodeBtnClicked(UIControl&) {
    std::string phone = RvInputRules::WithoutDashes(Text(phoneNumField));
    if (phone.empty()) return ShowFailure("rvsdk_input_phone");
    if (!RvInputRules::IsMobile(phone)) return ShowFailure("rvsdk_phone_invalid");
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    const auto& user = RvUserManager::defaultManager().currentUser();
    std::weak_ptr<RvBindingMobilePhoneView> weak = std::static_pointer_cast<RvBindingMobilePhoneView>(shared_from_this());
    RvRequestCenter::requestForSendMessageForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andSuccess_andFailure(
        user.account, RvEncrypt::encryptWithContent(user.password), phone,
        [weak](const RvRequestCenter::Tip&) {
            RvTipsManager::defaultManager().dismissLoadinghud();
            if (auto screen = weak.lock()) screen->setVerificationCodeBtnDisable();
        },
        [](const RvRequestCenter::Tip& tip) { ShowFailureText(tip); });
}

void RvBindingMobilePhoneView::comfirmBtnClicked(UIControl&) {
    const auto& user = RvUserManager::defaultManager().currentUser();
    if (user.account.empty() || user.password.empty()) return;
    std::string phone = RvInputRules::WithoutDashes(Text(phoneNumField));
    std::string code = Text(verificationcodeField);
    if (phone.empty()) return ShowFailure("rvsdk_input_phone");
    if (code.empty()) return ShowFailure("rvsdk_input_code");
    if (!RvInputRules::IsMobile(phone)) return ShowFailure("rvsdk_phone_invalid");
    auto& tips = RvTipsManager::defaultManager();
    tips.showRequestLoadingMMProgressHUD();
    std::weak_ptr<RvBindingMobilePhoneView> weak = std::static_pointer_cast<RvBindingMobilePhoneView>(shared_from_this());
    RvRequestCenter::requestForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andVerificationCode_andSuccess_andFailure(
        user.account, RvEncrypt::encryptWithContent(user.password), phone, code,
        [weak](const RvRequestCenter::Tip& tip) {
            RvTipsManager::defaultManager().hideAfteShowSuccessWithTitle_andMessage(std::nullopt, tip);
            if (auto screen = weak.lock()) screen->Leave();
        },
        [](const RvRequestCenter::Tip& tip) { RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip); });
}

void RvBindingMobilePhoneView::Leave() {
    auto& views = RvViewsManager::defaultManager();
    bool signedIn = views.loginStatus();
    // Leaving may release this screen: nothing of it is used after.
    auto self = shared_from_this();
    clearAllData();
    if (signedIn) {
        views.popToFormUserCenterView();
        if (auto centre = views.userCenter()) centre->setIsFormalUC(true);
        return;
    }
    views.removeLastView();
    const auto& user = RvUserManager::defaultManager().currentUser();
    views.beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(user.account, user.password, false, false);
}

void RvBindingMobilePhoneView::cancelBtnClicked(UIControl&) {
    AskWithAlert("rvsdk_bind_phone", "rvsdk_sure_cancel_bind_phone", &RvBindingMobilePhoneView::alertView_clickedButtonAtIndex);
}

void RvBindingMobilePhoneView::alertView_clickedButtonAtIndex(UIAlertView&, int buttonIndex) {
    if (buttonIndex == 1) Leave();
}

bool RvBindingMobilePhoneView::textFieldShouldReturn(UITextField& field) {
    auto phone = phoneNumField.lock();
    if (phone && &field == phone.get()) {
        if (RvInputRules::IsMobile(field.text)) {
            field.resignFirstResponder();
            if (auto code = verificationcodeField.lock()) code->becomeFirstResponder();
        }
    } else {
        field.resignFirstResponder();
        comfirmBtnClicked(field);
    }
    return true;
}

void RvBindingMobilePhoneView::clearAllData() {
    SetText(phoneNumField, "");
    SetText(verificationcodeField, "");
    countdown.endCount();
    if (auto button = getVerficationcodeBtn.lock()) button->setEnabled(false);
}

void RvBindingMobilePhoneView::runRvTextAlertWithTitle_andMessage(const std::optional<std::string>& title,
                                                                 const std::optional<std::string>& message) {
    auto& tips = RvTipsManager::defaultManager();
    if (message == "未知错误")
        tips.showFailureProgressHUDWithTitle_andMessage(std::nullopt, Tip("rvsdk_obtian_validcode_failed"));
    else
        tips.showFailureProgressHUDWithTitle_andMessage(title, message);
}

void RvBindingMobilePhoneView::keyboardWillShow(const Notification& notification) {
    auto anchor = verificationcodeField.lock();
    moveForKeyboard(notification, anchor.get());
}

void RvBindingMobilePhoneView::keyboardWillHide(const Notification&) {
    resetCenter();
    restoreAfterKeyboard(interfaceOrientation());
}

}  // namespace zt
