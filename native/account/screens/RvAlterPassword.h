#pragma once

#include <memory>
#include <string>

#include "native/account/screens/RvFormView.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UILabel.h"

namespace zt {

// A signed-in formal user changes the password by giving the old one; on
// success the saved account takes the new password and a fresh formal user
// centre is shown. Layout "RvAlterPasswordView".
class RvAlterPassword : public RvFormView {
public:
    static constexpr const char* LayoutName = "RvAlterPasswordView";
    static void RegisterLayout();

    std::weak_ptr<iOS::UILabel> accountLabel;
    std::weak_ptr<iOS::UITextField> oldPasswordTextField;
    std::weak_ptr<iOS::UITextField> resetPasswordTextField;
    std::weak_ptr<iOS::UITextField> ensurePasswordTextField;
    std::weak_ptr<iOS::UIButton> confirmBtn;
    std::weak_ptr<iOS::UIButton> cancelBtn;

    void awakeFromNib() override;
    void ensureBtnClick(iOS::UIControl& sender);
    void cancelBtnClick(iOS::UIControl& sender);
    void alertView_clickedButtonAtIndex(iOS::UIAlertView& alert, int buttonIndex);
    bool checkTextFieldIsRight();
    bool checkPasswordValidity(const std::string& password);
    void sendRequestForAlterPassword();
    static void resavePasswordWithAccount_password(const std::string& account, const std::string& password);
    void clearAllData();
    void keyboardWillShow(const iOS::Notification& notification) override;
    void keyboardWillHide(const iOS::Notification& notification) override;
};

}  // namespace zt
