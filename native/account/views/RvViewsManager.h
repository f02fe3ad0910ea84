#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/account/views/RvView.h"
#include "platform/ios/UIApplication.h"

namespace zt {

class RvLoginView;

// The manager of the native account screens: the account container over
// the game's view, the stack of account views shown on it, the signed-in
// flag and the two sign-in entries. Screens of later work (registration
// panel, password reset) are recorded by name in `shownScreens`.
class RvViewsManager {
public:
    static RvViewsManager& defaultManager();

    // Landscape right when "orientation" of ux_config.cfg reads non-zero.
    iOS::UIInterfaceOrientation interfaceOrientation() const;
    void setLoginStatus(bool loggedIn) { loginStatus_ = loggedIn; }
    bool loginStatus() const { return loginStatus_; }

    // The least form of the login entry: a new container on the key window's
    // root view (or on its own when there is none).
    void openAccountContainer();
    std::shared_ptr<RvLoginViewCtr> rootViewController() const { return container_; }

    void runLoginView();
    void runFastRegistWith_password(const std::optional<std::string>& account, const std::optional<std::string>& password);
    void runResetPassWord();
    void dismissView();
    void close(iOS::UIView* view);
    void moveViewCtrWithkeyboard(const iOS::CGPoint& point);

    void beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(const std::string& account,
                                                                              const std::string& password,
                                                                              bool fastLogin, bool switchAccount);
    void beginFastLogin();

    std::shared_ptr<RvLoginView> loginView() const { return loginView_; }
    const std::vector<std::shared_ptr<iOS::UIView>>& views() const { return views_; }
    const std::vector<std::string>& shownScreens() const { return shownScreens_; }
    // The account the reset screen took from the login screen.
    const std::string& resetAccount() const { return resetAccount_; }
    const iOS::CGRect& lastViewFrame() const { return lastViewFrame_; }

private:
    void Show(const std::shared_ptr<iOS::UIView>& view, const char* frameKey);

    std::shared_ptr<RvLoginViewCtr> container_;
    std::shared_ptr<RvLoginView> loginView_;
    std::vector<std::shared_ptr<iOS::UIView>> views_;
    std::vector<std::string> shownScreens_;
    std::string resetAccount_;
    iOS::CGRect lastViewFrame_;
    bool loginStatus_ = false;
};

}  // namespace zt
