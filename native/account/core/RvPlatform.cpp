#include "native/account/core/RvPlatform.h"

#include <any>

#include "native/account/core/RvSDK.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/views/RvAlertViewManager.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/TextValues.h"
#include "platform/engine/Debug.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/NotificationCenter.h"
#include "native/sdk/common/StartedState.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"

namespace zt {

namespace {

bool IsLandscape(long long orientation) { return orientation == 3 || orientation == 4; }

std::optional<std::string> InfoText(const std::map<std::string, std::any>& info, const char* key) {
    auto it = info.find(key);
    if (it == info.end()) return std::nullopt;
    if (auto text = std::any_cast<std::string>(&it->second)) return *text;
    if (auto text = std::any_cast<const char*>(&it->second)) return std::string(*text);
    return std::nullopt;
}

std::string Describe(const std::any& value) {
    if (auto text = std::any_cast<std::string>(&value)) return *text;
    if (auto text = std::any_cast<const char*>(&value)) return *text;
    return value.has_value() ? "<object>" : "(null)";
}

iOS::UIView* RootView() {
    auto window = iOS::UIApplication::sharedApplication().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    return root ? root->view().get() : nullptr;
}

}  // namespace

RvPlatform& RvPlatform::defaultPlatform() { return StartedState<RvPlatform>(); }

RvPlatform::~RvPlatform() = default;

void RvPlatform::Reset() {
    // The notification centre is reset with process state too (its tokens
    // are never reused), so the observations are simply made anew at the
    // next first use.
    startLogin_ = false;
    interfaceOrientation_ = 0;
    delegate_.reset();
    rvGameID_.clear();
    started_ = false;
    observers_.clear();
    viewsDelegate_.reset();
}

void RvPlatform::Start() {
    auto& center = iOS::NotificationCenter::defaultCenter();
    observers_.push_back(center.addObserver("GqLoginSucceesfullyNotification", nullptr, [](const iOS::Notification& note) {
        // Nothing here posts it; a poster attaches the account, password and token as texts.
        auto account = InfoText(note.userInfo, "account");
        auto password = InfoText(note.userInfo, "password");
        auto token = InfoText(note.userInfo, "token");
        std::optional<iOS::Value> infor;
        if (account && password && token) infor = iOS::Value{{"account", *account}, {"password", *password}, {"token", *token}};
        defaultPlatform().loginSuccessWithLoginInfor(infor);
    }));
    observers_.push_back(center.addObserver("GqOnLeaveLoginPlatformNotification", nullptr, [](const iOS::Notification&) {
        engine::Debug::Log("onLeaveLoginPlatform");
        auto& platform = defaultPlatform();
        platform.startLogin_ = false;
        if (auto delegate = platform.delegate(); delegate && delegate->onLeaveLoginPlatform) delegate->onLeaveLoginPlatform();
    }));
    observers_.push_back(center.addObserver("GqCloseCurrenttControllerNotification", nullptr, [](const iOS::Notification& note) {
        auto& platform = defaultPlatform();
        platform.startLogin_ = false;
        std::string shown;
        for (const auto& [key, value] : note.userInfo) shown += key + " = " + Describe(value) + "; ";
        engine::Debug::Log("closeCurrenttControllerNotification   " + (note.userInfo.empty() ? "(null)" : shown));
        if (note.userInfo.empty()) return;
        if (auto delegate = platform.delegate(); delegate && delegate->onLeaveLoginPlatformWithInfor)
            delegate->onLeaveLoginPlatformWithInfor(Describe(note.userInfo.rbegin()->second));
    }));
    observers_.push_back(center.addObserver("GqLoginCancelNotification", nullptr,
                                            [](const iOS::Notification&) { defaultPlatform().loginCancel(); }));
    iOS::UIApplication::sharedApplication().setStatusBarHidden(true);
    currentInterfaceOrientation();
    auto& views = RvViewsManager::defaultManager();
    viewsDelegate_ = std::make_shared<RvLoginManagerLoginInforDelegate>();
    viewsDelegate_->loginSuccessWithLoginInfor = [](const std::optional<iOS::Value>& infor) {
        defaultPlatform().loginSuccessWithLoginInfor(infor);
    };
    viewsDelegate_->loginFailWithLoginInfor = [](const std::optional<std::string>& message) {
        defaultPlatform().loginFailWithLoginInfor(message);
    };
    viewsDelegate_->switchAccountWithLoginInfor = [](const std::optional<iOS::Value>& infor) {
        defaultPlatform().switchAccountWithLoginInfor(infor);
    };
    views.setDelegate(viewsDelegate_);
    if (!views.rootViewController()) views.initRootVCAndLoginView();
}

std::optional<std::string> RvPlatform::LoginText(const std::optional<iOS::Value>& infor) {
    if (!infor || !infor->is_object()) return std::nullopt;
    auto text = [&](const char* key) {
        auto it = infor->find(key);
        return it != infor->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    return RvSDK::LoginSuccessText(text("account"), text("token"));
}

void RvPlatform::RvLogin(const std::string& argument) {
    if (startLogin_) return;
    dismissAlertViewWithComplete([argument] {
        auto& platform = defaultPlatform();
        platform.startLogin_ = true;
        platform.currentInterfaceOrientation();
        auto& users = RvUserManager::defaultManager();
        auto& views = RvViewsManager::defaultManager();
        auto last = users.autoLogin() ? users.lastLoginUser() : std::nullopt;
        if (last) {
            // A guest stays a guest: the request centre records the sign-in by this flag.
            views.beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(last->account, last->password,
                                                                                      !last->isFormalUser, false);
        } else {
            // With auto login on but no saved account there is nothing to sign in
            // with: the entrance screen, as without auto login.
            views.RvLogin(TextValues::integerValue(argument));
        }
    });
}

void RvPlatform::RvUserCenter() {
    if (startLogin_) return;
    dismissAlertViewWithComplete([] {
        auto& views = RvViewsManager::defaultManager();
        if (!views.loginStatus()) {
            runRvTextAlertWithTitle_andMessage("", "还未登录，请先登录");
            return;
        }
        defaultPlatform().currentInterfaceOrientation();
        views.runUserCenterView();
    });
}

void RvPlatform::runRvLogOut() {
    if (startLogin_) return;
    dismissAlertViewWithComplete([] {
        auto& platform = defaultPlatform();
        auto& views = RvViewsManager::defaultManager();
        engine::Debug::Log("login out  [RvViewManager defaultManager].loginStatus  :  " +
                           std::to_string(views.loginStatus() ? 1 : 0));
        auto delegate = platform.delegate();
        if (views.loginStatus()) {
            views.dismissUFOButton();
            RvUserManager::defaultManager().RvLoginOut(0);
            runRvTextAlertWithTitle_andMessage("退出登录提示", "你已经成功退出登录!");
            if (delegate && delegate->logoutSuccessfully) delegate->logoutSuccessfully();
        } else {
            if (delegate && delegate->notLoggedIn) delegate->notLoggedIn();
            runRvTextAlertWithTitle_andMessage("", "还未登录，请先登录");
        }
    });
}

void RvPlatform::currentInterfaceOrientation() {
    long long previous = interfaceOrientation_;
    interfaceOrientation_ = iOS::UIApplication::sharedApplication().statusBarOrientation();
    auto& views = RvViewsManager::defaultManager();
    views.setInterfaceOrientation(interfaceOrientation_);
    if (iOS::DeviceProfile::current().interfaceIdiom != 0) return;
    bool wasPortrait = previous == 1 || previous == 2;
    bool isPortrait = interfaceOrientation_ == 1 || interfaceOrientation_ == 2;
    if ((wasPortrait && IsLandscape(interfaceOrientation_)) || (IsLandscape(previous) && isPortrait))
        views.initRootVCAndLoginView();
}

void RvPlatform::loginSuccessWithLoginInfor(const std::optional<iOS::Value>& infor) {
    startLogin_ = false;
    dismissAlertViewWithComplete([infor] {
        auto delegate = defaultPlatform().delegate();
        if (delegate && delegate->loginSuccessfullyWithToken) delegate->loginSuccessfullyWithToken(LoginText(infor));
    });
}

void RvPlatform::loginFailWithLoginInfor(const std::optional<std::string>& message) {
    std::string text = RvSDK::LoginFailureText(message.value_or(""));
    startLogin_ = false;
    if (auto delegate = this->delegate(); delegate && delegate->loginFailWithToken) delegate->loginFailWithToken(text);
}

void RvPlatform::switchAccountWithLoginInfor(const std::optional<iOS::Value>& infor) {
    auto text = LoginText(infor);
    if (auto delegate = this->delegate(); delegate && delegate->switchAccountWithToken) delegate->switchAccountWithToken(text);
}

void RvPlatform::loginCancel() {
    if (auto delegate = this->delegate(); delegate && delegate->loginCancel) delegate->loginCancel();
}

void RvPlatform::runRvTextAlertWithTitle_andMessage(const std::string& title, const std::string& message) {
    RvAlertViewManager::defaultAlertManager().showAlertViewWith_message_rootView_type_showComplete_delay_dismissComplete(
        title, message, RootView(), 0, {}, 0.0, {});
}

void RvPlatform::runRvTextAlertWithTitle_andMessage_rootView_dismissComplete(const std::string& title,
                                                                            const std::string& message,
                                                                            std::function<void()> dismissComplete) {
    RvAlertViewManager::defaultAlertManager().showAlertViewWith_message_rootView_type_showComplete_delay_dismissComplete(
        title, message, RootView(), 1, {}, 1.0, std::move(dismissComplete));
}

void RvPlatform::dismissAlertViewWithComplete(std::function<void()> complete) {
    RvAlertViewManager::defaultAlertManager().dismissWithDismissComplete(std::move(complete));
}

unsigned RvNavigationController::supportedInterfaceOrientations() {
    return IsLandscape(RvPlatform::defaultPlatform().interfaceOrientation()) ? LandscapeMask : PortraitMask;
}

bool RvNavigationController::shouldAutorotateToInterfaceOrientation(long long orientation) {
    bool landscape = IsLandscape(RvPlatform::defaultPlatform().interfaceOrientation());
    return landscape ? IsLandscape(orientation) : (orientation == 1 || orientation == 2);
}

}  // namespace zt
