/*
 * Opens the account screens inside one container, keeps the order for going back, and takes a
 * login from request to game callback. views_ owns the opened screens while the screen fields are
 * weak, so a screen still alive is reused and others are loaded; container_ must exist before a
 * screen is shown. A login prepares the alert, shows the loading tip and sends the request.
 * SignedIn then closes the screens and, once the success tip has gone, either asks a guest to bind
 * or posts a notification that an observer from Start turns into a delegate call.
 */
#include "native/account/views/RvViewsManager.h"

#include <algorithm>
#include <any>
#include <ctime>
#include <map>

#include <fmt/format.h>

#include "native/account/core/RvConfigManager.h"
#include "native/account/core/RvPlatform.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvAccountScreens.h"
#include "native/account/screens/RvLoginView.h"
#include "native/account/views/HbFont.h"
#include "native/account/views/RvServiceRuleView.h"
#include "native/account/views/RvTipsHelper.h"
#include "native/account/views/RvTipsManager.h"
#include "native/sdk/common/StartedState.h"
#include "native/sdk/common/TextValues.h"
#include "platform/engine/Debug.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/NotificationCenter.h"
#include "platform/ios/UIWindow.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

using namespace iOS;

namespace {

std::optional<std::string> ObjectText(const Notification& note) {
    auto it = note.userInfo.find("object");
    if (it == note.userInfo.end()) return std::nullopt;
    // The pointer form of any_cast gives null for another type instead of throwing, so a note with
    // a foreign object reads as having no text.
    if (auto text = std::any_cast<std::string>(&it->second)) return *text;
    return std::nullopt;
}

// A null message leaves the key out, and ObjectText reads that back as null. An empty message is
// still sent as an empty text.
void PostFailure(const std::optional<std::string>& message) {
    std::map<std::string, std::any> info;
    if (message) info["object"] = *message;
    NotificationCenter::defaultCenter().post("loginFailureCallBack", nullptr, info);
}

}  // namespace

RvViewsManager& RvViewsManager::defaultManager() { return StartedState<RvViewsManager>(); }

void RvViewsManager::Reset() {
    // Observations go with the notification centre's own reset.
    *this = RvViewsManager();
}

// The observers ask for the manager and its delegate when a note arrives, so a delegate set later
// is found, and a callback that is not set is skipped.
void RvViewsManager::Start() {
    engine::Debug::Log("Init ViewManager");
    HbFont::Install();
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver("loginSuccessCallBack", nullptr, [](const Notification&) {
        if (auto delegate = defaultManager().delegate(); delegate && delegate->loginSuccessWithLoginInfor)
            delegate->loginSuccessWithLoginInfor(LoginInformation());
    });
    center.addObserver("loginFailureCallBack", nullptr, [](const Notification& note) {
        // The text is taken out of the note before the call is put off to the main queue. The
        // delegate is looked up only when that call runs.
        MainQueue::async([message = ObjectText(note)] {
            if (auto delegate = defaultManager().delegate(); delegate && delegate->loginFailWithLoginInfor)
                delegate->loginFailWithLoginInfor(message);
        });
    });
    center.addObserver("switchAccountCallBack", nullptr, [](const Notification&) {
        if (auto delegate = defaultManager().delegate(); delegate && delegate->switchAccountWithLoginInfor)
            delegate->switchAccountWithLoginInfor(LoginInformation());
    });
}

// A missing or zero setting means portrait; other numbers mean landscape left.
UIInterfaceOrientation RvViewsManager::interfaceOrientation() const {
    auto value = RvConfigManager::defaultManager().UxSDKGetConfigWithKey("orientation");
    return value && TextValues::integerValue(*value) != 0 ? UIInterfaceOrientationLandscapeLeft
                                                          : UIInterfaceOrientationPortrait;
}

// Null means that nobody is signed in: the account is empty or there is no token. The lowercase
// form of the account is used only for the answer to the bind alert.
std::optional<Value> RvViewsManager::LoginInformation(bool lowercaseAccount) {
    auto& users = RvUserManager::defaultManager();
    const auto& user = users.currentUser();
    // The password goes to the login state in the clear; it is never logged.
    if (user.account.empty() || !users.token()) return std::nullopt;
    return Value{{"account", lowercaseAccount ? TextValues::lowercaseString(user.account) : user.account},
                 {"password", user.password},
                 {"token", *users.token()}};
}

std::string RvViewsManager::stringFromDate(double seconds) { return RvRequestCenter::stringFromDate(seconds); }

std::optional<double> RvViewsManager::dateFromString(const std::string& text) {
    // The digit check comes first so that std::stoi below cannot throw, as no piece is longer than
    // four digits.
    if (text.size() != 17 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    auto number = [&](std::size_t at, std::size_t length) { return std::stoi(text.substr(at, length)); };
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so the month text "03" becomes 2. mktime
    // carries values out of range over, so month "13" becomes January of the next year rather than
    // a failure.
    local.tm_year = number(0, 4) - 1900;
    local.tm_mon = number(4, 2) - 1;
    local.tm_mday = number(6, 2);
    local.tm_hour = number(8, 2);
    local.tm_min = number(10, 2);
    local.tm_sec = number(12, 2);
    // A negative value leaves it to mktime to find out whether daylight saving time applies; the
    // text is read as local time.
    local.tm_isdst = -1;
    std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    // The last three digits are milliseconds: "250" adds 0.25 s.
    return static_cast<double>(seconds) + number(14, 3) / 1000.0;
}

// Follows the chain of presented controllers to its end, because a controller that already
// presents one cannot present another. The result is null without a key window or root controller.
std::shared_ptr<UIViewController> RvViewsManager::appRootViewController() {
    auto window = UIApplication::sharedApplication().keyWindow();
    auto controller = window ? window->rootViewController() : nullptr;
    while (controller && controller->presentedViewController()) controller = controller->presentedViewController();
    return controller;
}

void RvViewsManager::initRootVCAndLoginView() {
    container_ = RvLoginViewCtr::initWithFrame(RvTipsHelper::frameWithKey("rootViewController_frame"));
    container_->resetCenter();
}

void RvViewsManager::openAccountContainer() {
    // The container is made on first use and again after closeViews or SignedIn has dropped it.
    // Without a key window it exists but is attached to nothing.
    if (!container_) initRootVCAndLoginView();
    // A dismissal still running would take the container off the window
    // after it was put back and lose the screen opened now: it ends first.
    container_->layer().removeAnimationForKey("animationDismiss");
    if (auto window = UIApplication::sharedApplication().keyWindow())
        if (auto root = window->rootViewController()) {
            root->view()->addSubview(container_);
            root->view()->bringSubviewToFront(container_.get());
        }
}

// Only the login screen is forgotten, so that runLoginView loads a new one. The container and
// views_ stay as they are.
void RvViewsManager::clearViews() { loginView_.reset(); }

// The container must exist; callers check or create it first. views_ also keeps the screen alive,
// since the screen fields do not.
void RvViewsManager::Show(const std::shared_ptr<UIView>& view) {
    container_->addView(view);
    views_.push_back(view);
}

// Reuses the screen if it is still alive, otherwise loads the layout and takes its first top-level
// object. A layout that is empty or of another type gives null, and nothing is shown. The two
// callbacks differ in time: beforeSizing runs before the frame is set, set runs after it, and both
// run before the screen goes into the container.
template <class Screen>
std::shared_ptr<Screen> RvViewsManager::Open(std::weak_ptr<Screen>& field, const char* layout, const char* frameKey,
                                             const std::function<void(Screen&)>& set,
                                             const std::function<void(Screen&)>& beforeSizing) {
    auto screen = field.lock();
    if (!screen) {
        RvAccountScreens::RegisterLayouts();
        auto top = NibLoader::loadNibNamed(layout, nullptr);
        if (!top.empty()) screen = std::dynamic_pointer_cast<Screen>(top.front());
        if (!screen) return nullptr;
        field = screen;
    }
    if (beforeSizing) beforeSizing(*screen);
    CGRect frame = RvTipsHelper::frameWithKey(frameKey);
    screen->setFrame(frame);
    container_->setBounds(frame);
    if (set) set(*screen);
    Show(screen);
    return screen;
}

// The login screen is forgotten first, so going on from the entrance screen loads one without the
// last input.
void RvViewsManager::RvLogin(long long) {
    openAccountContainer();
    clearViews();
    runEntranceView();
}

void RvViewsManager::runEntranceView() {
    if (container_) Open(entranceView_, "RvEntranceView", "entranceView_frame");
}

void RvViewsManager::runLoginView() {
    if (!container_) return;
    // The type is named because a lambda cannot be matched to the std::function parameters. The
    // input content is set up before the screen gets its frame.
    Open<RvLoginView>(loginView_, RvLoginView::LayoutName, "loginView_frame", {},
                      [](RvLoginView& view) { view.initizalInputViewContent(); });
}

void RvViewsManager::runFastRegistWith_password(const std::optional<std::string>&, const std::optional<std::string>&) {
    if (container_) Open(fastRegistView_, "RvRegistBg", "registView_frame");
}

void RvViewsManager::runResetPassWord() {
    if (!container_) return;
    // The account typed on the login screen is carried over; without a living login screen the
    // field is set to empty. Capturing it by reference is enough, as Open runs the callback before
    // it returns.
    std::string account;
    if (auto login = loginView_.lock())
        if (auto field = login->sdk_account_textField.lock()) account = field->text;
    Open<RvResetPasswordView>(resetPasswordView_, "RvResetPasswordView", "findPasswordView_frame",
                              [&](RvResetPasswordView& view) {
                                  if (auto field = view.accountTextField.lock()) field->text = account;
                              });
}

void RvViewsManager::runResetPasswordViewWithAccount_veritifyCode(const std::string& account, const std::string& code) {
    if (!container_) return;
    Open<RvResetPassword>(resetPassword_, "RvResetPassword", "resetPasswordView_frame", [&](RvResetPassword& view) {
        view.veritifyCode = code;
        view.account = account;
    });
}

void RvViewsManager::runAlterPasswordView() {
    if (container_) Open(alterPasswordView_, "RvAlterPasswordView", "alertPasswordView_frame");
}

void RvViewsManager::runBindAccountView_AndIsFromLoading_andIsPayment(bool fromUserCenter, bool fromLoading,
                                                                      bool fromPayment) {
    // Unlike most screens this one makes the container itself: the bind alert opens it after
    // SignedIn has dropped the container.
    openAccountContainer();
    Open<RvBindAccountView>(bindAccountView_, "RvbindAccountView", "bindAccountView_frame", [&](RvBindAccountView& view) {
        view.openFromLoading = fromLoading;
        view.openFromUserCenter = fromUserCenter;
        view.openFromPayment = fromPayment;
    });
}

void RvViewsManager::runUserCenterView() {
    openAccountContainer();
    auto screen = userCenter_.lock();
    if (!screen) {
        RvAccountScreens::RegisterLayouts();
        // The layout depends on the kind of account, and the kind is set only on loading. A user
        // center that is still alive is shown again as it was made.
        bool formal = RvUserManager::defaultManager().currentUser().isFormalUser;
        auto top = NibLoader::loadNibNamed(formal ? "RvUserCenterView" : "RvRadomUserCenterView", nullptr);
        screen = top.empty() ? nullptr : std::dynamic_pointer_cast<RvUserCenterView>(top.front());
        if (!screen) return;
        screen->setIsFormalUC(formal);
        userCenter_ = screen;
    }
    CGRect frame = RvTipsHelper::frameWithKey("userCenterView_frame");
    screen->setFrame(frame);
    container_->setBounds(frame);
    views_.push_back(screen);
    container_->addView(screen);
    // runUFOButton reads this flag to take the user center down after a sign-in.
    userCenterIsOpen_ = true;
}

void RvViewsManager::runModifyIdInfosWithUserCenterType(unsigned long type) {
    if (!container_) return;
    Open<RvModifyIdInfos>(modifyIdInfos_, "RvModifyIdInfos", "modifyIdInfoView_frame",
                          [&](RvModifyIdInfos& view) { view.setOpenFromFormalUserCenter(type); });
}

void RvViewsManager::runBindingMobilePhoneViewWithAccount_andPassword_andOpenFromUserCenter(
    const std::optional<std::string>&, const std::optional<std::string>&, bool) {
    if (container_) Open(bindingMobilePhoneView_, "RvBindingMobilePhoneView", "bindPhoneView_frame");
}

void RvViewsManager::runSerViceRuleView() {
    if (container_) Open(serviceRuleView_, RvServiceRuleView::LayoutName, "serviceRuleView_frame");
}

void RvViewsManager::dismissView() {
    if (!container_) return;
    if (views_.size() < 2) {
        // Nothing to go back to: the screens close instead of reading past the stack.
        close(nullptr);
        return;
    }
    // With A below B, the container goes back to A and takes A's size, and only then does B leave
    // views_, so B stays owned during the change.
    auto below = views_[views_.size() - 2];
    container_->removeAndSetTopView(below);
    container_->setBounds(below->frame());
    views_.pop_back();
}

// Goes back two screens: with A, B, C and D open, B is shown; with one or two, the bottom one.
// Afterwards views_ is rebuilt as the bottom screen and the login screen, whatever lay between.
void RvViewsManager::popTheTopView() {
    if (views_.empty() || !container_) return;
    // Two screens have no third from the top; the bottom one is shown as with one.
    auto shown = views_.size() >= 3 ? views_[views_.size() - 3] : views_.front();
    container_->removeAndSetTopView(shown);
    container_->setBounds(shown->frame());
    // Copied before the clear, since views_ may be its last owner.
    auto bottom = views_.front();
    views_.clear();
    if (!loginView_.lock()) {
        // runLoginView pushes the new screen itself, so views_ is cleared again to keep the bottom
        // one first.
        runLoginView();
        views_.clear();
    }
    views_.push_back(bottom);
    // When the login screen is itself the bottom one, it is listed once.
    if (auto login = loginView_.lock(); login && login != bottom) views_.push_back(login);
}

// Loads a new user center even if one is alive, because the account may have changed from guest to
// formal. It becomes the only entry, so dismissView from it closes the screens.
void RvViewsManager::PopToUserCenter(bool formal) {
    if (!container_) return;
    views_.clear();
    RvAccountScreens::RegisterLayouts();
    auto top = NibLoader::loadNibNamed(formal ? "RvUserCenterView" : "RvRadomUserCenterView", nullptr);
    auto screen = top.empty() ? nullptr : std::dynamic_pointer_cast<RvUserCenterView>(top.front());
    if (!screen) return;
    userCenter_ = screen;
    CGRect frame = RvTipsHelper::frameWithKey("userCenterView_frame");
    screen->setFrame(frame);
    container_->setBounds(frame);
    screen->setIsFormalUC(formal);
    views_.push_back(screen);
    container_->removeAndSetTopView(screen);
    userCenterIsOpen_ = true;
}

// The container is kept, so openAccountContainer can put it back on the window.
void RvViewsManager::close(UIView*) {
    if (container_) container_->dismiss();
    views_.clear();
}

// Goes further than close: the container is dropped and the platform is told that the login was
// left.
void RvViewsManager::closeViews() {
    if (container_) container_->dismiss();
    container_.reset();
    views_.clear();
    RvPlatform::defaultPlatform().exitLogin();
}

// A new alert is made before each login request, so that it is ready when SignedIn wants to show
// it.
void RvViewsManager::MakeAlert() {
    alert_ = HbAlertView::initWithFrame_andDelegate(
        RvTipsHelper::frameWithKey("alertView_frame"),
        [](HbAlertView& alert, int index) { defaultManager().HbAlertView_clickedButtonAtIndex(alert, index); });
}

void RvViewsManager::SignedIn(const std::optional<std::string>& tip, bool fastLogin, bool switchAccount) {
    // The closure runs when the tip has gone, after this method has returned, so it takes the two
    // flags by value. The screens below are closed without waiting for it.
    RvTipsManager::defaultManager().hideAfteShowSuccessWithTitle_andMessage_rootView_dismissComplete(
        std::nullopt, tip, nullptr, [fastLogin, switchAccount] {
            auto& manager = defaultManager();
            // Without a view to show it over, the login is reported rather than lost.
            if (fastLogin && HbAlertView::status() && manager.alert_ && appRootViewController()) {
                // The guest is asked to bind first; its answer reports the login.
                manager.alert_->show();
            } else {
                NotificationCenter::defaultCenter().post(switchAccount ? "switchAccountCallBack" : "loginSuccessCallBack");
            }
            // This comes after the report or the alert, so the game hears of the login before the
            // floating button appears.
            manager.runUFOButton();
        });
    if (container_) container_->dismiss();
    container_.reset();
    views_.clear();
}

void RvViewsManager::beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(const std::string& account,
                                                                                         const std::string& password,
                                                                                         bool fastLogin,
                                                                                         bool switchAccount) {
    MakeAlert();
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    // Success uses the flag handed back by the request, not the one passed in. On failure the game
    // gets the message while the player sees the tip, which takes the place of the loading one.
    RvRequestCenter::requestForLoginWithAccount_andPassword_withFastLogin_andSuccess_andFailure(
        account, password, fastLogin,
        [switchAccount](bool fast, const RvRequestCenter::Tip& tip) { defaultManager().SignedIn(tip, fast, switchAccount); },
        [](bool, const RvRequestCenter::Tip& tip, const std::optional<std::string>& message) {
            PostFailure(message);
            RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip);
        });
}

void RvViewsManager::beginFastLogin() {
    MakeAlert();
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    RvRequestCenter::requestForFastLoginWithSuccess_andFailure(
        [](const RvRequestCenter::Tip& tip) { defaultManager().SignedIn(tip, true, false); },
        [](const RvRequestCenter::Tip& tip) {
            // The game hears the tip the player sees rather than an empty message.
            PostFailure(tip);
            RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip);
        });
}

// Button 0 opens the bind screen, marked as coming from loading, and reports nothing here. Another
// button reports the login straight to the delegate, without a notification.
void RvViewsManager::HbAlertView_clickedButtonAtIndex(HbAlertView&, int buttonIndex) {
    if (buttonIndex == 0) {
        runBindAccountView_AndIsFromLoading_andIsPayment(false, true, false);
        return;
    }
    if (auto delegate = this->delegate(); delegate && delegate->loginSuccessWithLoginInfor)
        delegate->loginSuccessWithLoginInfor(LoginInformation(true));
}

void RvViewsManager::runUFOButton() {
    if (ufoBtnIsOpen_) return;
    if (userCenterIsOpen_) {
        // A user center still open belongs to the state before this sign-in, so it goes together
        // with its container.
        if (auto center = userCenter_.lock()) center->removeFromSuperview();
        if (container_) container_->dismiss();
        container_.reset();
        userCenterIsOpen_ = false;
    }
    if (!RvConfigManager::IsOn(RvConfigManager::FloatingBarEnable)) return;
    // The two lists run in parallel, and the position of an icon is the index reported on a click.
    // UFOButtonClickDelegate_andUFOBtn relies on this order, so both must change together.
    std::vector<std::string> normal{"rvsdk_account_float_user_center_icon_enabled.png",
                                    "rvsdk_account_float_hide_float_icon_enabled.png"};
    std::vector<std::string> hover{"rvsdk_account_float_user_center_icon_pressed.png",
                                   "rvsdk_account_float_hide_float_icon_pressed.png"};
    if (RvConfigManager::IsOn(RvConfigManager::FloatingBarForumEnable)) {
        normal.insert(normal.begin(), "rvsdk_account_float_player_forum_icon_enabled.png");
        hover.insert(hover.begin(), "rvsdk_account_float_player_forum_icon_pressed.png");
    }
    auto button = UFOButton::initWithNormalArray_andHoverArray(normal, hover);
    button->delegate = [](long long index, UFOButton& ufo) { defaultManager().UFOButtonClickDelegate_andUFOBtn(index, ufo); };
    button->flying(true);
    ufoBtn_ = button;
    ufoBtnIsOpen_ = true;
}

void RvViewsManager::dismissUFOButton() {
    if (auto button = ufoBtn_.lock()) button->removeFromSuperview();
    ufoBtnIsOpen_ = false;
}

void RvViewsManager::HideUFOButton(UFOButton& button) {
    // The button must outlive the 0.3 s fade even if its owner lets go, so the completion holds
    // it. The open flag is cleared only at the end, and until then runUFOButton makes no second
    // button.
    auto held = button.shared_from_this();
    UIView::animate(0.3, [&] { button.setAlpha(0); }, [held](bool) {
        held->setHidden(true);
        held->removeFromSuperview();
        defaultManager().ufoBtnIsOpen_ = false;
        RvTipsManager::defaultManager().showSuccessProgressHUDWithTitle_andMessage(std::nullopt, "下次登录,自动显示");
    });
}

void RvViewsManager::UFOButtonClickDelegate_andUFOBtn(long long index, UFOButton& button) {
    button.fold();
    bool forum = RvConfigManager::IsOn(RvConfigManager::FloatingBarForumEnable);
    // Without the forum icon the indices are one lower, so adding 1 brings both cases to the same
    // numbers: 0 forum, 1 user center, 2 hide. Index 0 then means the user center. Other numbers
    // do nothing beyond folding.
    long long item = forum ? index : index + 1;
    if (item == 0) {
        engine::Debug::Log("点击了玩家论坛");
        runBBSView();
    } else if (item == 1) {
        engine::Debug::Log("点击了用户中心");
        runUserCenterView();
    } else if (item == 2) {
        engine::Debug::Log("点击了隐藏按钮");
        HideUFOButton(button);
    }
}

void RvViewsManager::runBBSView() {
    if (auto root = appRootViewController()) root->presentViewController(std::make_shared<RvBBSView>(), true);
}

// Asks for identity details only from formal accounts, with the setting on and a request key at
// hand. The answer decides the rest: details already given, or a failed request, show nothing.
void RvViewsManager::runCertificationViewControllerWithIsLogined(bool isLogined) {
    const auto& user = RvUserManager::defaultManager().currentUser();
    if (!user.isFormalUser) return;
    if (!RvConfigManager::IsOn(RvConfigManager::CertificationViewEnable)) {
        engine::Debug::Log("服务器设置不开启certificationView");
        return;
    }
    auto key = RvConfigManager::RequestKey(user.account);
    if (!key) return;
    RvRequestCenter::requestForIsModifiedWithPassportName_andKey_andFinishCallBack_andFailure(
        user.account, *key,
        [isLogined](bool modified, const std::optional<std::string>&) {
            if (modified) return;
            // Looked up when the answer arrives, as the controller on top may have changed since
            // the request.
            auto root = appRootViewController();
            if (!root) return;
            auto controller = std::make_shared<RvCertificationViewController>();
            controller->dismissViewControllerCompleteWith = [](RvCertificationViewController& closed) {
                defaultManager().dismissViewControllerCompleteWith(closed);
            };
            controller->isLogined = isLogined;
            // Presenting over the current context exists from iOS 8 on and lets the screen below
            // show through the clear background. Older systems get an opaque white one.
            if (TextValues::integerValue(DeviceProfile::current().systemVersion) >= 8) {
                root->definesPresentationContext = true;
                controller->view()->setBackgroundColor(UIColor::clearColor());
                controller->modalPresentationStyle = UIModalPresentationOverCurrentContext;
            } else {
                controller->view()->setBackgroundColor(UIColor::whiteColor());
            }
            root->presentViewController(controller, true);
        },
        {});
}

// The notice follows only a certification opened for a login, not one opened otherwise.
void RvViewsManager::dismissViewControllerCompleteWith(RvCertificationViewController& controller) {
    if (RvConfigManager::IsOn(RvConfigManager::NoticeViewEnable) && controller.isLogined) runNoticeView();
}

// The first two values are the middle of the screen. A 667 by 375 screen gives a width of 0.7 ×
// 667 = 466.9 and a height of 300; at 568 by 320 the shorter side is not above 320, so the width
// is 0.8 × 568 = 454.4.
CGRect RvViewsManager::NoticeFrame() {
    auto bounds = UIScreen::mainScreen().bounds();
    double longer = std::max(bounds.size.width, bounds.size.height);
    double shorter = std::min(bounds.size.width, bounds.size.height);
    double width = shorter > 320 && shorter < 500 ? longer * 0.7 : longer * 0.8;
    return CGRectMake(longer * 0.5, shorter * 0.5, width, shorter * 0.8);
}

void RvViewsManager::runNoticeView() {
    auto notice = HbNoticeView::initWithFrame_andInitWithGameId(NoticeFrame(), UserDefaults::standard().stringForKey("gameId"));
    noticeView_ = notice;
    notice->show();
}

// The point is the container's new centre, as worked out by RvView's keyboard methods. The
// completion holds its own reference because container_ may be dropped within the 0.3 s.
void RvViewsManager::moveViewCtrWithkeyboard(const CGPoint& point) {
    if (!container_) return;
    auto container = container_;
    UIView::animate(0.3, [&] { container->setCenter(point); }, [container](bool) {
        engine::Debug::Log(fmt::format("-----finish   {{{}, {}}}", container->center().x, container->center().y));
    });
}

}  // namespace zt
