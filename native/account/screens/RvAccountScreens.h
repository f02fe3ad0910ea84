#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "native/account/screens/RvAlterPassword.h"
#include "native/account/screens/RvBindAccountView.h"
#include "native/account/screens/RvBindingMobilePhoneView.h"
#include "native/account/screens/RvCertificationView.h"
#include "native/account/screens/RvModifyIdInfos.h"
#include "native/account/screens/RvPhoneRegistView.h"
#include "native/account/screens/RvResetPassword.h"
#include "native/account/screens/RvResetPasswordView.h"
#include "native/account/screens/RvUserCenterView.h"
#include "native/account/views/RvView.h"
#include "platform/ios/UIButton.h"
#include "platform/ios/UITextField.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWebView.h"

namespace zt {

// The entrance: the account button opens the login screen, the guest button
// signs in as a guest, the close button (shown when "showCloseButton" of
// ux_config.cfg is on) ends the login flow.
class RvEntranceView : public RvView {
public:
    static constexpr const char* LayoutName = "RvEntranceView";
    std::weak_ptr<iOS::UIButton> accountBtn;
    std::weak_ptr<iOS::UIButton> fastLoginBtn;
    std::weak_ptr<iOS::UIButton> closeBtn;

    void awakeFromNib() override;
    void accountBtnClick(iOS::UIControl& sender);
    void fastLoginBtnClick(iOS::UIControl& sender);
    void closeBtnClick(iOS::UIControl& sender);
};

// Least forms of the screens the views manager opens: their layouts, the
// fields it sets and the back buttons that take the way back through it.
class RvRegistBg : public RvView {
public:
    std::weak_ptr<iOS::UIButton> backBtn;
};

// The host of the certification screen, presented by the views manager.
// Closing or completing dismisses it and tells the delegate.
class RvCertificationViewController : public iOS::UIViewController {
public:
    std::function<void(RvCertificationViewController&)> dismissViewControllerCompleteWith;
    bool isLogined = false;
    std::weak_ptr<RvCertificationView> certificationView;

    void viewDidLoad() override;
    void closeBtnClickCallBack();
    void certificationComplete();
};

// The forum page: opens the address of "center.forum.url" (http or https only).
class RvBBSView : public iOS::UIViewController {
public:
    std::shared_ptr<iOS::UIWebView> webView;
    void viewDidLoad() override;
};

// The game's notice for a game id, centred on the screen at the given size.
class HbNoticeView : public iOS::UIView {
public:
    static std::shared_ptr<HbNoticeView> initWithFrame_andInitWithGameId(const iOS::CGRect& frame,
                                                                         const std::optional<std::string>& gameId);
    std::optional<std::string> gameId;
    void show();
};

struct RvAccountScreens {
    // Registers the layouts of the screens above (and the terms page) unless
    // one is registered under the name.
    static void RegisterLayouts();
};

}  // namespace zt
