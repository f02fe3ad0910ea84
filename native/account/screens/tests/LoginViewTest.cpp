#include <sqlite3.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/account/core/RvUserManager.h"
#include "native/account/core/UserLoginInfoDB.h"
#include "native/account/screens/RvAccountListCell.h"
#include "native/account/screens/RvAccountScreens.h"
#include "native/account/screens/RvLoginView.h"
#include "native/account/store/DBHelperController.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/NotificationCenter.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"
#include "platform/ios/UserDefaults.h"
#include "testing/FrameStepper.h"
#include "testing/native/AccountFixture.h"

namespace zt {
namespace {

using namespace iOS;

class LoginScreen : public testing::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        window = UIView::Make<UIWindow>(UIScreen::mainScreen().bounds());
        window->setRootViewController(std::make_shared<UIViewController>());
        window->makeKeyAndVisible();
    }
    testing::BundleBuilder Bundle() override {
        auto builder = AccountFixture::Bundle();
        for (const auto& line : uxLines) builder.UxConfigLine(line);
        return builder;
    }
    void Save(const std::string& account, const std::string& password, const std::string& time, bool formal = true) {
        UserLoginInfoEntity entity;
        entity.account = account;
        entity.password = password;
        entity.loginTime = time;
        entity.isFormalUser = formal;
        RvUserManager::defaultManager().updateEntity(entity);
    }
    RvLoginView& Open() {
        auto& manager = RvViewsManager::defaultManager();
        manager.openAccountContainer();
        manager.runLoginView();
        view = manager.loginView();
        return *view;
    }
    UITextField& Account() { return *view->sdk_account_textField.lock(); }
    UITextField& Password() { return *view->sdk_password_textField.lock(); }
    UIButton& Toggle() { return *view->account_list_btn.lock(); }
    const std::vector<RvTipsManager::Hud>& Huds() { return RvTipsManager::defaultManager().shown(); }

    std::vector<std::string> uxLines;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<RvLoginView> view;
};

TEST_F(LoginScreen, TypingAndPressingLoginSignsInAndSavesTheAccount) {
    fake.AddAccount("player01", "se+cr/et=1");
    int successes = 0;
    NotificationCenter::defaultCenter().addObserver("loginSuccessCallBack", nullptr, [&](const Notification&) { ++successes; });
    Open();
    Account().typeText("Player01");
    Password().typeText("se+cr/et=1");
    ASSERT_TRUE(view->loginBtn.lock()->tap());
    ASSERT_TRUE(Until([&] { return RvUserManager::defaultManager().token().has_value(); }));
    // The sign-in notice follows once the success view has gone (1 s and its fade).
    EXPECT_EQ(successes, 0);
    testing::FrameStepper frames;
    frames.Run(1.0f);
    EXPECT_EQ(successes, 0);
    frames.Run(0.2f);
    EXPECT_EQ(successes, 1);

    auto call = fake.LastCall("userLogin");
    ASSERT_TRUE(call);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(call->request.body, match,
                                 std::regex("passportName=player01&password=([A-Za-z0-9%]+)&strType=1&userMAC=([A-Za-z0-9-]+)")))
        << call->request.body;
    EXPECT_EQ(fake.DecryptEnc(call->form["password"]), "se+cr/et=1");

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(DBHelperController::DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "select account, password, type, bindPhone from tb_tessar_rvsdk_users", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "player01");
    EXPECT_TRUE(view->colorTextLabel.lock());
    std::string stored = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    EXPECT_NE(stored, "se+cr/et=1");
    EXPECT_EQ(stored.size() % 4, 0u);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)), "1");
    EXPECT_EQ(sqlite3_column_type(statement, 3), SQLITE_NULL);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    sqlite3_close(db);

    EXPECT_TRUE(UserDefaults::standard().boolForKey("accountIsAutoLogin"));
    EXPECT_EQ(RvUserManager::defaultManager().token(), "T1");
    EXPECT_FALSE(RvViewsManager::defaultManager().rootViewController());
    ASSERT_FALSE(Huds().empty());
    EXPECT_EQ(Huds().back().kind, RvTipsManager::Kind::Success);
    EXPECT_EQ(Huds().back().message, TipText("rvsdk_login_successed"));
}

TEST_F(LoginScreen, SavedFormalAccountsFillTheFieldsAndTheListFolds) {
    Open();
    EXPECT_EQ(Account().text, "");
    EXPECT_EQ(Password().text, "");
    EXPECT_TRUE(view->closeBtn.expired() || !view->closeBtn.lock()->superview());
    view->account_list_btnClick(Toggle());
    EXPECT_EQ(view->tableView->frame().size.height, 0.0);

    for (int count : {2, 5}) {
        // A fresh screen reads the saved accounts anew.
        RvViewsManager::defaultManager().close(nullptr);
        RvViewsManager::defaultManager() = RvViewsManager();
        for (int i = 0; i < count; ++i)
            Save("saved" + std::to_string(count) + std::to_string(i), "pw" + std::to_string(i),
                 "2020010100000000" + std::to_string(i));
        Save("guest9", "guest9", "20300101000000000", false);
        Open();
        EXPECT_EQ(Account().text, "saved" + std::to_string(count) + std::to_string(count - 1));
        EXPECT_EQ(Password().text, "pw" + std::to_string(count - 1));
        view->account_list_btnClick(Toggle());
        EXPECT_TRUE(Toggle().isSelected());
        // Two formal accounts, then seven (the guest is never listed).
        EXPECT_EQ(view->tableView->frame().size.height, count == 2 ? 70.0 : 105.0) << count;
    }
    auto account = view->sdk_account_textField.lock();
    CGRect row = account->superview()->frame();
    EXPECT_EQ(view->tableView->frame().minY(), row.maxY() - 4);
    EXPECT_EQ(view->tableView->frame().minX(), row.minX());
    EXPECT_EQ(view->tableView->indexPathsForVisibleRows().size(), 3u);
}

TEST_F(LoginScreen, ChoosingAndDeletingRows) {
    Save("alpha01", "pw-a", "20200101000000001");
    Save("beta001", "pw-b", "20200101000000002");
    Save("gamma01", "pw-c", "20200101000000003");
    Open();
    Account().text = "alpha01";
    view->account_list_btnClick(Toggle());
    EXPECT_EQ(view->selectedIndexPath, (NSIndexPath{0, 2}));
    Account().text = "nobody1";
    view->getSelectedIndexPathBeforeTableViewShow();
    EXPECT_EQ(view->selectedIndexPath, (NSIndexPath{0, 2}));

    view->tableView->selectRow({0, 1});
    EXPECT_EQ(Account().text, "beta001");
    EXPECT_EQ(Password().text, "pw-b");
    EXPECT_FALSE(Toggle().isSelected());
    EXPECT_EQ(view->tableView->frame().size.height, 0.0);
    EXPECT_EQ(view->passwordForAccount(std::string("gamma01")), "pw-c");
    EXPECT_EQ(view->passwordForAccount(std::nullopt), std::nullopt);

    view->account_list_btnClick(Toggle());
    auto cell = std::dynamic_pointer_cast<RvAccountListCell>(view->tableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->accountLabel->text, "gamma01");
    cell->accountDelBtn->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_FALSE(UserLoginInfoDB().userIsExist("gamma01"));
    EXPECT_EQ(view->accountListArray().size(), 2u);
    EXPECT_EQ(Account().text, "beta001");
    EXPECT_EQ(view->tableView->frame().size.height, 3 * RvLoginView::RowHeight);

    view->clearButtonClick(*view->loginBtn.lock());
    EXPECT_EQ(Account().text, "");
    EXPECT_FALSE(view->selectedIndexPath);
}

TEST_F(LoginScreen, EveryInputCheckShowsOneTipAndSendsNothing) {
    struct Case {
        std::string account, password;
        const char* tip;  // null: the request goes out
    };
    const Case cases[] = {
        {"", "secret1", "rvsdk_please_input_account"},
        {"player01", "", "rvsdk_please_input_password"},
        {"player01", "12345", "rvsdk_password_rule_limit"},
        {"abc12", "secret1", "rvsdk_account_rule_limit"},
        {"_player1", "secret1", "rvsdk_account_rule_limit"},
        {"player01!", "secret1", "rvsdk_account_rule_limit"},
        {"RVplayer", "secret1", "rvsdk_account_rule_limit"},
        {"rVplayer", "secret1", "rvsdk_account_rule_limit"},
        {"rvplayer", "secret1", "rvsdk_account_rule_limit"},
        {"player01", "sec ret1", "rvsdk_password_rule_limit"},
        {"player01", "密码密码密码", "rvsdk_password_rule_limit"},
        {"player01", std::string(40, 'k'), nullptr},
        {"pl.ay-er_1@x", "secret1", nullptr},
    };
    Open();
    for (const auto& c : cases) {
        std::size_t before = Huds().size();
        std::size_t sent = fake.Calls("userLogin").size();
        Account().text = c.account;
        Password().text = c.password;
        view->loginBtnClick(*view->loginBtn.lock());
        if (c.tip) {
            ASSERT_EQ(Huds().size(), before + 1) << c.account << "/" << c.password;
            EXPECT_EQ(Huds().back().message, TipText(c.tip)) << c.account << "/" << c.password;
            Settle();
            EXPECT_EQ(fake.Calls("userLogin").size(), sent) << c.account;
        } else {
            EXPECT_EQ(Huds().back().kind, RvTipsManager::Kind::Loading) << c.account;
            ASSERT_TRUE(Until([&] { return Huds().back().kind == RvTipsManager::Kind::Failure; })) << c.account;
            EXPECT_EQ(fake.Calls("userLogin").size(), sent + 1) << c.account;
        }
    }
}

TEST_F(LoginScreen, FindPasswordAsksWhetherAPhoneIsBound) {
    fake.AddAccount("bound01", "pw1234", true, "13800001234");
    fake.AddAccount("loose01", "pw1234");
    Open();
    auto& manager = RvViewsManager::defaultManager();
    Account().text = "";
    view->findPassWordBtnClick(*view->loginBtn.lock());
    EXPECT_EQ(Huds().back().message, TipText("rvsdk_input_account_of_findpwd"));
    Settle();
    EXPECT_TRUE(fake.Calls("isBindPhoneNum").empty());

    Account().text = "bound01";
    view->findPassWordBtnClick(*view->loginBtn.lock());
    ASSERT_TRUE(Until([&] { return manager.views().size() == 2; }));
    auto reset = std::dynamic_pointer_cast<RvResetPasswordView>(manager.views().back());
    ASSERT_TRUE(reset);
    EXPECT_EQ(manager.rootViewController()->topView(), reset);
    EXPECT_EQ(reset->accountTextField.lock()->text, "bound01");

    Account().text = "loose01";
    view->findPassWordBtnClick(*view->loginBtn.lock());
    ASSERT_TRUE(Until([&] { return Huds().back().message == TipText("rvsdk_account_unbind_phone"); }));
    EXPECT_EQ(manager.views().size(), 2u);

    HttpClient::InjectError(fake.BaseUrl(), NSURLErrorNotConnectedToInternet);
    view->findPassWordBtnClick(*view->loginBtn.lock());
    ASSERT_TRUE(Until([&] { return manager.views().size() == 3; }));
}

TEST_F(LoginScreen, TheFifthLogoTapShowsTheVersionUntilOkIsPressed) {
    Open();
    auto& logo = *view->loginBtn.lock();
    for (int tap = 1; tap <= 6; ++tap) view->logoBtnClick(logo);
    ASSERT_EQ(UIAlertView::visibleAlerts().size(), 1u);
    auto alert = UIAlertView::topAlert();
    EXPECT_EQ(alert->message, "UxSDK-V2.0.1.13");
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "OK");
    alert->press(0);
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty());
    for (int tap = 1; tap <= 4; ++tap) view->logoBtnClick(logo);
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty());
    view->logoBtnClick(logo);
    EXPECT_EQ(UIAlertView::visibleAlerts().size(), 1u);
}

class LandscapeLoginScreen : public LoginScreen {
protected:
    void SetUp() override {
        uxLines = {"orientation=1", "showCloseButton=1"};
        DeviceProfile::current().screenWidth = 667;
        DeviceProfile::current().screenHeight = 375;
        LoginScreen::SetUp();
    }
    void Keyboard(const CGRect& frame) {
        NotificationCenter::defaultCenter().post(UIKeyboardWillShowNotification, nullptr,
                                                 {{UIKeyboardFrameEndUserInfoKey, frame}});
    }
};

TEST_F(LandscapeLoginScreen, TheKeyboardLiftsTheContainerByTheOverlapAndTwenty) {
    // The container is centred on the 667 x 375 screen with the 320 x 300
    // login frame, so the password field lies at {203.5, 147.5} {260, 40}.
    struct Case {
        UIInterfaceOrientation orientation;
        const char* version;
        CGRect keyboard;
        std::optional<CGPoint> centre;
    };
    const Case cases[] = {
        {UIInterfaceOrientationLandscapeRight, "9.3.5", CGRectMake(0, 159, 667, 216), CGPoint{333.5, 139}},
        {UIInterfaceOrientationLandscapeLeft, "9.3.5", CGRectMake(0, 159, 667, 216), CGPoint{333.5, 139}},
        {UIInterfaceOrientationLandscapeRight, "9.3.5", CGRectMake(0, 213, 667, 162), std::nullopt},
        // Before iOS 8 orientation 3 measures from the field's left edge, 4 from its right edge.
        {UIInterfaceOrientationLandscapeRight, "7.1", CGRectMake(0, 0, 216, 667), CGPoint{333.5, 155}},
        {UIInterfaceOrientationLandscapeLeft, "7.1", CGRectMake(0, 0, 216, 667), CGPoint{333.5, -137}},
        {UIInterfaceOrientationPortrait, "9.3.5", CGRectMake(0, 159, 667, 216), std::nullopt},
    };
    Open();
    EXPECT_TRUE(view->closeBtn.lock()->superview());
    auto container = RvViewsManager::defaultManager().rootViewController();
    const CGPoint home{333.5, 187.5};
    for (const auto& c : cases) {
        UIApplication::sharedApplication().setStatusBarOrientation(c.orientation);
        DeviceProfile::current().systemVersion = c.version;
        Keyboard(c.keyboard);
        EXPECT_EQ(container->center(), c.centre.value_or(home)) << c.version << " " << c.orientation;
        // A repeated notice measures from where the field was before the first move.
        Keyboard(c.keyboard);
        EXPECT_EQ(container->center(), c.centre.value_or(home)) << c.version << " " << c.orientation;
        NotificationCenter::defaultCenter().post(UIKeyboardWillHideNotification);
        EXPECT_EQ(container->center(), home);
        EXPECT_EQ(view->currentTFFrameBeforeKBShow, CGRectZero);
    }
}

}  // namespace
}  // namespace zt
