#include "native/account/screens/RvFastRegistView.h"

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvInputRules.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/BundleHelper.h"
#include "native/sdk/common/TextValues.h"
#include "platform/ios/NibLoader.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

using namespace iOS;

namespace {

std::string BundleImage(const char* name) {
    auto bundle = BundleHelper::resourceBundle("RvSDKResource");
    return bundle ? (bundle->bundlePath() / name).string() : std::string();
}

}  // namespace

void RvFastRegistView::RegisterLayout() {
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvFastRegistView>(CGRectMake(0, 0, 320, 220));
        auto account = nib.Make<UITextField>(CGRectMake(20, 20, 280, 40));
        auto password = nib.Make<UITextField>(CGRectMake(20, 70, 280, 40));
        auto box = nib.Make<UIButton>(CGRectMake(20, 120, 20, 20));
        auto boxImage = nib.Make<UIImageView>(CGRectMake(0, 0, 20, 20));
        auto rules = nib.Make<UIButton>(CGRectMake(45, 120, 200, 20));
        auto regist = nib.Make<UIButton>(CGRectMake(20, 160, 280, 40));
        box->addSubview(boxImage);
        for (const std::shared_ptr<UIView>& child : std::vector<std::shared_ptr<UIView>>{account, password, box, rules, regist})
            view->addSubview(child);
        regist->setTitle("注册", UIControlStateNormal);
        view->accountTextField = account;
        view->passwordTextField = password;
        view->serviceRuleChoseImage = boxImage;
        view->ensureRegistBtn = regist;
        view->registBtn = regist;
        Connect(box, view.get(), &RvFastRegistView::serviceRuleBtnClick);
        Connect(rules, view.get(), &RvFastRegistView::readAndagreeRuleBtnClick);
        Connect(regist, view.get(), &RvFastRegistView::registBtnClick);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

void RvFastRegistView::awakeFromNib() {
    resetCenter();
    resetTextField();
    ObserveKeyboard();
    resetBtn();
    selected = true;
}

void RvFastRegistView::resetTextField() {
    if (auto field = accountTextField.lock()) {
        field->clearButtonMode = UITextFieldViewModeWhileEditing;
        field->delegate.textFieldShouldReturn = [this](UITextField& f) { return textFieldShouldReturn(f); };
        field->delegate.textFieldDidEndEditing = [this](UITextField& f) { textFieldDidEndEditing(f); };
    }
    if (auto field = passwordTextField.lock()) {
        field->secureTextEntry = true;
        field->clearButtonMode = UITextFieldViewModeWhileEditing;
        field->delegate.textFieldShouldReturn = [this](UITextField& f) { return textFieldShouldReturn(f); };
        field->delegate.textFieldDidEndEditing = [this](UITextField& f) { textFieldDidEndEditing(f); };
    }
}

void RvFastRegistView::resetBtn() {
    if (auto button = registBtn.lock()) StyleConfirmButton(*button);
}

void RvFastRegistView::serviceRuleBtnClick(UIControl& sender) {
    selected = !selected;
    if (auto button = dynamic_cast<UIButton*>(&sender))
        button->setBackgroundImage(BundleImage(selected ? "rvsdk_account_reg_cb_selected.png" : "rvsdk_account_check_bg.png"),
                                   UIControlStateNormal);
}

void RvFastRegistView::readAndagreeRuleBtnClick(UIControl&) {
    endEditing(true);
    RvViewsManager::defaultManager().runSerViceRuleView();
}

void RvFastRegistView::registBtnClick(UIControl&) {
    if (!canRegist()) return;
    endEditing(true);
    // Nothing here disables the button; a layout may.
    if (auto button = ensureRegistBtn.lock(); button && button->isEnabled()) {
        sendRequestForRegistAccount();
        endEditing(true);
    }
}

bool RvFastRegistView::canRegist() {
    std::string name = Text(accountTextField);
    std::string secret = Text(passwordTextField);
    if (name.empty()) {
        ShowFailure("rvsdk_account_cannot_empty");
        return false;
    }
    if (secret.empty()) {
        ShowFailure("rvsdk_password_cannot_empty");
        return false;
    }
    // The clause tip comes first, and a later failing check adds its own.
    bool agreed = selected;
    if (!agreed) ShowFailure("rvsdk_please_read_and_agree_clause");
    if (!checkAccountValidity(name)) return false;
    if (validateMobile(name)) {
        ShowFailure("rvsdk_new_account_number");
        return false;
    }
    return checkPasswordValidity(secret) && agreed;
}

bool RvFastRegistView::checkAccountValidity(const std::string& text) {
    // No first-character or prefix rule here: the service reads such names.
    if (RvInputRules::IsBindAccount(text)) return true;
    ShowFailure("rvsdk_account_rule_limit");
    return false;
}

bool RvFastRegistView::checkPasswordValidity(const std::string& text) {
    if (RvInputRules::IsSingleByteText(text)) return true;
    ShowFailure("rvsdk_password_rule_limit");
    return false;
}

bool RvFastRegistView::validateMobile(const std::string& text) { return RvInputRules::IsMobile(text); }

void RvFastRegistView::sendRequestForRegistAccount() {
    std::string name = Text(accountTextField);
    std::string secret = Text(passwordTextField);
    std::string device = RvIADDDeviceIdentifier::getUniqueIdentifier();
    std::string gameId = UserDefaults::standard().stringForKey("gameId").value_or("");
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    std::weak_ptr<RvFastRegistView> weak = std::static_pointer_cast<RvFastRegistView>(shared_from_this());
    RvRequestCenter::requestForFastRegisterWithPassportName_andPassword_andMacAddress_andGameId_andSuccess_andFailure(
        name, secret, device, gameId,
        [weak, name, secret](const RvRequestCenter::Tip&) {
            RvTipsManager::defaultManager().dismissLoadinghud();
            auto screen = weak.lock();
            if (!screen) return;
            screen->account = name;
            screen->password = secret;
            auto alert = UIView::Make<UIAlertView>(CGRectZero, Tip("rvsdk_bind_phone").value_or(""),
                                                   Tip("rvsdk_askfor_bind_phone").value_or(""),
                                                   Tip("rvsdk_sure_cancel").value_or(""),
                                                   std::vector<std::string>{Tip("rvsdk_sure_ensure").value_or("")});
            alert->delegate.clickedButtonAtIndex = [weak](UIAlertView& shown, int index) {
                if (auto view = weak.lock()) view->alertView_clickedButtonAtIndex(shown, index);
            };
            alert->show();
        },
        [](const RvRequestCenter::Tip& tip) {
            RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip);
        });
}

void RvFastRegistView::alertView_clickedButtonAtIndex(UIAlertView&, int buttonIndex) {
    auto& views = RvViewsManager::defaultManager();
    if (buttonIndex == 1) {
        views.runBindingMobilePhoneViewWithAccount_andPassword_andOpenFromUserCenter(account, password, false);
    } else if (buttonIndex == 0) {
        views.beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(account, password, false, false);
    } else {
        return;
    }
    clearAllData();
}

bool RvFastRegistView::textFieldShouldReturn(UITextField& field) {
    field.resignFirstResponder();
    if (&field == accountTextField.lock().get())
        if (auto next = passwordTextField.lock()) next->becomeFirstResponder();
    return true;
}

void RvFastRegistView::textFieldDidEndEditing(UITextField& field) {
    if (auto secret = passwordTextField.lock(); secret.get() == &field) secret->secureTextEntry = true;
}

void RvFastRegistView::touchesBegan_withEvent() {
    if (auto field = accountTextField.lock()) field->resignFirstResponder();
    if (auto field = passwordTextField.lock()) field->resignFirstResponder();
}

void RvFastRegistView::clearAllData() {
    SetText(accountTextField, "");
    SetText(passwordTextField, "");
}

void RvFastRegistView::keyboardWillShow(const Notification& notification) {
    auto anchor = passwordTextField.lock();
    moveForKeyboard(notification, anchor.get());
}

void RvFastRegistView::keyboardWillHide(const Notification&) {
    resetCenter();
    restoreAfterKeyboard(interfaceOrientation());
}

}  // namespace zt
