#pragma once

#include <memory>

#include "native/account/views/RvView.h"
#include "platform/ios/UIButton.h"

namespace zt {

// The first panel of the login flow: the account button opens the login
// screen, the guest button signs in as a guest, and the close button, kept
// only while "showCloseButton" of ux_config.cfg reads as true, ends the
// login flow as the login screen's close button does. Layout "RvEntranceView".
class RvEntranceView : public RvView {
public:
    static constexpr const char* LayoutName = "RvEntranceView";
    static void RegisterLayout();

    std::weak_ptr<iOS::UIButton> accountBtn;
    std::weak_ptr<iOS::UIButton> fastLoginBtn;
    std::weak_ptr<iOS::UIButton> closeBtn;

    void awakeFromNib() override;
    void guestBtnClick(iOS::UIControl& sender);
    void userBtnClick(iOS::UIControl& sender);
    void closeBtnClick(iOS::UIControl& sender);
};

}  // namespace zt
