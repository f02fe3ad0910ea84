#pragma once

#include <memory>
#include <string>

#include "native/account/screens/RvCodeCountdown.h"
#include "native/account/screens/RvFormView.h"

namespace zt {

// The phone tab of the registration page: an 11-digit number, an SMS code
// (60-second countdown), a password and the terms box; registers the
// number as a formal account and then signs in with it. Layout
// "RvPhoneRegistView".
class RvPhoneRegistView : public RvFormView {
public:
    static constexpr const char* LayoutName = "RvPhoneRegistView";
    static void RegisterLayout();

    RvCodeCountdown countdown{true};
    bool selected = true;

    std::weak_ptr<iOS::UITextField> phoneNumField;
    std::weak_ptr<iOS::UITextField> verificationcodeField;
    std::weak_ptr<iOS::UITextField> passwordTextField;
    std::weak_ptr<iOS::UIButton> getVerficationcodeBtn;
    std::weak_ptr<iOS::UIButton> comfirmButton;
    std::weak_ptr<iOS::UIButton> serviceRuleBtn;

    void awakeFromNib() override;
    void getVerficodeBtnClicked(iOS::UIControl& sender);
    void comfirmBtnClicked(iOS::UIControl& sender);
    void serviceRuleBtnClick(iOS::UIControl& sender);
    void rulerBtnClick(iOS::UIControl& sender);
    void textUpdated();
    bool canRegist();
    bool checkPasswordValidity(const std::string& password);
    void sendRequstForUserRegWithPhone();
    void clearAllData();
    void keyboardWillShow(const iOS::Notification& notification) override;
    void keyboardWillHide(const iOS::Notification& notification) override;

private:
    std::string PhoneNumber() const;
};

}  // namespace zt
