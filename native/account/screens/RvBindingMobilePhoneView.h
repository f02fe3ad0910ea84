#pragma once

#include <memory>
#include <string>

#include "native/account/screens/RvCodeCountdown.h"
#include "native/account/screens/RvFormView.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UILabel.h"

namespace zt {

// Binds a mobile number to the current account by SMS code. Opened from the
// user centre (signed in: it returns to a fresh formal centre) or right
// after a quick registration (not yet signed in: it leaves and the new
// account signs in). Layout "RvBindingMobilePhoneView".
class RvBindingMobilePhoneView : public RvFormView {
public:
    static constexpr const char* LayoutName = "RvBindingMobilePhoneView";
    static void RegisterLayout();

    RvCodeCountdown countdown{true};
    std::shared_ptr<iOS::UILabel> gameAccountFIedl;
    std::weak_ptr<iOS::UITextField> phoneNumField;
    std::weak_ptr<iOS::UITextField> verificationcodeField;
    std::weak_ptr<iOS::UIButton> getVerficationcodeBtn;
    std::weak_ptr<iOS::UIButton> cancelButton;
    std::weak_ptr<iOS::UIButton> comfirmButton;

    void awakeFromNib() override;
    void getVerficodeBtnClicked(iOS::UIControl& sender);
    void comfirmBtnClicked(iOS::UIControl& sender);
    void cancelBtnClicked(iOS::UIControl& sender);
    void alertView_clickedButtonAtIndex(iOS::UIAlertView& alert, int buttonIndex);
    bool textFieldShouldReturn(iOS::UITextField& field);
    void textUpdated();
    void setVerificationCodeBtnDisable();
    void clearAllData();
    // A failure tip; the generic error text becomes the code-request failure.
    static void runRvTextAlertWithTitle_andMessage(const std::optional<std::string>& title,
                                                   const std::optional<std::string>& message);
    void keyboardWillShow(const iOS::Notification& notification) override;
    void keyboardWillHide(const iOS::Notification& notification) override;

private:
    void Leave();
};

}  // namespace zt
