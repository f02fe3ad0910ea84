#pragma once

#include <functional>
#include <memory>
#include <string>

#include "native/account/screens/RvCodeCountdown.h"
#include "native/account/screens/RvFormView.h"

namespace zt {

// First step of the password reset for an account with a bound phone: the
// account (filled in by the views manager, not editable), a code sent by SMS
// and checked by the account service, then the second step. Layout
// "RvResetPasswordView".
class RvResetPasswordView : public RvFormView {
public:
    static constexpr const char* LayoutName = "RvResetPasswordView";
    // Sent as the phone number of the code request: the screen has no phone
    // field, the service sends the code to the account's bound phone.
    static constexpr const char* FixedPhoneNumber = "13800000000";
    static void RegisterLayout();

    RvCodeCountdown countdown{false};
    std::weak_ptr<iOS::UITextField> accountTextField;
    std::weak_ptr<iOS::UITextField> verityfyCodeTextField;
    std::weak_ptr<iOS::UIButton> getVerificationCodeButton;
    std::weak_ptr<iOS::UIButton> ensureButton;
    std::weak_ptr<iOS::UIButton> cancelButton;

    void awakeFromNib() override;
    void getVerificationCode(iOS::UIControl& sender);
    void ensureButtonClick(iOS::UIControl& sender);
    void cancelButtonClick(iOS::UIControl& sender);
    void textUpdated();
    // The account rule on the account field (the name is the original's).
    bool checkPasswordValidity();
    bool canGotoResetPassword();
    void sendRequestForGetVerificationCode();
    void sendRequestForChectMsgCodeSuccess_andFailure(std::function<void()> success, std::function<void()> failure);
    void setVerificationCodeBtnDisable();
    void clearAllData();
    void keyboardWillShow(const iOS::Notification& notification) override;
    void keyboardWillHide(const iOS::Notification& notification) override;
};

}  // namespace zt
