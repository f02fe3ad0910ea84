#pragma once

#include <memory>
#include <string>

#include "native/account/screens/RvFormView.h"
#include "platform/ios/UIAlertView.h"

namespace zt {

// Turns the signed-in guest account into a formal one with an account name
// and password of the player's choice. Opened from the guest user centre,
// the login flow's binding offer or a guest's purchase; where it came from
// decides what cancelling does. Layout "RvbindAccountView".
class RvBindAccountView : public RvFormView {
public:
    static constexpr const char* LayoutName = "RvbindAccountView";
    static void RegisterLayout();

    bool selected = true;
    bool openFromUserCenter = false;
    bool openFromLoading = false;
    bool openFromPayment = false;
    bool isOpenFromUC() const { return openFromUserCenter; }
    bool isFromLoading() const { return openFromLoading; }
    bool isFromPayment() const { return openFromPayment; }
    void setOpenFromUserCenter(bool value) { openFromUserCenter = value; }
    void setOpenFromLoading(bool value) { openFromLoading = value; }
    void setOpenFromPayment(bool value) { openFromPayment = value; }

    std::weak_ptr<iOS::UITextField> accountTextField;
    std::weak_ptr<iOS::UITextField> passwordTextField;
    std::weak_ptr<iOS::UIButton> bindAccountBtn;
    std::weak_ptr<iOS::UIButton> cancelBtn;
    std::weak_ptr<iOS::UIButton> selectedBtn;

    void awakeFromNib() override;
    bool textFieldShouldReturn(iOS::UITextField& field);
    void textFieldDidEndEditing(iOS::UITextField& field);
    bool canRegist();
    bool checkAccountValidity(const std::string& account);
    bool checkPasswordValidity(const std::string& password);
    void bindAccountBtnClick(iOS::UIControl& sender);
    void sendRequestForBindAccount();
    void selectedBtnClick(iOS::UIControl& sender);
    void rulerBtnClick(iOS::UIControl& sender);
    void cancelBtnClick(iOS::UIControl& sender);
    void alertView_clickedButtonAtIndex(iOS::UIAlertView& alert, int buttonIndex);
    void clearAllDate();
    void keyboardWillShow(const iOS::Notification& notification) override;
    void keyboardWillHide(const iOS::Notification& notification) override;
};

}  // namespace zt
