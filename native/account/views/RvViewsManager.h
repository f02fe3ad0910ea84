#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/account/views/RvLoginViewCtr.h"
#include "native/account/views/RvView.h"
#include "platform/ios/JSONSerialization.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIViewController.h"

namespace zt {

class RvLoginView;

// The receiver of how a login ended (the login-state object). Each slot is optional.
struct RvLoginManagerLoginInforDelegate {
    std::function<void(const std::optional<iOS::Value>& infor)> loginSuccessWithLoginInfor;
    std::function<void(const std::optional<std::string>& message)> loginFailWithLoginInfor;
    std::function<void(const std::optional<iOS::Value>& infor)> switchAccountWithLoginInfor;
};

// The manager of the native account screens: the account container over
// the game's view, the stack of account views shown on it, the signed-in
// flag, the two sign-in entries and the three sign-in notices
// ("loginSuccessCallBack", "loginFailureCallBack" with the failure text,
// "switchAccountCallBack") that it turns into its delegate's outcomes.
// Screens of later work (entrance, registration, reset, user centre, guest
// binding, certification, the floating button, the guest-binding alert) are
// recorded by name in `shownScreens`.
class RvViewsManager {
public:
    static RvViewsManager& defaultManager();

    // 4 (landscape) when "orientation" of ux_config.cfg reads non-zero, else 1.
    iOS::UIInterfaceOrientation interfaceOrientation() const;
    void setInterfaceOrientation(long long orientation) { storedOrientation_ = orientation; }
    long long storedInterfaceOrientation() const { return storedOrientation_; }
    void setLoginStatus(bool loggedIn) { loginStatus_ = loggedIn; }
    bool loginStatus() const { return loginStatus_; }
    void setDelegate(std::weak_ptr<RvLoginManagerLoginInforDelegate> delegate) { delegate_ = std::move(delegate); }

    // A new container framed by "rootViewController_frame", replacing the
    // one held (which stays wherever it is shown).
    void initRootVCAndLoginView();
    // The opening step of the entries that make a container: built when
    // there is none, then put on (and to the front of) the key window's root view.
    void openAccountContainer();
    void clearViews();
    std::shared_ptr<RvLoginViewCtr> rootViewController() const { return container_; }

    // The login entry without auto login: a container, then the entrance screen.
    void RvLogin(long long unused);
    void runEntranceView();
    void runLoginView();
    void runFastRegistWith_password(const std::optional<std::string>& account, const std::optional<std::string>& password);
    void runResetPassWord();
    void runUserCenterView();
    void runBindAccountView_AndIsFromLoading_andIsPayment(bool fromUserCenter, bool fromLoading, bool fromPayment);
    void runCertificationViewControllerWithIsLogined(bool isLogined);
    void runUFOButton();
    void dismissUFOButton();
    void dismissView();
    void close(iOS::UIView* view);
    void moveViewCtrWithkeyboard(const iOS::CGPoint& point);

    void beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(const std::string& account,
                                                                              const std::string& password,
                                                                              bool fastLogin, bool switchAccount);
    void beginFastLogin();
    // The guest-binding alert's answer: 0 opens the guest binding, any other reports the login.
    void HbAlertView_clickedButtonAtIndex(int buttonIndex);

    // "account", "password" and "token" of the user manager; null when the
    // account or the token is missing.
    static std::optional<iOS::Value> LoginInformation();
    // The key window's root controller, then what it presents, repeatedly.
    static std::shared_ptr<iOS::UIViewController> appRootViewController();

    std::shared_ptr<RvLoginView> loginView() const { return loginView_; }
    const std::vector<std::shared_ptr<iOS::UIView>>& views() const { return views_; }
    const std::vector<std::string>& shownScreens() const { return shownScreens_; }
    bool ufoBtnIsOpen() const { return ufoBtnIsOpen_; }
    bool userCenterIsOpen() const { return userCenterIsOpen_; }
    // The account the reset screen took from the login screen.
    const std::string& resetAccount() const { return resetAccount_; }
    const iOS::CGRect& lastViewFrame() const { return lastViewFrame_; }

    void Reset();

private:
    template <class T>
    friend T& StartedState();
    void Start();
    void Show(const std::shared_ptr<iOS::UIView>& view, const char* frameKey);
    void Record(std::string screen) { shownScreens_.push_back(std::move(screen)); }
    // Success of a sign-in: the tip, the container gone, then the report (or the guest alert).
    void SignedIn(const std::optional<std::string>& tip, bool fastLogin, bool switchAccount);
    std::shared_ptr<RvLoginManagerLoginInforDelegate> delegate() const { return delegate_.lock(); }

    std::shared_ptr<RvLoginViewCtr> container_;
    std::shared_ptr<RvLoginView> loginView_;
    std::vector<std::shared_ptr<iOS::UIView>> views_;
    std::vector<std::string> shownScreens_;
    std::weak_ptr<RvLoginManagerLoginInforDelegate> delegate_;
    std::string resetAccount_;
    iOS::CGRect lastViewFrame_;
    long long storedOrientation_ = 0;
    bool loginStatus_ = false;
    bool ufoBtnIsOpen_ = false;
    bool userCenterIsOpen_ = false;
    bool started_ = false;
};

}  // namespace zt
