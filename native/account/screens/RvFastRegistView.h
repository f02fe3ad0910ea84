#pragma once

#include <memory>
#include <string>

#include "native/account/screens/RvFormView.h"
#include "platform/ios/UIImageView.h"

namespace zt::iOS {
class UIAlertView;
}

namespace zt {

// The account tab of the registration panel: an account name and a password
// of the player's choosing and the terms box (ticked at first). The checks
// run in order with one tip each (an unticked box shows its tip and lets the
// later checks add theirs); a registered account is saved by the request
// centre as the current formal account, and an alert offers to bind a phone
// (button 1) or to sign in at once (button 0); either empties the fields.
// Layout "RvFastRegistView".
class RvFastRegistView : public RvFormView {
public:
    static constexpr const char* LayoutName = "RvFastRegistView";
    static void RegisterLayout();

    bool selected = false;
    std::weak_ptr<iOS::UIImageView> serviceRuleChoseImage;
    std::weak_ptr<iOS::UITextField> accountTextField;
    std::weak_ptr<iOS::UITextField> passwordTextField;
    std::weak_ptr<iOS::UIButton> ensureRegistBtn;
    std::string account;
    std::string password;
    std::weak_ptr<iOS::UIButton> registBtn;

    void awakeFromNib() override;
    void registBtnClick(iOS::UIControl& sender);
    void serviceRuleBtnClick(iOS::UIControl& sender);
    void readAndagreeRuleBtnClick(iOS::UIControl& sender);
    bool canRegist();
    bool checkAccountValidity(const std::string& text);
    bool checkPasswordValidity(const std::string& text);
    static bool validateMobile(const std::string& text);
    void sendRequestForRegistAccount();
    void alertView_clickedButtonAtIndex(iOS::UIAlertView& alert, int buttonIndex);
    bool textFieldShouldReturn(iOS::UITextField& field);
    void textFieldDidEndEditing(iOS::UITextField& field);
    void touchesBegan_withEvent();
    void clearAllData();
    void resetTextField();
    void resetBtn();
    void keyboardWillShow(const iOS::Notification& notification) override;
    void keyboardWillHide(const iOS::Notification& notification) override;
};

}  // namespace zt
