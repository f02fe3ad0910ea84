#include "native/account/screens/RvPhoneRegistView.h"

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/requests/RvEncrypt.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvInputRules.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/TextValues.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

using namespace iOS;

void RvPhoneRegistView::RegisterLayout() {
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvPhoneRegistView>(CGRectMake(0, 0, 320, 260));
        auto phone = nib.Make<UITextField>(CGRectMake(20, 20, 280, 40));
        auto code = nib.Make<UITextField>(CGRectMake(20, 70, 170, 40));
        auto getCode = nib.Make<UIButton>(CGRectMake(200, 70, 100, 40));
        auto password = nib.Make<UITextField>(CGRectMake(20, 120, 280, 40));
        auto box = nib.Make<UIButton>(CGRectMake(20, 170, 20, 20));
        auto rules = nib.Make<UIButton>(CGRectMake(45, 170, 200, 20));
        auto confirm = nib.Make<UIButton>(CGRectMake(20, 200, 280, 40));
        for (const std::shared_ptr<UIView>& child : std::vector<std::shared_ptr<UIView>>{phone, code, getCode, password, box, rules, confirm})
            view->addSubview(child);
        password->secureTextEntry = true;
        view->phoneNumField = phone;
        view->verificationcodeField = code;
        view->passwordTextField = password;
        view->getVerficationcodeBtn = getCode;
        view->comfirmButton = confirm;
        view->serviceRuleBtn = box;
        Connect(getCode, view.get(), &RvPhoneRegistView::getVerficodeBtnClicked);
        Connect(confirm, view.get(), &RvPhoneRegistView::comfirmBtnClicked);
        Connect(box, view.get(), &RvPhoneRegistView::serviceRuleBtnClick);
        Connect(rules, view.get(), &RvPhoneRegistView::rulerBtnClick);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

void RvPhoneRegistView::awakeFromNib() {
    resetCenter();
    ObserveKeyboard();
    auto phone = phoneNumField.lock();
    ObserveTextChanges(phone, [this] { textUpdated(); });
    for (const auto& weak : {phoneNumField, verificationcodeField, passwordTextField})
        if (auto field = weak.lock()) {
            field->returnKeyType = UIReturnKeyNext;
            field->clearButtonMode = UITextFieldViewModeWhileEditing;
        }
    for (const auto& weak : {phoneNumField, verificationcodeField})
        if (auto field = weak.lock()) field->keyboardType = UIKeyboardTypeNumberPad;
    countdown.setButton(getVerficationcodeBtn);
    countdown.addCountTimer();
    if (auto button = comfirmButton.lock()) StyleConfirmButton(*button);
    if (auto button = getVerficationcodeBtn.lock()) {
        StyleCodeButton(*button, Tip("rvsdk_obtain_validcode").value_or(""));
        button->setEnabled(false);
    }
    selected = true;
}

std::string RvPhoneRegistView::PhoneNumber() const { return RvInputRules::WithoutDashes(Text(phoneNumField)); }

void RvPhoneRegistView::textUpdated() {
    if (auto button = getVerficationcodeBtn.lock()) button->setEnabled(!Text(phoneNumField).empty() && !countdown.isRuning);
}

void RvPhoneRegistView::getVerficodeBtnClicked(UIControl&) {
    std::string phone = PhoneNumber();
    if (phone.empty()) return ShowFailure("rvsdk_input_phone");
    if (!RvInputRules::IsMobile(phone)) return ShowFailure("rvsdk_phone_invalid");
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    auto self = std::static_pointer_cast<RvPhoneRegistView>(shared_from_this());
    std::weak_ptr<RvPhoneRegistView> weak = self;
    RvRequestCenter::requestForSendMessageForUserRegWithPhoneNumber_andSuccess_andFailure(
        phone,
        [weak](const RvRequestCenter::Tip&) {
            RvTipsManager::defaultManager().dismissLoadinghud();
            if (auto screen = weak.lock()) screen->countdown.startCount();
        },
        [](const RvRequestCenter::Tip& tip) { RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip); });
}

bool RvPhoneRegistView::canRegist() {
    std::string phone = PhoneNumber();
    std::string code = Text(verificationcodeField);
    std::string password = Text(passwordTextField);
    const char* failure = nullptr;
    if (phone.empty())
        failure = "rvsdk_input_phone";
    else if (!RvInputRules::IsMobile(phone))
        failure = "rvsdk_phone_invalid";
    else if (code.empty())
        failure = "rvsdk_input_code";
    else if (TextValues::utf16Length(code) != 6)
        failure = "rvsdk_validcode_invalid";
    else if (password.empty())
        failure = "rvsdk_please_input_password";
    else if (!selected)
        failure = "rvsdk_please_read_and_agree_clause";
    if (failure) {
        ShowFailure(failure);
        return false;
    }
    return checkPasswordValidity(password);
}

bool RvPhoneRegistView::checkPasswordValidity(const std::string& password) {
    if (RvInputRules::IsSingleByteText(password)) return true;
    ShowFailure("rvsdk_password_rule_limit");
    return false;
}

void RvPhoneRegistView::comfirmBtnClicked(UIControl&) {
    if (canRegist()) sendRequstForUserRegWithPhone();
}

void RvPhoneRegistView::sendRequstForUserRegWithPhone() {
    std::string phone = PhoneNumber();
    std::string code = Text(verificationcodeField);
    std::string password = Text(passwordTextField);
    std::string gameId = UserDefaults::standard().stringForKey("gameId").value_or("");
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    std::weak_ptr<RvPhoneRegistView> weak = std::static_pointer_cast<RvPhoneRegistView>(shared_from_this());
    RvRequestCenter::requestForUserRegistWithPhoneNumber_andPassword_andIdCode_andRealName_andGameId_andUserMac_andValidate_andSuccess_andFailure(
        phone, RvEncrypt::encryptWithContent(password), "", "", gameId, RvIADDDeviceIdentifier::getUniqueIdentifier(), code,
        [weak, phone, password](const RvRequestCenter::Tip&) {
            RvTipsManager::defaultManager().dismissLoadinghud();
            RvViewsManager::defaultManager().beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(
                phone, password, false, false);
            if (auto screen = weak.lock()) screen->clearAllData();
        },
        [](const RvRequestCenter::Tip& tip) { RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip); });
}

void RvPhoneRegistView::clearAllData() {
    SetText(phoneNumField, "");
    SetText(verificationcodeField, "");
    countdown.endCount();
    if (auto button = getVerficationcodeBtn.lock()) button->setEnabled(true);
}

void RvPhoneRegistView::serviceRuleBtnClick(UIControl& sender) {
    selected = !selected;
    if (auto* button = dynamic_cast<UIButton*>(&sender))
        button->setBackgroundImage(selected ? "rvsdk_account_reg_cb_selected.png" : "rvsdk_account_check_bg.png",
                                   UIControlStateNormal);
}

void RvPhoneRegistView::rulerBtnClick(UIControl&) { RvViewsManager::defaultManager().runSerViceRuleView(); }

void RvPhoneRegistView::keyboardWillShow(const Notification& notification) {
    auto anchor = passwordTextField.lock();
    moveForKeyboard(notification, anchor.get());
}

void RvPhoneRegistView::keyboardWillHide(const Notification&) {
    resetCenter();
    restoreAfterKeyboard(interfaceOrientation());
}

}  // namespace zt
