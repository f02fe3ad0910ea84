/*
 * Steers the SDK's screens as a player or the game would: it taps buttons, calls the shared views
 * manager and checks the list of screens, the container they sit in and the page the root
 * controller presents. Answers from the account fake come later, so tests wait with Until or
 * Settle and step frames where an animation must end. Switches in the user defaults decide which
 * features appear. The last test needs no window or SDK start and checks the rules for sizes,
 * times and orientation directly.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "native/account/core/RvSDK.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/screens/RvAccountScreens.h"
#include "native/account/screens/RvLoginView.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"
#include "platform/ios/UserDefaults.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/native/AccountFixture.h"
#include "testing/native/RecordingRvSDKDelegate.h"

namespace zt {
namespace {

using namespace iOS;

// The SDK started against the account fake, on a key window.
class Navigator : public testing::AccountFixture {
protected:
    void SetUp() override {
        DeviceProfile::current().screenWidth = 568;
        DeviceProfile::current().screenHeight = 320;
        AccountFixture::SetUp();
        // "close" is what a ticked cancel stores for the guest alert, so that alert counts as
        // switched off in these tests.
        UserDefaults::standard().setString("openAlert", "close");
        window = UIView::Make<UIWindow>(UIScreen::mainScreen().bounds());
        window->setRootViewController(std::make_shared<UIViewController>());
        window->makeKeyAndVisible();
        RvSDK::defaultSDK().RvSDKInitWithGameId_withDelegate("G", game.delegate());
        Settle();
    }
    static RvViewsManager& Views() { return RvViewsManager::defaultManager(); }
    // Null when there is no container or it is detached, so comparing with a screen also proves
    // that the container is attached.
    std::shared_ptr<UIView> Shown() const {
        auto container = Views().rootViewController();
        return container && container->superview() ? container->topView() : nullptr;
    }
    UIViewController& Root() { return *window->rootViewController(); }
    // Skips the entrance and login screens and asks the manager directly. The predicate runs
    // frames as well, so animations move on while the answer is awaited. The count is not reset
    // here, so this serves one sign-in per test.
    bool SignedIn(const std::string& account, const std::string& password) {
        Views().beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(account, password, false, false);
        return Until([&] {
            frames.Run(0.05f);
            return game.Count("RvloginSuccessWithResult") > 0;
        });
    }
    // Screens hold their buttons weakly. The lock keeps the button alive while its action runs,
    // even if that takes the screen down. The assertion ends this helper alone, not the calling
    // test.
    void Tap(const std::weak_ptr<UIButton>& button) {
        auto held = button.lock();
        ASSERT_TRUE(held);
        held->sendActionsForControlEvents(UIControlEventTouchUpInside);
    }

    std::shared_ptr<UIWindow> window;
    testing::RecordingRvSDKDelegate game;
    testing::FrameStepper frames;
};

TEST_F(Navigator, TheEntranceLeadsToTheLoginScreenAndBackAndALoginEndsInTheFloatingButton) {
    fake.AddAccount("player01", "secret1");
    RvSDK::defaultSDK().RvSDKLoginWithExt("");
    auto entrance = Views().entranceView();
    ASSERT_TRUE(entrance);
    EXPECT_EQ(Views().views(), (std::vector<std::shared_ptr<UIView>>{entrance}));
    Tap(entrance->accountBtn);
    auto login = Views().loginView();
    ASSERT_TRUE(login);
    EXPECT_EQ(Views().views(), (std::vector<std::shared_ptr<UIView>>{entrance, login}));
    EXPECT_EQ(Shown(), login);
    EXPECT_EQ(Views().rootViewController()->bounds(), CGRectMake(0, 0, 320, 300));
    login->backBtnClick(*login->loginBtn.lock());
    EXPECT_EQ(Views().views(), (std::vector<std::shared_ptr<UIView>>{entrance}));
    EXPECT_EQ(Shown(), entrance);

    Tap(entrance->accountBtn);
    login->sdk_account_textField.lock()->text = "player01";
    login->sdk_password_textField.lock()->text = "secret1";
    Tap(login->loginBtn);
    ASSERT_TRUE(Until([&] {
        frames.Run(0.05f);
        return game.Count("RvloginSuccessWithResult") > 0;
    }));
    // The game gets the result as text, and the comparison is exact down to the key order and the
    // blanks after the commas.
    EXPECT_EQ(game.Last("RvloginSuccessWithResult")->text, R"({"userId":"player01", "token":"T1", "code":1})");
    EXPECT_TRUE(Views().views().empty());
    EXPECT_FALSE(Views().rootViewController());
    auto button = Views().ufoBtn();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->superview(), Root().view().get());
    EXPECT_EQ(button->btnArray.size(), 3u);
    // A second call keeps the one button.
    Views().runUFOButton();
    EXPECT_EQ(Views().ufoBtn(), button);
    int buttons = 0;
    // Equal pointers would not reveal a second button left on the view, so the subviews are
    // counted too.
    for (const auto& child : Root().view()->subviews()) buttons += std::dynamic_pointer_cast<UFOButton>(child) != nullptr;
    EXPECT_EQ(buttons, 1);
}

TEST_F(Navigator, GoingBackFromTheResetStepsRebuildsTheStackAndTooFewScreensCloseTheContainer) {
    Views().RvLogin(0);
    Views().runLoginView();
    Views().runResetPassWord();
    Views().runResetPasswordViewWithAccount_veritifyCode("player01", "1234");
    ASSERT_EQ(Views().views().size(), 4u);
    auto entrance = Views().views()[0];
    auto login = Views().views()[1];
    // One step back from the second reset step drops both of them, 4 screens to 2, and lands on
    // the login screen.
    Views().popTheTopView();
    EXPECT_EQ(Views().views(), (std::vector<std::shared_ptr<UIView>>{entrance, login}));
    EXPECT_EQ(Shown(), login);
    EXPECT_TRUE(Views().rootViewController()->layer().animationForKey("animationTrans"));

    Views().dismissView();
    ASSERT_EQ(Views().views().size(), 1u);
    // Nothing below the entrance: the screens close rather than read past the stack.
    Views().dismissView();
    EXPECT_TRUE(Views().views().empty());
    // The container is detached when its 0.3 s dismissal ends, yet the manager still holds it,
    // which is why it can be asked for its superview.
    frames.Run(0.35f, 0.05f);
    EXPECT_FALSE(Views().rootViewController()->superview());

    // Without a container a screen that needs one does nothing; the user centre makes one.
    Views().closeViews();
    // closeViews has let go of the container too, so this call finds none and makes none.
    Views().runLoginView();
    EXPECT_FALSE(Views().rootViewController());
    Views().runUserCenterView();
    EXPECT_TRUE(Views().rootViewController());
    EXPECT_EQ(Shown(), Views().userCenter());
    EXPECT_TRUE(Views().userCenterIsOpen());
}

TEST_F(Navigator, TheFloatingButtonSnapsToTheNearerEdgeAndUnfoldsFromIt) {
    UIApplication::sharedApplication().setStatusBarOrientation(UIInterfaceOrientationLandscapeLeft);
    UserDefaults::standard().setString("floating.bar.enable", "false");
    Views().runUFOButton();
    EXPECT_FALSE(Views().ufoBtn());
    EXPECT_FALSE(Views().ufoBtnIsOpen());
    UserDefaults::standard().setString("floating.bar.enable", "true");
    Views().runUFOButton();
    auto button = Views().ufoBtn();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->w, 568);
    // The button starts folded at the left edge; a 40 point square at y = 100 has its centre at
    // (20, 120).
    EXPECT_EQ(button->frame(), CGRectMake(0, 100, 40, 40));

    struct Drag {
        double dx, dy;
        CGPoint rest;
    };
    // From the centre (20, 120): exactly half the width snaps right; the centre stays 20 inside vertically.
    for (auto d : {Drag{264, -500, {548, 20}}, Drag{-300, 1000, {20, 300}}, Drag{263.9, 0, {20, 300}}}) {
        // x is set back to 20 but y carries over. First: 20 + 264 = 284, half of 568, so right to
        // 548, and 120 - 500 is held at 20. Second: x falls below 0, so left, and 20 + 1000 is
        // held at 320 - 20 = 300. Third: 283.9 is short of half, so left, with y still 300.
        button->setCenter({20, button->center().y});
        button->panRecognizer->Pan(d.dx, d.dy, UIGestureRecognizerStateChanged);
        button->panRecognizer->Pan(0, 0, UIGestureRecognizerStateEnded);
        EXPECT_EQ(button->center(), d.rest) << d.dx;
    }
    // Placed on the middle without a drag, the button goes right as well. The centre height of 120
    // gives the y = 100 in the frames below.
    button->setCenter({284, 120});
    button->panRecognizer->Pan(0, 0, UIGestureRecognizerStateEnded);
    EXPECT_EQ(button->center().x, 548);

    // Unfolded on the right edge of 568: 236 wide from x = 332, the icon at the far right; pans do nothing.
    button->tapRecognizer->Tap();
    EXPECT_TRUE(button->tapState);
    EXPECT_EQ(button->frame(), CGRectMake(332, 100, 236, 40));
    EXPECT_EQ(button->iconView->frame(), CGRectMake(196, 0, 40, 40));
    EXPECT_EQ(button->btnArray[0]->superview(), button->contentView.get());
    button->panRecognizer->Pan(-100, 0, UIGestureRecognizerStateEnded);
    EXPECT_EQ(button->frame().origin.x, 332);
    button->tapRecognizer->Tap();
    frames.Run(0.35f, 0.05f);
    EXPECT_EQ(button->frame(), CGRectMake(528, 100, 40, 40));
    EXPECT_FALSE(button->backgroundView->superview());
    // A second unfolding makes new end images and no stale ones.
    button->tapRecognizer->Tap();
    EXPECT_EQ(button->backgroundView->subviews().size(), 3u);
}

TEST_F(Navigator, FloatingItemsFollowTheForumSwitch) {
    fake.AddAccount("player01", "secret1");
    ASSERT_TRUE(SignedIn("player01", "secret1"));
    // The sign-in's certification offer comes whenever its answer does; let it
    // come and close it so that it cannot land between the forum taps.
    Settle();
    if (Root().presentedViewController()) Root().dismissViewControllerAnimated(false);
    frames.Step(0.01f);
    auto button = Views().ufoBtn();
    ASSERT_TRUE(button);
    // Forum on: the first item presents the forum page with its address.
    button->btnArray[0]->tap();
    auto forum = std::dynamic_pointer_cast<RvBBSView>(Root().presentedViewController());
    ASSERT_TRUE(forum);
    EXPECT_EQ(forum->webView->currentURL(), testing::BundleBuilder::ForumUrl);
    Root().dismissViewControllerAnimated(false);
    frames.Step(0.01f);
    // An address of another scheme from the switch reply is never opened.
    UserDefaults::standard().setString("center.forum.url", "file:///etc/hosts");
    button->btnArray[0]->tap();
    forum = std::dynamic_pointer_cast<RvBBSView>(Root().presentedViewController());
    ASSERT_TRUE(forum);
    EXPECT_TRUE(forum->webView->loadedURLs().empty());
    Root().dismissViewControllerAnimated(false);
    frames.Step(0.01f);
    // runUFOButton keeps a button that exists, so the old one has to go before the changed switch
    // can alter the items.
    Views().dismissUFOButton();

    UserDefaults::standard().setString("floating.bar.forum.enable", "false");
    Views().runUFOButton();
    button = Views().ufoBtn();
    ASSERT_EQ(button->btnArray.size(), 2u);
    // With the forum item gone the others move up: index 0 is now the user centre and index 1
    // hides the button.
    button->btnArray[0]->tap();
    EXPECT_TRUE(Views().userCenterIsOpen());
    EXPECT_EQ(Shown(), Views().userCenter());
    button->btnArray[1]->tap();
    // The target alpha is visible at once, while the view stays attached until the fade has run.
    EXPECT_EQ(button->alpha(), 0.0);
    EXPECT_TRUE(button->superview());
    frames.Run(0.35f, 0.05f);
    EXPECT_FALSE(button->superview());
    EXPECT_FALSE(Views().ufoBtnIsOpen());
    EXPECT_EQ(RvTipsManager::defaultManager().shown().back().message, "下次登录,自动显示");
    // The next floating button closes the user centre first.
    Views().runUFOButton();
    EXPECT_FALSE(Views().userCenterIsOpen());
    EXPECT_FALSE(Views().rootViewController());
}

TEST_F(Navigator, AFormalAccountIsOfferedCertificationAndItsCloseShowsTheNotice) {
    fake.AddAccount("player01", "secret1");
    UserDefaults::standard().setString("notice.view.enable", "true");
    UserDefaults::standard().setString("gameId", "G");
    ASSERT_TRUE(SignedIn("player01", "secret1"));
    ASSERT_TRUE(Until([&] { return Root().presentedViewController() != nullptr; }));
    auto offer = std::dynamic_pointer_cast<RvCertificationViewController>(Root().presentedViewController());
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->isLogined);
    EXPECT_EQ(offer->modalPresentationStyle, UIModalPresentationOverCurrentContext);
    // Over the current context a page covers the nearest controller that defines one, so the root
    // must carry this flag to be the one covered.
    EXPECT_TRUE(Root().definesPresentationContext);
    auto check = fake.LastCall("checkUserIsModifyIDINFOS");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->form["passportName"], "player01");
    frames.Run(0.35f, 0.05f);
    offer->closeBtnClickCallBack();
    frames.Run(0.35f, 0.05f);
    auto notice = Views().noticeView();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->gameId, "G");
    // 0.8 of the screen each way: 568 * 0.8 = 454.4 and 320 * 0.8 = 256. The width has no exact
    // binary form, hence the tolerance.
    EXPECT_NEAR(notice->frame().size.width, 454.4, 1e-9);
    EXPECT_EQ(notice->frame().size.height, 256);
    EXPECT_EQ(notice->superview(), Root().view().get());

    // The switch off: a line and no request; a guest: nothing at all.
    UserDefaults::standard().setString("certification.view.enable", "false");
    // The login's own certification check starts from the background queue.
    Settle();
    // Taken after settling, so that a late check from the login is not counted as a new one.
    auto calls = fake.Calls("checkUserIsModifyIDINFOS").size();
    testing::LogRecorder log;
    Views().runCertificationViewControllerWithIsLogined(false);
    EXPECT_EQ(log.Count(engine::LogType::Log, "服务器设置不开启certificationView"), 1);
    // This is a copy, so the change counts once it is set back. The switch is turned on again
    // below so that being a guest is the one thing left to stop the request.
    auto guest = RvUserManager::defaultManager().currentUser();
    guest.isFormalUser = false;
    RvUserManager::defaultManager().setCurrentUser(guest);
    UserDefaults::standard().setString("certification.view.enable", "true");
    Views().runCertificationViewControllerWithIsLogined(false);
    Settle();
    EXPECT_EQ(fake.Calls("checkUserIsModifyIDINFOS").size(), calls);
}

TEST(NavigatorRules, TheNoticeRectangleAndTheOrientationSetting) {
    testing::TempDataRoot root;
    struct Case {
        double width, height;
        CGRect notice;
    };
    // The origin given is the screen's centre, 736 / 2 = 368 and 414 / 2 = 207, and the longer
    // side counts as the width, so swapped sides change nothing. Sizes are 0.8 of the screen, as
    // in 1024 * 0.8 = 819.2, except that the 736 wide screen takes 0.7 of its width: 515.2.
    const Case cases[] = {{736, 414, CGRectMake(368, 207, 515.2, 331.2)},
                          {414, 736, CGRectMake(368, 207, 515.2, 331.2)},
                          {568, 320, CGRectMake(284, 160, 454.4, 256)},
                          {1024, 768, CGRectMake(512, 384, 819.2, 614.4)}};
    for (const auto& c : cases) {
        DeviceProfile::current().screenWidth = c.width;
        DeviceProfile::current().screenHeight = c.height;
        auto frame = RvViewsManager::NoticeFrame();
        EXPECT_DOUBLE_EQ(frame.origin.x, c.notice.origin.x);
        EXPECT_DOUBLE_EQ(frame.origin.y, c.notice.origin.y);
        EXPECT_NEAR(frame.size.width, c.notice.size.width, 1e-9) << c.width;
        EXPECT_NEAR(frame.size.height, c.notice.size.height, 1e-9) << c.width;
    }
    // Saved login times read back to the millisecond.
    for (double seconds : {0.0, 1766793600.25, 1789000000.125}) {
        auto text = RvViewsManager::stringFromDate(seconds);
        // A text that fails to parse becomes -1, which misses each expected time, 0 included.
        EXPECT_NEAR(RvViewsManager::dateFromString(text).value_or(-1), seconds, 1e-6) << text;
    }
    EXPECT_FALSE(RvViewsManager::dateFromString("2026010100000000"));
    EXPECT_FALSE(RvViewsManager::dateFromString("2026010100000000x"));
    for (auto [line, expected] : {std::pair{"", 1}, std::pair{"orientation=0", 1}, std::pair{"orientation=1", 4},
                                  std::pair{"orientation=3", 4}}) {
        testing::BundleBuilder builder;
        // An empty line stands for a configuration without the setting, which must come out as 1,
        // portrait.
        if (*line) builder.UxConfigLine(line);
        builder.Write();
        auto& views = RvViewsManager::defaultManager();
        // Starts from the opposite value, so a setting that is merely kept from before fails the
        // check.
        views.setInterfaceOrientation(expected == 1 ? 4 : 1);
        EXPECT_EQ(views.interfaceOrientation(), expected) << line;
    }
}

}  // namespace
}  // namespace zt
