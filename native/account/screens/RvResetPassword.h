#pragma once

#include <memory>
#include <string>

#include "native/account/screens/RvFormView.h"
#include "platform/ios/UIAlertView.h"

namespace zt {

// Second step of the password reset: the new password twice, sent with the
// code the service accepted in the first step; on success the saved account
// takes the new password and the login screen is shown filled in. Layout
// "RvResetPassword".
class RvResetPassword : public RvFormView {
public:
    static constexpr const char* LayoutName = "RvResetPassword";
    static void RegisterLayout();

    std::string veritifyCode;
    std::string account;
    std::weak_ptr<iOS::UITextField> resetPWTextField;
    std::weak_ptr<iOS::UITextField> ensureResetPWTextField;
    std::weak_ptr<iOS::UIButton> ensureButton;
    std::weak_ptr<iOS::UIButton> cancelButton;

    void awakeFromNib() override;
    void ensureButtonClick(iOS::UIControl& sender);
    void cancelButtonClick(iOS::UIControl& sender);
    void alertView_clickedButtonAtIndex(iOS::UIAlertView& alert, int buttonIndex);
    bool checkTextFieldIsRight();
    bool checkPasswordValidity(const std::string& password);
    void sendRequestForResetPassword();
    static void resavePasswordWithAccount_password(const std::string& account, const std::string& password);
    void clearAllData();
    void keyboardWillShow(const iOS::Notification& notification) override;
    void keyboardWillHide(const iOS::Notification& notification) override;
};

}  // namespace zt
