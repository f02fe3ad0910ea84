#include "native/account/screens/RvModifyIdInfos.h"

#include "native/account/core/RvUserManager.h"
#include "native/account/requests/RvEncrypt.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvInputRules.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/TextValues.h"

namespace zt {

using namespace iOS;

void RvModifyIdInfos::RegisterLayout() {
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvModifyIdInfos>(CGRectMake(0, 0, 320, 300));
        auto label = nib.Make<UILabel>(CGRectMake(20, 10, 280, 30));
        auto name = nib.Make<UITextField>(CGRectMake(20, 50, 280, 40));
        auto idNumber = nib.Make<UITextField>(CGRectMake(20, 100, 280, 40));
        auto code = nib.Make<UITextField>(CGRectMake(20, 150, 170, 40));
        auto getCode = nib.Make<UIButton>(CGRectMake(200, 150, 100, 40));
        auto confirm = nib.Make<UIButton>(CGRectMake(20, 220, 135, 40));
        auto cancel = nib.Make<UIButton>(CGRectMake(165, 220, 135, 40));
        for (const std::shared_ptr<UIView>& child :
             std::vector<std::shared_ptr<UIView>>{label, name, idNumber, code, getCode, confirm, cancel})
            view->addSubview(child);
        view->accountLabel = label;
        view->nameTextField = name;
        view->idNumberTextField = idNumber;
        view->verityfyCodeTextField = code;
        view->getVerificationCodeButton = getCode;
        view->confirmBtn = confirm;
        view->cancelBtn = cancel;
        Connect(getCode, view.get(), &RvModifyIdInfos::getVerificationCode);
        Connect(confirm, view.get(), &RvModifyIdInfos::ensureBtnClick);
        Connect(cancel, view.get(), &RvModifyIdInfos::cancelBtnClick);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

void RvModifyIdInfos::awakeFromNib() {
    for (const auto& weak : {nameTextField, idNumberTextField, verityfyCodeTextField})
        if (auto field = weak.lock()) field->clearButtonMode = UITextFieldViewModeWhileEditing;
    if (auto field = verityfyCodeTextField.lock()) field->returnKeyType = UIReturnKeyDone;
    ObserveKeyboard();
    resetCenter();
    if (auto button = confirmBtn.lock()) StyleConfirmButton(*button);
    if (auto button = getVerificationCodeButton.lock()) StyleCodeButton(*button, Tip("rvsdk_obtain_validcode").value_or(""));
    countdown.setButton(getVerificationCodeButton);
    countdown.addCountTimer();
    if (auto label = accountLabel.lock()) label->text = RvUserManager::defaultManager().currentUser().account;
}

bool RvModifyIdInfos::checkTextFieldIsRight() {
    std::string name = Text(nameTextField);
    std::string idNumber = Text(idNumberTextField);
    std::string code = Text(verityfyCodeTextField);
    const char* failure = nullptr;
    if (name.empty() || idNumber.empty())
        failure = "rvsdk_please_input_name_and_idcard";
    else if (!RvInputRules::IsRealName(name))
        failure = "rvsdk_please_input_real_name";
    else if (!RvInputRules::IsIdentityCard(idNumber))
        failure = "rvsdk_please_input_valid_idcard";
    else if (code.empty())
        failure = "rvsdk_input_code";
    else if (TextValues::utf16Length(code) != 6)
        failure = "rvsdk_validcode_invalid";
    if (!failure) return true;
    ShowFailure(failure);
    return false;
}

void RvModifyIdInfos::getVerificationCode(UIControl&) {
    endEditing(true);
    sendRequestForGetVerificationCode();
}

void RvModifyIdInfos::sendRequestForGetVerificationCode() {
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    const auto& user = RvUserManager::defaultManager().currentUser();
    std::weak_ptr<RvModifyIdInfos> weak = std::static_pointer_cast<RvModifyIdInfos>(shared_from_this());
    RvRequestCenter::requestForSendMessageForModifyIdInfosWithPassportName_andPassword_andSuccess_andFailure(
        user.account, RvEncrypt::encryptWithContent(user.password),
        [weak](const RvRequestCenter::Tip&) {
            RvTipsManager::defaultManager().dismissLoadinghud();
            if (auto screen = weak.lock()) screen->setVerificationCodeBtnDisable();
        },
        [](const RvRequestCenter::Tip& tip) { ShowFailureText(tip); });
}

void RvModifyIdInfos::setVerificationCodeBtnDisable() {
    if (auto button = getVerificationCodeButton.lock()) button->setEnabled(false);
    countdown.startCount();
}

void RvModifyIdInfos::ensureBtnClick(UIControl&) {
    if (checkTextFieldIsRight()) sendRequestForModifyIdInfos();
}

void RvModifyIdInfos::sendRequestForModifyIdInfos() {
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    const auto& user = RvUserManager::defaultManager().currentUser();
    std::weak_ptr<RvModifyIdInfos> weak = std::static_pointer_cast<RvModifyIdInfos>(shared_from_this());
    RvRequestCenter::requestForModifyIdInfosWithPassportName_andPassword_andIdCode_andRealName_andMsgCode_andSuccess_andFailure(
        user.account, RvEncrypt::encryptWithContent(user.password), Text(idNumberTextField), Text(nameTextField),
        Text(verityfyCodeTextField),
        [weak](const RvRequestCenter::Tip& tip) {
            RvTipsManager::defaultManager().hideAfteShowSuccessWithTitle_andMessage_rootView_dismissComplete(
                std::nullopt, tip, nullptr, [weak] {
                    RvUserManager::defaultManager().setHasCertification(true);
                    if (auto screen = weak.lock()) {
                        screen->clearAllData();
                        screen->BackToUserCenter();
                    }
                });
        },
        [weak](const RvRequestCenter::Tip& tip) {
            RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage_rootView_dismissComplete(
                std::nullopt, tip, nullptr, [weak] {
                    if (auto screen = weak.lock()) screen->countdown.endCount();
                });
        });
}

void RvModifyIdInfos::cancelBtnClick(UIControl&) {
    clearAllData();
    BackToUserCenter();
}

void RvModifyIdInfos::BackToUserCenter() {
    auto& views = RvViewsManager::defaultManager();
    if (openFromFormalUserCenter)
        views.popToFormUserCenterView();
    else
        views.popToRandomUserCenterView();
}

void RvModifyIdInfos::clearAllData() {
    for (const auto& field : {nameTextField, idNumberTextField, verityfyCodeTextField}) SetText(field, "");
    countdown.endCount();
}

void RvModifyIdInfos::resavePasswordWithAccount_password(const std::string& account, const std::string& password) {
    RvUserManager::defaultManager().resetPasswordWithAccount_password(account, password);
}

void RvModifyIdInfos::keyboardWillShow(const Notification& notification) {
    auto anchor = verityfyCodeTextField.lock();
    moveForKeyboard(notification, anchor.get());
}

void RvModifyIdInfos::keyboardWillHide(const Notification&) {
    resetCenter();
    restoreAfterKeyboard(interfaceOrientation());
}

}  // namespace zt
