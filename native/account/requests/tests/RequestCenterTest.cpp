#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/core/UserLoginInfoDB.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/views/RvViewsManager.h"
#include "platform/ios/UserDefaults.h"
#include "testing/LogRecorder.h"
#include "testing/native/AccountFixture.h"

namespace zt {
namespace {

using iOS::Value;
using Tip = RvRequestCenter::Tip;
using MessageCallback = RvRequestCenter::MessageCallback;
using Rc = RvRequestCenter;

// What one request reported.
struct Seen {
    int calls = 0;
    bool success = false;
    Tip tip;
    std::optional<std::string> message;
    bool fastLogin = false;
    MessageCallback Success() {
        return [this](const Tip& t) { ++calls, success = true, tip = t; };
    }
    MessageCallback Failure() {
        return [this](const Tip& t) { ++calls, success = false, tip = t; };
    }
    Rc::LoginSuccess LoginSuccess() {
        return [this](bool fast, const Tip& t) { ++calls, success = true, tip = t, fastLogin = fast; };
    }
    Rc::LoginFailure LoginFailure() {
        return [this](bool fast, const Tip& t, const std::optional<std::string>& m) {
            ++calls, success = false, tip = t, message = m, fastLogin = fast;
        };
    }
};

class RequestCentre : public testing::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        setenv("TZ", "Asia/Shanghai", 1);
        tzset();
        iOS::UserDefaults::standard().setString("gameId", "g-77");
    }
    static Tip TipOf(const char* key) { return key ? Tip(testing::BundleBuilder::TipText(key)) : Tip(); }
    void Wait(const Seen& seen) { ASSERT_TRUE(Until([&] { return seen.calls > 0; })); }
};

TEST_F(RequestCentre, SignInRowsGiveTheirTipMessageAndEffects) {
    struct Case {
        std::string body;
        const char* tip;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {R"({"resultCode":-1406})", "rvsdk_account_not_exist", "帐号不存在"},
        {R"({"resultCode":"-1402"})", "rvsdk_password_error_please_input_again", "登陆密码和帐号不匹配"},
        {R"({"resultCode":-1202})", "rvsdk_account_format_invalid", "帐号不合法"},
        {R"({"resultCode":-1308})", "rvsdk_retry", "密码base64错误"},
        {R"({"resultCode":-11000})", "rvsdk_retry", "非法ip调用"},
        {R"({"resultCode":-200})", "rvsdk_retry", "系统错误"},
        {R"({"resultCode":-100})", "rvsdk_retry", "传入的参数不符合规则（key值认证不通过，用户名密码不合法）"},
        {R"({"resultCode":-1})", "rvsdk_retry", "系统内部错误"},
        {R"({"resultCode":7})", "rvsdk_retry", "服务器未定义错误码:7"},
        {R"({"token":"x"})", "rvsdk_retry", "服务器未定义错误码:0"},
        {"not json", "rvsdk_retry", "服务器未定义错误码:0"},
    };
    for (const auto& c : cases) {
        RvUserManager::defaultManager().setAutoLogin(true);
        fake.Script("userLogin", {200, c.body});
        Seen seen;
        Rc::requestForLoginWithAccount_andPassword_withFastLogin_andSuccess_andFailure("Player01", "secret1", true,
                                                                                     seen.LoginSuccess(), seen.LoginFailure());
        Wait(seen);
        EXPECT_FALSE(seen.success) << c.body;
        EXPECT_TRUE(seen.fastLogin) << c.body;
        EXPECT_EQ(seen.tip, TipOf(c.tip)) << c.body;
        EXPECT_EQ(seen.message, c.message) << c.body;
        EXPECT_EQ(RvUserManager::defaultManager().autoLogin(), c.body.find("-1402") == std::string::npos) << c.body;
    }
    EXPECT_TRUE(UserLoginInfoDB().getAllUsers().empty());
}

TEST_F(RequestCentre, SignInSuccessStoresTheLowerCasedAccountInClearForTheManager) {
    fake.AddAccount("player01", "secret1");
    Seen seen;
    Rc::requestForLoginWithAccount_andPassword_withFastLogin_andSuccess_andFailure("Player01", "secret1", false,
                                                                                 seen.LoginSuccess(), seen.LoginFailure());
    Wait(seen);
    ASSERT_TRUE(seen.success);
    EXPECT_EQ(seen.tip, TipOf("rvsdk_login_successed"));
    auto form = fake.LastCall("userLogin")->form;
    EXPECT_EQ(form["passportName"], "player01");
    EXPECT_EQ(form["strType"], "1");
    EXPECT_EQ(form["userMAC"], RvIADDDeviceIdentifier::getUniqueIdentifier());
    EXPECT_EQ(fake.DecryptEnc(form["password"]), "secret1");
    auto& users = RvUserManager::defaultManager();
    EXPECT_EQ(users.currentUser().account, "player01");
    EXPECT_EQ(users.currentUser().password, "secret1");
    EXPECT_TRUE(users.currentUser().isFormalUser);
    EXPECT_TRUE(std::regex_match(users.currentUser().loginTime, std::regex("[0-9]{17}")));
    EXPECT_EQ(users.token(), "T1");
    EXPECT_TRUE(iOS::UserDefaults::standard().boolForKey("accountIsAutoLogin"));
    EXPECT_TRUE(RvViewsManager::defaultManager().loginStatus());

    fake.ScriptResultCode("userLogin", 1);
    Seen again;
    Rc::requestForLoginWithAccount_andPassword_withFastLogin_andSuccess_andFailure("player01", "secret1", true,
                                                                                 again.LoginSuccess(), again.LoginFailure());
    Wait(again);
    EXPECT_EQ(users.token(), std::nullopt);
    auto rows = UserLoginInfoDB().getAllUsers();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].isFormalUser);
}

TEST_F(RequestCentre, NoSecretOfASignInReachesTheLog) {
    fake.AddAccount("player01", "s3cretPW");
    fake.Script("userLogin", {200, R"({"resultCode":1,"token":"TOKEN-XYZ","phoneNum":"13800001234"})"});
    testing::LogRecorder log;
    Seen seen;
    Rc::requestForLoginWithAccount_andPassword_withFastLogin_andSuccess_andFailure("player01", "s3cretPW", false,
                                                                                 seen.LoginSuccess(), seen.LoginFailure());
    Wait(seen);
    ASSERT_TRUE(seen.success);
    ASSERT_FALSE(log.lines.empty());
    for (const auto& line : log.lines)
        for (const char* secret : {"s3cretPW", "TOKEN-XYZ", "13800001234"})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

struct TableCase {
    long long code;
    const char* tip;  // null: no tip
    bool success;
};
struct Family {
    const char* route;
    std::function<void(MessageCallback, MessageCallback)> call;
    std::vector<TableCase> rows;
};

TEST_F(RequestCentre, EveryRowOfTheMessageTables) {
    const std::vector<Family> families{
        {"userRegister",
         [](auto s, auto f) { Rc::requestForFastRegisterWithPassportName_andPassword_andMacAddress_andGameId_andSuccess_andFailure("New01", "pw1234", "m", "g", s, f); },
         {{1, nullptr, true}, {-1407, "rvsdk_account_already_exist", false}, {-1202, "rvsdk_account_format_invalid", false},
          {-100, "rvsdk_account_rule_limit", false}, {0, "rvsdk_retry", false}, {55, "rvsdk_retry", false}}},
        {"sendMsgForUserReg",
         [](auto s, auto f) { Rc::requestForSendMessageForUserRegWithPhoneNumber_andSuccess_andFailure("13800001234", s, f); },
         {{1, nullptr, true}, {-1407, "rvsdk_phone_already_register", false}, {-1302, "rvsdk_phone_invalid", false},
          {-119, "rvsdk_phone_send_validcode_limit", false}, {911, "rvsdk_phone_send_validcode_limit", false},
          {-6, "rvsdk_phone_bind_account_limit", false}, {-1, "rvsdk_later_obtain_again", false}, {0, "rvsdk_retry", false}}},
        {"userRegForPhone",
         [](auto s, auto f) { Rc::requestForUserRegistWithPhoneNumber_andPassword_andIdCode_andRealName_andGameId_andUserMac_andValidate_andSuccess_andFailure("138", "enc", "", "", "g", "m", "1", s, f); },
         {{1, nullptr, true}, {-1407, "rvsdk_account_already_exist", false}, {-1303, "rvsdk_validcode_error", false},
          {-1202, "rvsdk_account_format_invalid", false}, {0, "rvsdk_retry", false}}},
        {"bindPassportWithOutCheckPW",
         [](auto s, auto f) { Rc::requestForUserBindWithPassportName_andNewPassportName_andOldPassword_andNewPassword_andUserMAC_isSwitchAccount_andSuccess_andFailure("guest1", "formal1", "old", "pw1234", "m", false, s, f); },
         {{1, "rvsdk_bind_account_successed", true}, {-1407, "rvsdk_account_already_exist", false},
          {-1202, "rvsdk_account_rule_limit", false}, {0, "rvsdk_retry", false}}},
        {"bindUserSendMessage",
         [](auto s, auto f) { Rc::requestForSendMessageForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andSuccess_andFailure("a", "p", "138", s, f); },
         {{1, nullptr, true}, {-1304, "rvsdk_account_already_binded", false}, {-1302, "rvsdk_phone_invalid", false},
          {-119, "rvsdk_phone_send_validcode_limit", false}, {911, "rvsdk_phone_send_validcode_limit", false},
          {-6, "rvsdk_phone_bind_account_limit", false}, {-1, "rvsdk_later_obtain_again", false}, {0, "rvsdk_retry", false}}},
        {"bindPhoneForUser",
         [](auto s, auto f) { Rc::requestForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andVerificationCode_andSuccess_andFailure("a", "p", "138", "1", s, f); },
         {{1, "rvsdk_bind_phone_successed", true}, {-1303, "rvsdk_validcode_error", false},
          {-6, "rvsdk_phone_bind_account_limit", false}, {0, "rvsdk_retry", false}}},
        {"sendMsgForModifyUserPwd",
         [](auto s, auto f) { Rc::requestForSendMessageForRetrievePasswordWithPassportName_andPhoneNumber_andSuccess_andFailure("a", "138", s, f); },
         {{1, nullptr, true}, {-1302, "rvsdk_phone_invalid", false}, {-119, "rvsdk_phone_send_validcode_limit", false},
          {911, "rvsdk_phone_send_validcode_limit", false}, {-1, "rvsdk_later_obtain_again", false}, {0, "rvsdk_retry", false}}},
        {"validatMsgCode",
         [](auto s, auto f) { Rc::requestForSendMessageForCheckMsgCodeWithPassportName_andMsgCode_andSuccess_andFailure("a", "1", s, f); },
         {{1, "rvsdk_validcode_check_success", true}, {-1303, "rvsdk_validcode_error", false}, {-1304, nullptr, false},
          {-200, nullptr, false}, {-1, nullptr, false}, {-5, "rvsdk_retry", false}}},
        {"phoneModifyUserPWD",
         [](auto s, auto f) { Rc::requestForRetrievePasswordWithPassportName_andNewPassword_andVerificationCode_andSuccess_andFailure("a", "p", "1", s, f); },
         {{104, "rvsdk_reset_password_successed", true}, {-1306, "rvsdk_valid_timeout", false},
          {-1303, "rvsdk_validcode_error", false}, {1, "rvsdk_retry", false}}},
        {"directModifyUserPWD",
         [](auto s, auto f) { Rc::requestForDirectlyChangePasswordWithPassportName_andOriginalPassword_andNewPassword_andphoneValiCode_andUserMAC_andSuccess_andFailure("a", "o", "n", "", "m", s, f); },
         {{104, nullptr, true}, {-1402, "rvsdk_old_pwd_mistake", false}, {1, "rvsdk_retry", false}}},
        {"sendMsgForPerfectIDCard",
         [](auto s, auto f) { Rc::requestForSendMessageForModifyIdInfosWithPassportName_andPassword_andSuccess_andFailure("a", "p", s, f); },
         {{1, nullptr, true}, {-1307, "rvsdk_anit_unbind_phone", false}, {911, "rvsdk_phone_send_validcode_limit", false},
          {-1, "rvsdk_later_obtain_again", false}, {-119, "rvsdk_retry", false}}},
        {"modifyIdInfosWithBindPhoneCheck",
         [](auto s, auto f) { Rc::requestForModifyIdInfosWithPassportName_andPassword_andIdCode_andRealName_andMsgCode_andSuccess_andFailure("a", "p", "110", "n", "1", s, f); },
         {{1, "rvsdk_infomation_perfect", true}, {-1417, "rvsdk_already_anit", false}, {-1402, "rvsdk_old_pwd_mistake", false},
          {-1340, "rvsdk_anit_unbind_phone", false}, {-1307, "rvsdk_anit_unbind_phone", false},
          {-1303, "rvsdk_validcode_error", false}, {-1406, "rvsdk_retry", false}, {-1308, "rvsdk_retry", false},
          {-200, "rvsdk_retry", false}, {-100, "rvsdk_retry", false}, {0, "rvsdk_anit_failed", false}}},
    };
    for (const auto& family : families)
        for (const auto& row : family.rows) {
            fake.ScriptResultCode(family.route, row.code);
            Seen seen;
            family.call(seen.Success(), seen.Failure());
            Wait(seen);
            Settle();
            EXPECT_EQ(seen.calls, 1) << family.route << " " << row.code;
            EXPECT_EQ(seen.success, row.success) << family.route << " " << row.code;
            EXPECT_EQ(seen.tip, TipOf(row.tip)) << family.route << " " << row.code;
        }
}

TEST_F(RequestCentre, AbsentCallbacksAreNeverCalled) {
    fake.ScriptResultCode("isBindPhoneNum", -100);
    fake.ScriptResultCode("validatMsgCode", 1);
    Rc::requestForHasBindedCellphoneWithAccount_andFinishCallBack_andFailure("a", {}, {});
    Rc::requestForSendMessageForCheckMsgCodeWithPassportName_andMsgCode_andSuccess_andFailure("a", "1", {}, {});
    ASSERT_TRUE(Until([&] { return fake.Calls().size() == 2; }));
    Settle();
}

TEST_F(RequestCentre, TheQuestionsAnswerWithTheirTexts) {
    struct Case {
        const char* route;
        std::string body;
        int outcome;  // 1 finish(true), 0 finish(false), -1 failure
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"isBindPhoneNum", R"({"resultCode":-1304,"phoneNum":"13800001234"})", 1, "1234"},
        {"isBindPhoneNum", R"({"resultCode":-1304,"phoneNum":"123"})", 1, std::nullopt},
        {"isBindPhoneNum", R"({"resultCode":-1304})", 1, std::nullopt},
        {"isBindPhoneNum", R"({"resultCode":-1307})", 0, std::nullopt},
        {"isBindPhoneNum", R"({"resultCode":-100})", -1, std::nullopt},
        {"checkUserIsModifyIDINFOS", R"({"resultCode":-1417,"idCode":"110105"})", 1, "110105"},
        {"checkUserIsModifyIDINFOS", R"({"resultCode":1})", 0, std::nullopt},
        {"checkUserIsModifyIDINFOS", R"({"resultCode":-1})", 0, std::nullopt},
        {"checkUserIsModifyIDINFOS", R"({"resultCode":3})", -1, std::nullopt},
    };
    UserLoginInfoEntity saved;
    saved.account = "a";
    saved.isFormalUser = true;
    RvUserManager::defaultManager().updateEntity(saved);
    for (const auto& c : cases) {
        fake.Script(c.route, {200, c.body});
        int outcome = 9;
        std::optional<std::string> text;
        Tip tip;
        auto finish = [&](bool answer, const std::optional<std::string>& t) { outcome = answer ? 1 : 0, text = t; };
        auto failure = [&](const Tip& t) { outcome = -1, tip = t; };
        if (std::string(c.route) == "isBindPhoneNum")
            Rc::requestForHasBindedCellphoneWithAccount_andFinishCallBack_andFailure("a", finish, failure);
        else
            Rc::requestForIsModifiedWithPassportName_andKey_andFinishCallBack_andFailure("a", "k", finish, failure);
        ASSERT_TRUE(Until([&] { return outcome != 9; })) << c.body;
        EXPECT_EQ(outcome, c.outcome) << c.body;
        EXPECT_EQ(text, c.text) << c.body;
        if (outcome == -1) {
            EXPECT_EQ(tip, TipOf("rvsdk_retry")) << c.body;
        }
    }
    EXPECT_TRUE(UserLoginInfoDB().getUserWith("a").isBindPhone);
}

TEST_F(RequestCentre, QuickSignInSignsTheServiceGuestInAndStoresItAsGuest) {
    Seen seen;
    Rc::requestForFastLoginWithSuccess_andFailure(seen.Success(), seen.Failure());
    ASSERT_TRUE(Until([&] { return RvUserManager::defaultManager().token().has_value(); }));
    auto random = fake.LastCall("regRandomLogin")->form;
    EXPECT_EQ(random["gameId"], "g-77");
    EXPECT_EQ(random["userIP"], "192.168.1.23");
    EXPECT_EQ(random["key"], "");
    EXPECT_EQ(random["userMAC"], RvIADDDeviceIdentifier::getUniqueIdentifier());
    auto login = fake.LastCall("userLogin")->form;
    EXPECT_EQ(login["passportName"], "guest1");
    EXPECT_EQ(fake.DecryptEnc(login["password"]), "guest1");
    auto rows = UserLoginInfoDB().getAllUsers();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].isFormalUser);
    EXPECT_EQ(seen.calls, 0);

    const std::pair<const char*, const char*> failures[] = {{R"({"resultCode":1})", "rvsdk_json_null"},
                                                            {R"({"resultCode":-1})", "rvsdk_retry"}};
    for (auto [body, tip] : failures) {
        fake.Script("regRandomLogin", {200, body});
        Seen failed;
        Rc::requestForFastLoginWithSuccess_andFailure(failed.Success(), failed.Failure());
        Wait(failed);
        EXPECT_FALSE(failed.success);
        EXPECT_EQ(failed.tip, TipOf(tip));
    }
}

TEST_F(RequestCentre, BindingAGuestSendsTheDeviceEncryptedDropsTheGuestAndSignsInAnew) {
    Rc::requestForFastLoginWithSuccess_andFailure({}, {});
    ASSERT_TRUE(Until([&] { return UserLoginInfoDB().userIsExist("guest1"); }));
    Seen seen;
    std::string device = RvIADDDeviceIdentifier::getUniqueIdentifier();
    Rc::requestForUserBindWithPassportName_andNewPassportName_andOldPassword_andNewPassword_andUserMAC_isSwitchAccount_andSuccess_andFailure(
        "guest1", "formal01", "guest1", "newpass1", device, false, seen.Success(), seen.Failure());
    Wait(seen);
    EXPECT_TRUE(seen.success);
    auto form = fake.LastCall("bindPassportWithOutCheckPW")->form;
    EXPECT_EQ(form.count("oldPassword"), 0u);
    EXPECT_EQ(fake.DecryptEnc(form["userMAC"]), device);
    EXPECT_EQ(fake.DecryptEnc(form["newPassword"]), "newpass1");
    EXPECT_EQ(form["userIP"], "192.168.1.23");
    EXPECT_FALSE(UserLoginInfoDB().userIsExist("guest1"));
    ASSERT_TRUE(Until([&] { return UserLoginInfoDB().userIsExist("formal01"); }));
    EXPECT_EQ(fake.DecryptEnc(fake.LastCall("userLogin")->form["password"]), "newpass1");
    EXPECT_TRUE(UserLoginInfoDB().getUserWith("formal01").isFormalUser);
}

TEST_F(RequestCentre, QuickRegistrationSendsTheNameAsTypedAndStoresItLowerCased) {
    Seen seen;
    Rc::requestForFastRegisterWithPassportName_andPassword_andMacAddress_andGameId_andSuccess_andFailure(
        "NewPlayer9", "pw1234", "m", "g-77", seen.Success(), seen.Failure());
    Wait(seen);
    EXPECT_TRUE(seen.success);
    EXPECT_EQ(seen.tip, std::nullopt);
    auto form = fake.LastCall("userRegister")->form;
    EXPECT_EQ(form["passportName"], "NewPlayer9");
    EXPECT_EQ(fake.DecryptEnc(form["password"]), "pw1234");
    EXPECT_TRUE(fake.FindAccount("NewPlayer9"));
    EXPECT_TRUE(UserLoginInfoDB().userIsExist("newplayer9"));
    EXPECT_EQ(RvUserManager::defaultManager().token(), std::nullopt);
    EXPECT_FALSE(RvViewsManager::defaultManager().loginStatus());
}

TEST_F(RequestCentre, DeviceAccountsComeInOrderWithTheirSignInTime) {
    fake.Script("getPassportByMac",
                {200, R"({"resultCode":1,"passport":[{"passportName":"b","state":1,"type":1},7,{"passportName":"a","state":0,"type":0}]})"});
    std::optional<std::vector<Value>> list;
    Rc::requestForGetUserFromDataBaseWithUserMAC_andFinishCallBack_andFailure(
        "m", [&](const std::vector<Value>& accounts) { list = accounts; }, [](const Tip&) { FAIL(); });
    ASSERT_TRUE(Until([&] { return list.has_value(); }));
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]["passportName"], "b");
    EXPECT_EQ((*list)[1]["passportName"], "a");
    EXPECT_EQ((*list)[1]["logintime"].get<std::string>().size(), 17u);

    fake.ScriptResultCode("getPassportByMac", -1);
    bool called = false;
    Rc::requestForGetUserFromDataBaseWithUserMAC_andFinishCallBack_andFailure(
        "m", [&](const std::vector<Value>&) { called = true; }, [&](const Tip&) { called = true; });
    ASSERT_TRUE(Until([&] { return fake.Calls("getPassportByMac").size() == 2; }));
    Settle();
    EXPECT_FALSE(called);
}

TEST_F(RequestCentre, TransportErrorsMapToTheirTips) {
    iOS::HttpClient::SetTimeoutScale(0.005);
    fake.Script("sendMsgForUserReg", {200, "", 0, true});
    fake.Script("sendMsgForUserReg", {200, "", 0, false, true});
    const std::pair<int, const char*> injected[] = {{0, "rvsdk_request_timeout"},
                                                    {0, "rvsdk_request_lose_connect"},
                                                    {-1009, "rvsdk_request_connect_error"},
                                                    {-1002, "rvsdk_unknown_error"},
                                                    {-999, "rvsdk_request_timeout"},
                                                    {-1003, "rvsdk_request_lose_connect"}};
    for (auto [code, tip] : injected) {
        if (code != 0) iOS::HttpClient::InjectError(fake.BaseUrl(), code);
        Seen seen;
        Rc::requestForSendMessageForUserRegWithPhoneNumber_andSuccess_andFailure("138", seen.Success(), seen.Failure());
        Wait(seen);
        EXPECT_FALSE(seen.success) << tip;
        EXPECT_EQ(seen.tip, TipOf(tip)) << tip;
    }
    for (int code : {-1009, -1001}) {
        iOS::HttpClient::InjectError(fake.BaseUrl(), code);
        Seen signIn;
        Rc::requestForLoginWithAccount_andPassword_withFastLogin_andSuccess_andFailure("player01", "pw1234", false,
                                                                                     signIn.LoginSuccess(), signIn.LoginFailure());
        Wait(signIn);
        EXPECT_EQ(signIn.tip, TipOf("rvsdk_retry"));
        EXPECT_EQ(signIn.message, "服务器异常");
        iOS::HttpClient::InjectError(fake.BaseUrl(), code);
        Seen quick;
        Rc::requestForFastLoginWithSuccess_andFailure(quick.Success(), quick.Failure());
        Wait(quick);
        EXPECT_EQ(quick.tip, TipOf("rvsdk_retry"));
    }
}

class RequestCentreClosedPort : public RequestCentre {
protected:
    testing::BundleBuilder Bundle() override {
        testing::LoopbackHttpServer gone;
        std::string base = gone.Url("/account/");
        gone.Stop();
        testing::BundleBuilder builder;
        builder.AccountService(base);
        return builder;
    }
};

TEST_F(RequestCentreClosedPort, AClosedPortIsALostConnection) {
    Seen seen;
    Rc::requestForSendMessageForUserRegWithPhoneNumber_andSuccess_andFailure("138", seen.Success(), seen.Failure());
    Wait(seen);
    EXPECT_EQ(seen.tip, TipOf("rvsdk_request_lose_connect"));
}

TEST(AccountDate, SeventeenDigitsOfLocalTime) {
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    // 4 May 2017 13:02:03.045 in that zone.
    EXPECT_EQ(Rc::stringFromDate(1493874123.045), "20170504130203045");
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(Rc::stringFromDate(1493874123.045), "20170504050203045");
}

}  // namespace
}  // namespace zt
