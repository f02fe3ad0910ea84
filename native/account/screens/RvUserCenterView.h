#pragma once

#include <memory>

#include "native/account/screens/RvFormView.h"
#include "platform/ios/UIAlertView.h"

namespace zt {

// The account menu of a signed-in player: bind a phone, bind the guest
// account, change the password, change the identity information, sign out
// and go back to the game. Two layouts: "RvUserCenterView" for a formal
// user, "RvRadomUserCenterView" for a guest (which adds account binding).
class RvUserCenterView : public RvFormView {
public:
    static constexpr const char* FormalLayoutName = "RvUserCenterView";
    static constexpr const char* GuestLayoutName = "RvRadomUserCenterView";
    static void RegisterLayouts();

    bool isFormalUC = false;
    void setIsFormalUC(bool formal) { isFormalUC = formal; }

    std::weak_ptr<iOS::UIButton> bindingMobilePhoneButton;
    std::weak_ptr<iOS::UIButton> bindAccountButton;  // guest layout only
    std::weak_ptr<iOS::UIButton> changePasswordButton;
    std::weak_ptr<iOS::UIButton> preventAddictionButton;
    std::weak_ptr<iOS::UIButton> logOutButton;
    std::weak_ptr<iOS::UIButton> backButton;

    void BindingMobilePhoneBtn(iOS::UIControl& sender);
    void bindAccountBtn(iOS::UIControl& sender);
    void changeThePasswordBtn(iOS::UIControl& sender);
    void preventAddictionBtn(iOS::UIControl& sender);
    void logOutBtn(iOS::UIControl& sender);
    void alertView_clickedButtonAtIndex(iOS::UIAlertView& alert, int buttonIndex);
    void backBtn(iOS::UIControl& sender);

private:
    // Steps 4 to 6 of the identity action, once the phone question is settled.
    static void CheckIdentityChanged(bool formalCentre);
    void CloseCentre();
};

}  // namespace zt
