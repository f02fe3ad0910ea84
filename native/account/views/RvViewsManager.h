#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/account/views/HbAlertView.h"
#include "native/account/views/RvLoginViewCtr.h"
#include "native/account/views/RvView.h"
#include "native/account/views/UFOButton.h"
#include "platform/ios/JSONSerialization.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIViewController.h"

namespace zt {

class RvLoginView;
class RvEntranceView;
class RvRegistBg;
class RvResetPasswordView;
class RvResetPassword;
class RvAlterPassword;
class RvBindAccountView;
class RvUserCenterView;
class RvModifyIdInfos;
class RvBindingMobilePhoneView;
class RvServiceRuleView;
class RvCertificationViewController;
class HbNoticeView;

// The receiver of how a login ended (the login-state object). Each slot is optional.
struct RvLoginManagerLoginInforDelegate {
    std::function<void(const std::optional<iOS::Value>& infor)> loginSuccessWithLoginInfor;
    std::function<void(const std::optional<std::string>& message)> loginFailWithLoginInfor;
    std::function<void(const std::optional<iOS::Value>& infor)> switchAccountWithLoginInfor;
};

// The navigator of the account screens. It owns the one container, loads
// each screen from its layout when it is not alive, sizes it from the frame
// files, keeps the back stack, runs the two logins with their tips, offers
// binding to a guest, floats the account button, offers certification and
// the notice after a login, and tells its delegate how a login ended
// (through the notices "loginSuccessCallBack", "loginFailureCallBack" with
// the failure text, and "switchAccountCallBack").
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

    // A new container framed by "rootViewController_frame" and centred,
    // replacing the one held (which stays wherever it is shown).
    void initRootVCAndLoginView();
    // The first step of the entries that make a container: built when there
    // is none, then put on (and to the front of) the key window's root view.
    void openAccountContainer();
    void clearViews();
    std::shared_ptr<RvLoginViewCtr> rootViewController() const { return container_; }
    // The key window's root controller, then what it presents, repeatedly.
    static std::shared_ptr<iOS::UIViewController> appRootViewController();

    // Opening screens.
    void RvLogin(long long unused);
    void runEntranceView();
    void runLoginView();
    void runFastRegistWith_password(const std::optional<std::string>& account, const std::optional<std::string>& password);
    void runResetPassWord();
    void runResetPasswordViewWithAccount_veritifyCode(const std::string& account, const std::string& code);
    void runAlterPasswordView();
    void runBindAccountView_AndIsFromLoading_andIsPayment(bool fromUserCenter, bool fromLoading, bool fromPayment);
    void runUserCenterView();
    void runModifyIdInfosWithUserCenterType(unsigned long type);
    void runBindingMobilePhoneViewWithAccount_andPassword_andOpenFromUserCenter(const std::optional<std::string>& account,
                                                                                const std::optional<std::string>& password,
                                                                                bool fromUserCenter);
    void runSerViceRuleView();

    // Leaving screens.
    void dismissView();
    void popTheTopView();
    void popToFormUserCenterView() { PopToUserCenter(true); }
    void popToRandomUserCenterView() { PopToUserCenter(false); }
    void close(iOS::UIView* view);
    void closeViews();

    // Login.
    void beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(const std::string& account,
                                                                              const std::string& password,
                                                                              bool fastLogin, bool switchAccount);
    void beginFastLogin();
    // The guest alert's answer: 0 opens the guest binding, any other reports the login.
    void HbAlertView_clickedButtonAtIndex(HbAlertView& alert, int buttonIndex);

    // After login.
    void runUFOButton();
    void dismissUFOButton();
    void UFOButtonClickDelegate_andUFOBtn(long long index, UFOButton& button);
    void runBBSView();
    void runCertificationViewControllerWithIsLogined(bool isLogined);
    void dismissViewControllerCompleteWith(RvCertificationViewController& controller);
    void runNoticeView();
    // The notice's rectangle for the main screen.
    static iOS::CGRect NoticeFrame();
    void moveViewCtrWithkeyboard(const iOS::CGPoint& point);

    // "account", "password" and "token" of the user manager; null when one is missing.
    static std::optional<iOS::Value> LoginInformation(bool lowercaseAccount = false);
    // "yyyyMMddHHmmssSSS" in local time, both ways; nothing for other text.
    static std::string stringFromDate(double secondsSince1970);
    static std::optional<double> dateFromString(const std::string& text);

    std::shared_ptr<RvLoginView> loginView() const { return loginView_.lock(); }
    std::shared_ptr<RvEntranceView> entranceView() const { return entranceView_.lock(); }
    std::shared_ptr<RvUserCenterView> userCenter() const { return userCenter_.lock(); }
    const std::vector<std::shared_ptr<iOS::UIView>>& views() const { return views_; }
    std::shared_ptr<UFOButton> ufoBtn() const { return ufoBtn_.lock(); }
    // The guest alert of the last login (its backdrop), shown or not.
    std::shared_ptr<HbAlertView> alert() const { return alert_; }
    std::shared_ptr<HbNoticeView> noticeView() const { return noticeView_.lock(); }
    bool ufoBtnIsOpen() const { return ufoBtnIsOpen_; }
    bool userCenterIsOpen() const { return userCenterIsOpen_; }
    void setUserCenterIsOpen(bool open) { userCenterIsOpen_ = open; }
    // Drops the top entry of the back stack; what the container shows stays.
    void removeLastView() {
        if (!views_.empty()) views_.pop_back();
    }

    void Reset();

private:
    template <class T>
    friend T& StartedState();
    void Start();
    // Loads the screen when `field` holds none, sizes it and the container
    // from `frameKey`, lets `set` set its fields, and shows it.
    template <class Screen>
    std::shared_ptr<Screen> Open(std::weak_ptr<Screen>& field, const char* layout, const char* frameKey,
                                 const std::function<void(Screen&)>& set = {},
                                 const std::function<void(Screen&)>& beforeSizing = {});
    void Show(const std::shared_ptr<iOS::UIView>& view);
    void PopToUserCenter(bool formal);
    void MakeAlert();
    // Success of a sign-in: the tip, the container gone, then the report (or the guest alert).
    void SignedIn(const std::optional<std::string>& tip, bool fastLogin, bool switchAccount);
    void HideUFOButton(UFOButton& button);
    std::shared_ptr<RvLoginManagerLoginInforDelegate> delegate() const { return delegate_.lock(); }

    std::shared_ptr<RvLoginViewCtr> container_;
    std::vector<std::shared_ptr<iOS::UIView>> views_;
    std::weak_ptr<RvLoginManagerLoginInforDelegate> delegate_;
    std::weak_ptr<RvLoginView> loginView_;
    std::weak_ptr<RvEntranceView> entranceView_;
    std::weak_ptr<RvRegistBg> fastRegistView_;
    std::weak_ptr<RvResetPasswordView> resetPasswordView_;
    std::weak_ptr<RvResetPassword> resetPassword_;
    std::weak_ptr<RvModifyIdInfos> modifyIdInfos_;
    std::weak_ptr<RvBindingMobilePhoneView> bindingMobilePhoneView_;
    std::weak_ptr<RvServiceRuleView> serviceRuleView_;
    std::weak_ptr<RvBindAccountView> bindAccountView_;
    std::weak_ptr<RvAlterPassword> alterPasswordView_;
    std::weak_ptr<RvUserCenterView> userCenter_;
    std::weak_ptr<UFOButton> ufoBtn_;
    std::weak_ptr<HbNoticeView> noticeView_;
    std::shared_ptr<HbAlertView> alert_;
    long long storedOrientation_ = 0;
    bool loginStatus_ = false;
    bool ufoBtnIsOpen_ = false;
    bool userCenterIsOpen_ = false;
    bool started_ = false;
};

}  // namespace zt
