/*
 * Covers the entrance, the close button it shares with the login screen, the notice panel and its
 * web view, the forum, and the controller that hosts the identity form. Their behaviour is steered
 * by ux_config.cfg, the bundle settings and the user defaults, so a test writes what it depends on
 * before it opens a screen. Positions are checked against a screen of 568 by 320. Openings and
 * closings are animated, so frames have to be run before a test can check that a page has gone.
 */
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/account/core/RvConfigManager.h"
#include "native/account/screens/HbNoticeView.h"
#include "native/account/screens/RvBBSView.h"
#include "native/account/screens/RvCertificationViewController.h"
#include "native/account/screens/RvEntranceView.h"
#include "native/account/screens/RvLoginView.h"
#include "native/account/screens/tests/ScreenFixture.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/UIApplication.h"

namespace zt {
namespace {

using namespace iOS;

// The page's path is appended directly, so the base brings the slash.
constexpr const char* NoticeBase = "https://notice.example.test/";

class EntranceAndPages : public testing::ScreenTest {
protected:
    void SetUp() override {
        // The size is set before the base SetUp, so whatever that builds already sees it.
        DeviceProfile::current().screenWidth = 568;
        DeviceProfile::current().screenHeight = 320;
        ScreenTest::SetUp();
        // This value means landscape, which the expected centre of the hosted identity form relies
        // on.
        WriteUxConfig("orientation=1\n");
    }
    testing::BundleBuilder Bundle() override {
        // Adds the notice address to the base fixture's bundle instead of starting an empty one.
        auto builder = ScreenTest::Bundle();
        builder.Setting(HbNoticeView::BaseUrlSetting, NoticeBase);
        return builder;
    }
    static void WriteUxConfig(const std::string& text) {
        // Opening the stream truncates the file, so each call replaces the whole config: writing
        // showCloseButton drops the orientation line. The temporary stream is closed at the end of
        // the statement, so the text is on disk before a screen reads it.
        std::ofstream(FileManager::applicationDirectory() / "ux_config.cfg", std::ios::binary) << text;
    }
    UIViewController& Root() { return *window->rootViewController(); }
    std::shared_ptr<HbNoticeView> OpenNotice() {
        Views().runNoticeView();
        auto notice = Views().noticeView();
        // ASSERT_TRUE cannot be used in a function that returns a value, so a missing panel is
        // reported here and handed back as null.
        EXPECT_TRUE(notice);
        return notice;
    }
};

TEST_F(EntranceAndPages, AFirstStartWithoutASavedAccountOpensTheEntranceFirst) {
    ASSERT_TRUE(RvUserManager::defaultManager().formalUsersArray().empty());
    RvSDK::defaultSDK().RvSDKLoginWithExt("");
    // The entrance may come up after the login call has returned, so the test waits for it.
    ASSERT_TRUE(Wait([&] { return Views().entranceView() != nullptr; }));
    auto entrance = Views().entranceView();
    EXPECT_EQ(Views().views(), (std::vector<std::shared_ptr<UIView>>{entrance}));
    EXPECT_EQ(Shown(), entrance);
    EXPECT_EQ(Views().rootViewController()->superview(), Root().view().get());
    // With no saved account there is nobody to sign in automatically.
    EXPECT_TRUE(fake.Calls("userLogin").empty());
}

TEST_F(EntranceAndPages, TheCloseButtonOfTheEntranceAndTheLoginScreenFollowsShowCloseButton) {
    struct Case {
        std::optional<std::string> value;
        bool shown;
    };
    // A missing key counts as off, like "false" and "0"; "true", "1" and "YES" all count as on.
    const std::vector<Case> cases{{std::nullopt, false}, {"false", false}, {"0", false},
                                  {"true", true},        {"1", true},      {"YES", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("(absent)"));
        WriteUxConfig(c.value ? "showCloseButton=" + *c.value + "\n" : "");
        // Both screens are loaded afresh after the file is written, so that each row's value can
        // take effect.
        auto entrance = Load<RvEntranceView>(RvEntranceView::LayoutName);
        auto login = Load<RvLoginView>(RvLoginView::LayoutName);
        ASSERT_TRUE(entrance && login);
        // A removed button has no holder left.
        auto entranceClose = entrance->closeBtn.lock();
        auto loginClose = login->closeBtn.lock();
        // A button that is not wanted is removed, not just hidden, so its weak reference locks to
        // null. On the entrance the button must be a direct child; on the login screen having some
        // parent is enough.
        EXPECT_EQ(entranceClose && entranceClose->superview() == entrance.get(), c.shown);
        EXPECT_EQ(loginClose && loginClose->superview(), c.shown);
        EXPECT_EQ(entrance->layer().cornerRadius, 6);
        EXPECT_TRUE(entrance->clipsToBounds());
    }
}

TEST_F(EntranceAndPages, TheEntranceOffersTheLoginScreenAGuestSignInAndItsCloseCancelsTheLogin) {
    Views().RvLogin(0);
    auto entrance = Views().entranceView();
    ASSERT_TRUE(entrance);
    Tap(entrance->accountBtn);
    EXPECT_EQ(Shown(), Views().loginView());
    // Takes the login screen away so that the entrance beneath it can be used again.
    Views().dismissView();
    Tap(entrance->fastLoginBtn);
    ASSERT_TRUE(WaitStepping([&] { return game.Count("RvloginSuccessWithResult") == 1; }));
    EXPECT_EQ(fake.Calls("regRandomLogin").size(), 1u);
    // A guest account is created by regRandomLogin and does not count as a formal user.
    EXPECT_FALSE(User().isFormalUser);

    int cancels = 0;
    NotificationCenter::defaultCenter().addObserver("GqLoginCancelNotification", nullptr,
                                                    [&](const Notification&) { ++cancels; });
    Views().RvLogin(0);
    // Fetched again, because the second login may have put up a different entrance object.
    entrance = Views().entranceView();
    // The config has no showCloseButton line, so there is no close button to tap. The handler is
    // called directly, with another button as its sender.
    entrance->closeBtnClick(*entrance->accountBtn.lock());
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(Views().views().empty());
}

TEST_F(EntranceAndPages, TheNoticeLoadsTheGamesPageAndOnlyWebLinksLeaveForTheSystem) {
    // The space shows that the id is escaped in the query: "10 01" becomes id=10%2001.
    UserDefaults::standard().setString("gameId", "10 01");
    auto notice = OpenNotice();
    auto web = notice->myWebView.lock();
    ASSERT_TRUE(web);
    EXPECT_EQ(web->loadedURLs(), (std::vector<std::string>{std::string(NoticeBase) + "getnotice?id=10%2001"}));
    EXPECT_EQ(web->frame(), notice->bounds());
    EXPECT_EQ(notice->layer().cornerRadius, 6);

    // A row gives the link, whether it is tapped or loaded by the page, and the system's answer
    // when asked to open it; the last two fields say whether the link reached the system and
    // whether the panel loaded it.
    struct Case {
        std::string url;
        bool tapped;
        bool systemOpens;
        bool opened;
        bool loaded;
    };
    // A tapped web link is offered to the system first and loads in the panel only if refused. The
    // tel, mailto, javascript and file links go nowhere; the system would accept each of them, so
    // it is the panel that stops them.
    const std::vector<Case> cases{
        {"https://news.example.test/a", true, true, true, false},
        // The system refuses it: the panel shows it.
        {"http://news.example.test/b", true, false, true, true},
        // A redirect is no tap: it stays in the panel.
        {"https://news.example.test/c", false, true, false, true},
        {"tel:10086", true, true, false, false},
        {"mailto:help@example.test", true, true, false, false},
        {"javascript:alert(1)", false, true, false, false},
        {"file:///etc/passwd", false, true, false, false},
    };
    auto& app = UIApplication::sharedApplication();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        app.SetOpenURLAnswer(c.systemOpens);
        // Both lists keep growing through the loop, so each row is compared with the sizes just
        // before it.
        auto opened = app.openedURLs().size();
        auto loaded = web->loadedURLs().size();
        if (c.tapped) web->FollowLink(c.url);
        else web->loadRequest(c.url);
        EXPECT_EQ(app.openedURLs().size() > opened, c.opened);
        EXPECT_EQ(web->loadedURLs().size() > loaded, c.loaded);
    }
}

TEST_F(EntranceAndPages, TheNoticeSitsInTheMiddleOverItsBackdropAndClosingShrinksAndFadesItAway) {
    auto notice = OpenNotice();
    ASSERT_EQ(notice->superview(), Root().view().get());
    // Half of 568 by 320.
    EXPECT_EQ(notice->UIView::center(), (CGPoint{284, 160}));
    // The panel takes 0.8 of the width, 0.8 * 568 = 454.4, compared with a tolerance because the
    // product is not exact in binary.
    EXPECT_NEAR(notice->frame().size.width, 454.4, 1e-9);
    auto backdrop = notice->backGroundView.lock();
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->superview(), Root().view().get());
    EXPECT_EQ(backdrop->frame(), CGRectMake(0, 0, 568, 320));

    notice->closeBtnClick(*notice->closeBtn.lock());
    // The animation's end values can be read at once, while the panel itself stays in place until
    // the animation is over.
    EXPECT_DOUBLE_EQ(notice->transformScale(), 0.7);
    EXPECT_EQ(notice->alpha(), 0);
    // The panel is still attached after 0.1 s and gone after 0.25 s in all, together with its
    // backdrop.
    frames.Run(0.1f, 0.05f);
    EXPECT_TRUE(notice->superview());
    frames.Run(0.15f, 0.05f);
    EXPECT_FALSE(notice->superview());
    EXPECT_FALSE(backdrop->superview());

    // Without a web base the panel still opens, with nothing loaded.
    testing::BundleBuilder().Setting(HbNoticeView::BaseUrlSetting, "file:///notice/").Write();
    auto blank = OpenNotice();
    EXPECT_TRUE(blank->myWebView.lock()->loadedURLs().empty());
}

TEST_F(EntranceAndPages, TheForumFillsTheScreenUnderItsBarInEitherOrientation) {
    UserDefaults::standard().setString(RvConfigManager::ForumUrl, "https://forum.example.test/board");
    struct Case {
        UIInterfaceOrientation orientation;
        double width, height;
    };
    for (const auto& c : {Case{UIInterfaceOrientationLandscapeRight, 568, 320}, Case{UIInterfaceOrientationPortrait, 320, 568}}) {
        SCOPED_TRACE(c.orientation);
        // Set before the forum opens, since the expected frames depend on it: 568 wide in
        // landscape, 320 in portrait.
        UIApplication::sharedApplication().setStatusBarOrientation(c.orientation);
        Views().runBBSView();
        auto forum = std::dynamic_pointer_cast<RvBBSView>(Root().presentedViewController());
        ASSERT_TRUE(forum);
        // Asking a view controller for its view loads it, so the web view and the bar are there
        // for the checks below.
        forum->view();
        EXPECT_EQ(forum->webView->frame(), CGRectMake(0, 44, c.width, c.height));
        EXPECT_EQ(forum->navigationBar.lock()->frame(), CGRectMake(0, 0, c.width, 44));
        EXPECT_EQ(forum->webView->loadedURLs(), (std::vector<std::string>{"https://forum.example.test/board"}));
        EXPECT_FALSE(forum->shouldAutorotate());
        // The page's own requests stay on the web.
        EXPECT_FALSE(forum->webView->FollowLink("javascript:void(0)"));
        EXPECT_TRUE(forum->webView->FollowLink("https://forum.example.test/thread"));
        // The opening has to finish before the back button is tapped, and the closing before the
        // next orientation presents a new forum.
        frames.Run(0.35f, 0.05f);
        Tap(forum->backButton);
        frames.Run(0.35f, 0.05f);
        EXPECT_FALSE(Root().presentedViewController());
    }
}

TEST_F(EntranceAndPages, TheCertificationHostClosesAndTheNoticeFollowsOnlyAfterALoginWithTheSwitchOn) {
    UserDefaults::standard().setString("gameId", "G");
    struct Case {
        bool isLogined;
        const char* noticeSwitch;
        bool notice;
    };
    // The notice needs both a login and the switch; the second and third rows each take one of
    // them away.
    for (const auto& c : {Case{true, "true", true}, Case{false, "true", false}, Case{true, "false", false}}) {
        SCOPED_TRACE(::testing::Message() << c.isLogined << " " << c.noticeSwitch);
        UserDefaults::standard().setString(RvConfigManager::NoticeViewEnable, c.noticeSwitch);
        auto controller = std::make_shared<RvCertificationViewController>();
        // Connects the controller to the views manager, whose handler opens the notice when the
        // conditions are met.
        controller->dismissViewControllerCompleteWith = [](RvCertificationViewController& closed) {
            RvViewsManager::defaultManager().dismissViewControllerCompleteWith(closed);
        };
        controller->isLogined = c.isLogined;
        Root().presentViewController(controller, true);
        frames.Run(0.35f, 0.05f);
        auto host = controller->certificationView.lock();
        ASSERT_TRUE(host);
        // Landscape by the configured orientation.
        EXPECT_EQ(host->UIView::center(), (CGPoint{284, 160}));
        Tap(host->closeBtn);
        // Not yet: the notice waits until the host has been dismissed.
        EXPECT_FALSE(Views().noticeView());
        frames.Run(0.35f, 0.05f);
        EXPECT_FALSE(Root().presentedViewController());
        auto notice = Views().noticeView();
        EXPECT_EQ(notice != nullptr, c.notice);
        // Taken down here so that a later row, which expects none, does not find this one.
        if (notice) notice->removeFromSuperview();
    }
}

}  // namespace
}  // namespace zt
