#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ios/JSONSerialization.h"

namespace zt {

struct RvLoginManagerLoginInforDelegate;

// The receiver of the login events (the SDK object). Every slot is
// optional; an empty one is skipped.
struct RvPlatformDelegate {
    std::function<void(const std::optional<std::string>& text)> loginSuccessfullyWithToken;
    std::function<void(const std::optional<std::string>& text)> loginFailWithToken;
    std::function<void(const std::optional<std::string>& text)> switchAccountWithToken;
    std::function<void()> loginCancel;
    std::function<void()> onLeaveLoginPlatform;
    std::function<void(const std::string& infor)> onLeaveLoginPlatformWithInfor;
    std::function<void()> logoutSuccessfully;
    std::function<void()> notLoggedIn;
};

// The login state of the account SDK: decides between auto login with the
// last saved account and the entrance screen, keeps the login-in-progress
// guard (while set, login, logout and user-centre requests are dropped),
// turns the views manager's outcomes into the texts the game parses and
// shows the short alerts of these flows. Main thread only.
class RvPlatform {
public:
    static RvPlatform& defaultPlatform();

    void initWithGameID(const std::string& gameId) { rvGameID_ = gameId; }
    void RvLogin(const std::string& argument);
    void RvUserCenter();
    void runRvLogOut();
    void exitLogin() { startLogin_ = false; }
    void currentInterfaceOrientation();

    // Outcomes of the views manager.
    void loginSuccessWithLoginInfor(const std::optional<iOS::Value>& infor);
    void loginFailWithLoginInfor(const std::optional<std::string>& message);
    void switchAccountWithLoginInfor(const std::optional<iOS::Value>& infor);
    void loginCancel();

    // The banner alert (type 0) and the centred one (type 1, 1 s), and the
    // dismissal of the one shown.
    static void runRvTextAlertWithTitle_andMessage(const std::string& title, const std::string& message);
    static void runRvTextAlertWithTitle_andMessage_rootView_dismissComplete(const std::string& title,
                                                                           const std::string& message,
                                                                           std::function<void()> dismissComplete);
    static void dismissAlertViewWithComplete(std::function<void()> complete);

    // The text of a sign-in: null without an information dictionary.
    static std::optional<std::string> LoginText(const std::optional<iOS::Value>& infor);

    bool startLogin() const { return startLogin_; }
    long long interfaceOrientation() const { return interfaceOrientation_; }
    const std::string& rvGameID() const { return rvGameID_; }
    void setDelegate(std::weak_ptr<RvPlatformDelegate> delegate) { delegate_ = std::move(delegate); }

    RvPlatform() = default;
    ~RvPlatform();
    RvPlatform(const RvPlatform&) = delete;
    RvPlatform& operator=(const RvPlatform&) = delete;
    void Reset();

private:
    template <class T>
    friend T& StartedState();
    void Start();
    std::shared_ptr<RvPlatformDelegate> delegate() const { return delegate_.lock(); }

    bool startLogin_ = false;
    long long interfaceOrientation_ = 0;
    std::weak_ptr<RvPlatformDelegate> delegate_;
    std::string rvGameID_;
    bool started_ = false;
    std::vector<int> observers_;
    std::shared_ptr<RvLoginManagerLoginInforDelegate> viewsDelegate_;
};

// The orientation rule of the account screens' navigation: landscape while
// the platform is landscape, else portrait.
class RvNavigationController {
public:
    static constexpr unsigned LandscapeMask = 24;
    static constexpr unsigned PortraitMask = 2;
    static unsigned supportedInterfaceOrientations();
    static bool shouldAutorotateToInterfaceOrientation(long long orientation);
    static bool shouldAutorotate() { return true; }
    static bool disablesAutomaticKeyboardDismissal() { return false; }
};

}  // namespace zt
