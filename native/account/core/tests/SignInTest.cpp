#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/account/core/RvPlatform.h"
#include "native/account/core/RvSDK.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/core/UserLoginInfoDB.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/store/DBHelperController.h"
#include "native/account/screens/RvAccountScreens.h"
#include "native/account/views/RvAlertViewManager.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/MD5.h"
#include "native/sdk/common/TextValues.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/GlobalQueue.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/NotificationCenter.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"
#include "platform/ios/UserDefaults.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/native/AccountFixture.h"
#include "testing/native/RecordingRvSDKDelegate.h"

namespace zt {
namespace {

using iOS::UserDefaults;
using iOS::Value;

// One row of the saved-accounts table as the file holds it.
struct Row {
    std::string password;
    std::string type;
    std::string lastLoginTime;
};

std::optional<Row> ReadRow(const std::string& account) {
    sqlite3* db = nullptr;
    std::optional<Row> row;
    if (sqlite3_open_v2(DBHelperController::DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "select password, type, lastLoginTime from tb_tessar_rvsdk_users where account = ?", -1,
                           &statement, nullptr);
        sqlite3_bind_text(statement, 1, account.c_str(), -1, SQLITE_TRANSIENT);
        auto text = [&](int column) {
            auto* value = sqlite3_column_text(statement, column);
            return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
        };
        if (sqlite3_step(statement) == SQLITE_ROW) row = Row{text(0), text(1), text(2)};
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return row;
}

class SignIn : public testing::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        UserDefaults::standard().setString("openAlert", "close");
        window = iOS::UIView::Make<iOS::UIWindow>(iOS::UIScreen::mainScreen().bounds());
        window->setRootViewController(std::make_shared<iOS::UIViewController>());
        window->makeKeyAndVisible();
    }
    // Written before the manager starts, as rows of an earlier run.
    static void Saved(const std::string& account, const std::string& password, const std::string& time, bool formal) {
        UserLoginInfoEntity entity;
        entity.account = account;
        entity.password = password;
        entity.loginTime = time;
        entity.isFormalUser = formal;
        ASSERT_TRUE(UserLoginInfoDB().updateUserLoginInfoWithEntity(entity));
    }
    void Init() {
        Sdk().RvSDKInitWithGameId_withDelegate("G", game.delegate());
        Settle();
    }
    // Until the game heard `count` answers, moving the clock past the success tip.
    bool Answers(std::size_t count) {
        return Until([&] {
            frames.Run(0.05f);
            return game.events.size() >= count;
        });
    }
    // The certification request runs from the global queue and answers on the main one.
    void Refreshed() {
        iOS::GlobalQueue::WaitIdle();
        Settle();
        iOS::MainQueue::RunPending();
    }
    static RvSDK& Sdk() { return RvSDK::defaultSDK(); }
    static RvPlatform& Platform() { return RvPlatform::defaultPlatform(); }
    static RvViewsManager& Views() { return RvViewsManager::defaultManager(); }
    static std::string KeyOf(const std::string& value) {
        return TextValues::lowercaseString(MD5::md5(value + testing::BundleBuilder::RequestSalt));
    }
    // The screen the container shows, when the container is on the window.
    std::shared_ptr<iOS::UIView> Shown() const {
        auto container = Views().rootViewController();
        return container && container->superview() ? container->topView() : nullptr;
    }

    std::shared_ptr<iOS::UIWindow> window;
    testing::RecordingRvSDKDelegate game;
    testing::FrameStepper frames;
};

TEST_F(SignIn, AutoLoginSignsTheNewestSavedAccountInAndAGuestStaysAGuest) {
    fake.AddAccount("a", "formal-pw", true);
    fake.AddAccount("g", "g", false);
    Saved("a", "formal-pw", "20260101000000000", true);
    Saved("g", "g", "20260102000000000", false);
    UserDefaults::standard().setBool("accountIsAutoLogin", true);
    Init();
    game.events.clear();

    Sdk().RvSDKLoginWithExt("{\"ext\":1}");
    EXPECT_TRUE(Platform().startLogin());
    Sdk().RvSDKLoginWithExt("again");
    ASSERT_TRUE(Answers(1));
    ASSERT_EQ(game.events.size(), 1u);
    EXPECT_EQ(game.events[0].callback, "RvloginSuccessWithResult");
    EXPECT_EQ(game.events[0].text, R"({"userId":"g", "token":"T1", "code":1})");
    EXPECT_FALSE(Views().entranceView());
    EXPECT_FALSE(Platform().startLogin());

    auto logins = fake.Calls("userLogin");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].form["passportName"], "g");
    EXPECT_EQ(fake.DecryptEnc(logins[0].form["password"]), "g");
    auto row = ReadRow("g");
    ASSERT_TRUE(row);
    EXPECT_TRUE(std::regex_match(row->lastLoginTime, std::regex("[0-9]{17}"))) << row->lastLoginTime;
    EXPECT_GT(row->lastLoginTime, "20260102000000000");
    EXPECT_EQ(row->type, "0");
    EXPECT_FALSE(Sdk().RvIsFormalUser());
    EXPECT_TRUE(RvUserManager::defaultManager().autoLogin());

    // The certification is asked for the signed-in account with its key.
    Refreshed();
    auto check = fake.LastCall("checkUserIsModifyIDINFOS");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->form["passportName"], "g");
    EXPECT_EQ(check->form["key"], KeyOf("g"));
    // A guest is not offered certification; the floating button is up.
    EXPECT_FALSE(window->rootViewController()->presentedViewController());
    ASSERT_TRUE(Views().ufoBtn());
    EXPECT_EQ(Views().ufoBtn()->superview(), window->rootViewController()->view().get());
}

TEST_F(SignIn, WithoutAutoLoginOrWithoutASavedAccountTheEntranceOpens) {
    for (bool autoLogin : {false, true}) {
        UserDefaults::standard().setBool("accountIsAutoLogin", autoLogin);
        Init();
        Sdk().RvSDKLoginWithExt("");
        Sdk().RvSDKLoginWithExt("");
        ASSERT_TRUE(Views().entranceView()) << autoLogin;
        EXPECT_EQ(Shown(), Views().entranceView()) << autoLogin;
        EXPECT_EQ(Views().views().size(), 1u) << autoLogin;
        // Closing the screens ends the flow: the game hears the cancel and may log in again.
        iOS::UIButton sender;
        Views().entranceView()->closeBtnClick(sender);
        EXPECT_EQ(game.Count("RvLoginCancel"), autoLogin ? 3 : 1);
        Sdk().RvSDKLoginWithExt("");
        EXPECT_EQ(Shown(), Views().entranceView());
        EXPECT_EQ(Views().views().size(), 1u);
        Views().entranceView()->closeBtnClick(sender);
    }
    Settle();
    EXPECT_TRUE(fake.Calls("userLogin").empty());
}

TEST_F(SignIn, FailuresReachTheGameAsTextAndFreeTheGuard) {
    struct Case {
        const char* name;
        std::function<void(testing::AccountServiceFake&)> script;
        std::string message;
        bool autoLoginAfter;
    };
    const Case cases[] = {
        {"wrong password", [](auto& f) { f.ScriptResultCode("userLogin", -1402); }, "登陆密码和帐号不匹配", false},
        {"empty body", [](auto& f) { f.Script("userLogin", {200, ""}); }, "服务器未定义错误码:0", true},
        {"refused connection",
         [&](auto&) { iOS::HttpClient::InjectError(fake.BaseUrl() + "userLogin", iOS::NSURLErrorCannotConnectToHost); },
         "服务器异常", true},
    };
    fake.AddAccount("a", "pw-1", true);
    Saved("a", "pw-1", "20260101000000000", true);
    Init();
    for (const auto& c : cases) {
        UserDefaults::standard().setBool("accountIsAutoLogin", true);
        game.events.clear();
        c.script(fake);
        Sdk().RvSDKLoginWithExt("");
        ASSERT_TRUE(Answers(1)) << c.name;
        ASSERT_EQ(game.events.size(), 1u) << c.name;
        EXPECT_EQ(game.events[0].callback, "RvloginFailedWithResult") << c.name;
        EXPECT_EQ(game.events[0].text, R"({"code":-1,"msg":")" + c.message + "\"}") << c.name;
        EXPECT_FALSE(Platform().startLogin()) << c.name;
        EXPECT_FALSE(Views().loginStatus()) << c.name;
        EXPECT_EQ(RvUserManager::defaultManager().autoLogin(), c.autoLoginAfter) << c.name;
    }
    // A failed quick login tells the game the tip the player saw.
    game.events.clear();
    fake.ScriptResultCode("regRandomLogin", -200);
    Views().beginFastLogin();
    ASSERT_TRUE(Answers(1));
    EXPECT_EQ(game.events[0].text, R"x({"code":-1,"msg":"TIP(rvsdk_retry)"})x");
    // A fresh login after all of them goes out again.
    UserDefaults::standard().setBool("accountIsAutoLogin", true);
    Sdk().RvSDKLoginWithExt("");
    ASSERT_TRUE(Answers(2));
    EXPECT_EQ(game.events[1].callback, "RvloginSuccessWithResult");
}

TEST_F(SignIn, AGuestIsOfferedBindingBeforeTheLoginIsReported) {
    struct Case {
        bool ticked;
        int button;
        bool alertNextTime;
    };
    for (auto c : {Case{true, 1, false}, Case{false, 1, true}, Case{true, 0, true}}) {
        UserDefaults::standard().removeObjectForKey("openAlert");
        Init();
        game.events.clear();
        fake.ScriptResultCode("regRandomLogin", 1, Value{{"passport", "Guest7"}});
        fake.ScriptResultCode("userLogin", 1, Value{{"token", "TG"}});
        Views().beginFastLogin();
        ASSERT_TRUE(Until([&] {
            frames.Run(0.05f);
            return Views().alert() && Views().alert()->superview();
        })) << c.ticked << c.button;
        EXPECT_EQ(game.Count("RvloginSuccessWithResult"), 0);
        auto panel = Views().alert()->panel();
        if (c.ticked) panel->selectedBtn.lock()->tap();
        (c.button == 0 ? panel->ensureBtn : panel->cancelBtn).lock()->tap();
        frames.Run(0.3f);
        EXPECT_FALSE(Views().alert()->superview());
        if (c.button == 0) {
            // Binding opens in a new container; the binding screen reports the login later.
            auto binding = std::dynamic_pointer_cast<RvBindAccountView>(Shown());
            ASSERT_TRUE(binding);
            EXPECT_TRUE(binding->openFromLoading);
            EXPECT_FALSE(binding->openFromUserCenter || binding->openFromPayment);
            EXPECT_EQ(game.Count("RvloginSuccessWithResult"), 0);
            Views().closeViews();
        } else {
            iOS::MainQueue::RunPending();
            ASSERT_EQ(game.Count("RvloginSuccessWithResult"), 1);
            EXPECT_EQ(game.Last("RvloginSuccessWithResult")->text, R"({"userId":"guest7", "token":"TG", "code":1})");
        }
        // The next guest login: the alert again, or the report at once after the tip.
        game.events.clear();
        fake.ScriptResultCode("userLogin", 1, Value{{"token", "TG"}});
        Views().beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount("guest7", "guest7", true, false);
        ASSERT_TRUE(Until([&] {
            frames.Run(0.05f);
            return (Views().alert() && Views().alert()->superview()) || game.Count("RvloginSuccessWithResult") > 0;
        }));
        EXPECT_EQ(game.Count("RvloginSuccessWithResult"), c.alertNextTime ? 0 : 1) << c.ticked << c.button;
        Views().dismissUFOButton();
        Sdk().RvSDKLogout();
    }
}

TEST_F(SignIn, TheCertificationFlagFollowsTheServiceAnswersOnly) {
    fake.AddAccount("a", "pw-1", true);
    Saved("a", "pw-1", "20260101000000000", true);
    UserDefaults::standard().setBool("accountIsAutoLogin", true);
    Init();
    // Both the certification offer and the flag ask after a formal login.
    for (int i = 0; i < 2; ++i)
        fake.ScriptResultCode("checkUserIsModifyIDINFOS", -1417, Value{{"idCode", "110101199001011234"}});
    Sdk().RvSDKLoginWithExt("");
    ASSERT_TRUE(Answers(2));
    Refreshed();
    EXPECT_TRUE(Sdk().RvHasCertification());
    EXPECT_FALSE(window->rootViewController()->presentedViewController());
    const std::pair<long long, bool> answers[] = {{1, false}, {-1417, true}, {7, true}, {-1, false}, {7, false}};
    auto& users = RvUserManager::defaultManager();
    for (const auto& [code, certified] : answers) {
        fake.ScriptResultCode("checkUserIsModifyIDINFOS", code);
        users.userHasCertification();
        Refreshed();
        EXPECT_EQ(Sdk().RvHasCertification(), certified) << code;
    }
    EXPECT_EQ(fake.Calls("checkUserIsModifyIDINFOS").size(), 7u);
}

TEST_F(SignIn, LogoutSignedInAnswersTheGameAndSignedOutOnlyShowsAnAlert) {
    fake.AddAccount("a", "pw-1", true);
    Saved("a", "pw-1", "20260101000000000", true);
    UserDefaults::standard().setBool("accountIsAutoLogin", true);
    Init();
    Sdk().RvSDKLoginWithExt("");
    ASSERT_TRUE(Answers(2));
    game.events.clear();
    Sdk().RvSDKUserCenterWithParams("");
    ASSERT_TRUE(Views().userCenter());
    EXPECT_TRUE(Views().userCenter()->isFormalUC);
    EXPECT_EQ(Shown(), Views().userCenter());

    Sdk().RvSDKLogout();
    ASSERT_EQ(game.events.size(), 1u);
    EXPECT_EQ(game.events[0].callback, "RvlogoutSuccessWithResult");
    EXPECT_EQ(iOS::JSONSerialization::Parse(*game.events[0].text), (Value{{"code", 1}}));
    auto& users = RvUserManager::defaultManager();
    EXPECT_EQ(users.currentUser().account, "");
    EXPECT_EQ(users.currentUser().password, "");
    EXPECT_FALSE(users.token());
    EXPECT_TRUE(Sdk().RvIsFormalUser());
    EXPECT_FALSE(users.autoLogin());
    EXPECT_FALSE(Views().loginStatus());
    EXPECT_EQ(RvAlertViewManager::defaultAlertManager().current()->message, "你已经成功退出登录!");

    // Each message first slides the one before out.
    Sdk().RvSDKLogout();
    frames.Run(0.35f, 0.05f);
    EXPECT_EQ(game.events.size(), 1u);
    EXPECT_EQ(RvAlertViewManager::defaultAlertManager().current()->message, "还未登录，请先登录");
    // The user centre needs a signed-in account too.
    Sdk().RvSDKUserCenterWithParams("");
    frames.Run(0.35f, 0.05f);
    EXPECT_EQ(RvAlertViewManager::defaultAlertManager().shown().size(), 3u);
}

TEST_F(SignIn, NoSecretReachesTheLog) {
    const std::string password = "Pw-Secr3t-77";
    const std::string token = "tok-9f8e7d6c";
    const std::string idCode = "110101199001011234";
    const std::string phone = "13912345678";
    fake.AddAccount("a", password, true);
    Saved("a", password, "20260101000000000", true);
    UserDefaults::standard().setBool("accountIsAutoLogin", true);
    testing::LogRecorder log;
    Init();
    fake.ScriptResultCode("userLogin", 1, Value{{"token", token}});
    fake.ScriptResultCode("checkUserIsModifyIDINFOS", -1417, Value{{"idCode", idCode}});
    Sdk().RvSDKLoginWithExt("");
    ASSERT_TRUE(Answers(2));
    Refreshed();
    fake.ScriptResultCode("isBindPhoneNum", -1304, Value{{"phoneNum", phone}});
    bool answered = false;
    RvRequestCenter::requestForHasBindedCellphoneWithAccount_andFinishCallBack_andFailure(
        "a", [&](bool, const std::optional<std::string>&) { answered = true; }, {});
    ASSERT_TRUE(Until([&] { return answered; }));
    Sdk().RvSDKEnterGameWithParams("{\"token\":\"" + token + "\", broken");
    iOS::MainQueue::RunPending();

    ASSERT_GT(log.lines.size(), 10u);
    for (const auto& line : log.lines)
        for (const auto& secret : {password, token, idCode, phone})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

TEST_F(SignIn, LeavingClosingAndSwitchingReachTheGameInTheirForms) {
    testing::RecordingRvSDKDelegate quiet({"RvlogoutSuccessWithResult"});
    Sdk().RvSDKInitWithGameId_withDelegate("G", quiet.delegate());
    Settle();
    quiet.events.clear();
    auto& center = iOS::NotificationCenter::defaultCenter();
    Sdk().RvSDKLoginWithExt("");
    ASSERT_TRUE(Platform().startLogin());
    center.post("GqOnLeaveLoginPlatformNotification");
    EXPECT_FALSE(Platform().startLogin());
    ASSERT_EQ(quiet.events.size(), 1u);
    EXPECT_EQ(quiet.events[0].callback, "RvloginFailedWithResult");
    EXPECT_EQ(iOS::JSONSerialization::Parse(*quiet.events[0].text), (Value{{"userId", ""}, {"token", ""}, {"code", 2}}));

    testing::LogRecorder log;
    Sdk().RvSDKLoginWithExt("");
    center.post("GqCloseCurrenttControllerNotification", nullptr, {{"reason", std::string("closed")}});
    EXPECT_FALSE(Platform().startLogin());
    EXPECT_EQ(log.Count(engine::LogType::Log, "onLeaveLoginPlatformWithInfor:closed"), 1);

    fake.AddAccount("b", "pw-b", true);
    Views().beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount("B", "pw-b", false, true);
    ASSERT_TRUE(Until([&] {
        frames.Run(0.05f);
        return quiet.events.size() == 2;
    }));
    EXPECT_EQ(quiet.events[1].callback, "RvswitchAccountWithResult");
    EXPECT_EQ(quiet.events[1].text, R"({"userId":"b", "token":"T1", "code":1})");
    // A delegate without the logout answer hears nothing of it.
    Sdk().RvSDKLogout();
    EXPECT_EQ(quiet.events.size(), 2u);
    EXPECT_FALSE(Views().loginStatus());
    // A success reported without a signed-in account has no text; it is
    // reported once the sign-out message has slid away.
    center.post("loginSuccessCallBack");
    frames.Run(0.35f, 0.05f);
    ASSERT_EQ(quiet.events.size(), 3u);
    EXPECT_EQ(quiet.events[2].callback, "RvloginSuccessWithResult");
    EXPECT_FALSE(quiet.events[2].text);
    iOS::GlobalQueue::WaitIdle();
}

TEST_F(SignIn, WithoutTheCertificateThePasswordIsSentEmptyAndTheLoginFails) {
    fake.AddAccount("a", "pw-1", true);
    Saved("a", "pw-1", "20260101000000000", true);
    UserDefaults::standard().setBool("accountIsAutoLogin", true);
    std::filesystem::remove(iOS::FileManager::applicationDirectory() / "RvSDKResource.bundle" / "public_key.der");
    testing::LogRecorder log;
    Init();
    Sdk().RvSDKLoginWithExt("");
    ASSERT_TRUE(Answers(2));
    EXPECT_EQ(game.events[1].callback, "RvloginFailedWithResult");
    EXPECT_EQ(log.Count(engine::LogType::Log, "Can not find pub.der"), 1);
    EXPECT_EQ(fake.LastCall("userLogin")->form["password"], "");
    const auto& tip = RvTipsManager::defaultManager().shown().back();
    EXPECT_EQ(tip.kind, RvTipsManager::Kind::Failure);
    EXPECT_EQ(tip.message, "TIP(rvsdk_password_error_please_input_again)");
}

TEST(LoginStateOrientation, OnlyAPhoneTurningBetweenPortraitAndLandscapeRebuildsTheContainer) {
    testing::TempDataRoot root;
    struct Case {
        int idiom;
        iOS::UIInterfaceOrientation from, to;
        bool rebuilt;
        unsigned mask;
    };
    using O = iOS::UIInterfaceOrientation;
    const Case cases[] = {
        {0, O::UIInterfaceOrientationLandscapeLeft, O::UIInterfaceOrientationLandscapeRight, false, 24},
        {0, O::UIInterfaceOrientationPortrait, O::UIInterfaceOrientationLandscapeLeft, true, 24},
        {0, O::UIInterfaceOrientationLandscapeRight, O::UIInterfaceOrientationPortraitUpsideDown, true, 2},
        {0, O::UIInterfaceOrientationPortrait, O::UIInterfaceOrientationPortraitUpsideDown, false, 2},
        {1, O::UIInterfaceOrientationPortrait, O::UIInterfaceOrientationLandscapeLeft, false, 24},
    };
    auto& application = iOS::UIApplication::sharedApplication();
    auto& platform = RvPlatform::defaultPlatform();
    for (const auto& c : cases) {
        iOS::DeviceProfile::current().interfaceIdiom = c.idiom;
        application.setStatusBarOrientation(c.from);
        platform.currentInterfaceOrientation();
        auto before = RvViewsManager::defaultManager().rootViewController();
        application.setStatusBarOrientation(c.to);
        platform.currentInterfaceOrientation();
        EXPECT_EQ(RvViewsManager::defaultManager().rootViewController() != before, c.rebuilt) << c.from << c.to;
        EXPECT_EQ(RvViewsManager::defaultManager().storedInterfaceOrientation(), c.to);
        EXPECT_EQ(RvNavigationController::supportedInterfaceOrientations(), c.mask);
        EXPECT_EQ(RvNavigationController::shouldAutorotateToInterfaceOrientation(4), c.mask == 24);
        EXPECT_EQ(RvNavigationController::shouldAutorotateToInterfaceOrientation(1), c.mask == 2);
    }
}

}  // namespace
}  // namespace zt
