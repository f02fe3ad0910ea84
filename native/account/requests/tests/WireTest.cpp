#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "native/account/core/GqFenwaldUserExtern.h"
#include "native/account/core/RvSDK.h"
#include "native/account/requests/GqFenmoorUser.h"
#include "testing/LogRecorder.h"
#include "testing/native/AccountFixture.h"

namespace zt {
namespace {

using iOS::Value;

class Wire : public testing::AccountFixture {
protected:
    // Waits for one reply of either kind.
    struct Outcome {
        std::optional<Value> reply;
        std::optional<iOS::URLError> error;
        bool done() const { return reply || error; }
    };
    GqFenmoorUser::Success Into(Outcome& outcome) {
        return [&outcome](const Value& reply) { outcome.reply = reply; };
    }
    GqFenmoorUser::Failure ErrorInto(Outcome& outcome) {
        return [&outcome](const iOS::URLError& error) { outcome.error = error; };
    }
};

TEST_F(Wire, FormBodyIsSortedCaseInsensitivelyAndEscapesEverythingButUnreserved) {
    Outcome outcome;
    GqFenmoorUser::requestForLoginWithPassportName_andPassword_andUserType_andUserMAC_andSuccess_andFailure(
        "player01", std::string("a+b/c=d é&"), "1", "MAC-1", Into(outcome), ErrorInto(outcome));
    ASSERT_TRUE(Until([&] { return outcome.done(); }));
    auto call = fake.LastCall("userLogin");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->request.method, "POST");
    EXPECT_EQ(call->request.path, "/account/userLogin");
    EXPECT_EQ(call->request.Header("Accept"), "application/json");
    EXPECT_EQ(call->request.Header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(call->request.body, "passportName=player01&password=a%2Bb%2Fc%3Dd%20%C3%A9%26&strType=1&userMAC=MAC-1");

    GqFenmoorUser::requestForDirectlyChangePasswordWithPassportName_andOriginalPassword_andNewPassword_andphoneValiCode_andUserMAC_andSuccess_andFailure(
        "p", "o", "n", "", "m", {}, {});
    ASSERT_TRUE(Until([&] { return fake.Calls("directModifyUserPWD").size() == 1; }));
    EXPECT_EQ(fake.LastCall("directModifyUserPWD")->request.body, "newPW=n&originalPW=o&passportName=p&phoneValiCode=&userMAC=m");
}

TEST_F(Wire, ALoginWithoutPasswordSendsItEmpty) {
    GqFenmoorUser::requestForLoginWithPassportName_andPassword_andUserType_andUserMAC_andSuccess_andFailure(
        "u", std::nullopt, "1", "m", {}, {});
    ASSERT_TRUE(Until([&] { return fake.Calls("userLogin").size() == 1; }));
    EXPECT_EQ(fake.LastCall("userLogin")->request.body, "passportName=u&password=&strType=1&userMAC=m");
}

TEST_F(Wire, SuccessBodiesThatAreNoObjectArriveAsAnEmptyDictionary) {
    for (const char* body : {"[]", "null", "", "{broken", "\"text\"", "42"}) {
        fake.Script("getGameInfo", {200, body});
        Outcome outcome;
        GqFenmoorUser::requestForGetGameInfoWithPageNumber_andSuccess_andFailure("1", Into(outcome), ErrorInto(outcome));
        ASSERT_TRUE(Until([&] { return outcome.done(); })) << body;
        ASSERT_TRUE(outcome.reply) << body;
        EXPECT_EQ(*outcome.reply, Value::object()) << body;
    }
}

TEST_F(Wire, OtherStatusesFailWithoutDecodingTheBody) {
    fake.Script("validatMsgCode", {500, R"({"resultCode":1})"});
    Outcome outcome;
    GqFenmoorUser::requestForSendMessageForCheckMsgCodeWithPassportName_andMsgCode_andSuccess_andFailure(
        "a", "1", Into(outcome), ErrorInto(outcome));
    ASSERT_TRUE(Until([&] { return outcome.done(); }));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, GqFenmoorUserAPIClient::BadServerResponse);
    EXPECT_FALSE(outcome.reply);
}

TEST_F(Wire, APostWithoutParametersHasNoBodyNorContentType) {
    Outcome outcome;
    GqFenmoorUser::requestForRandomPassportWithSuccess_andFailure(Into(outcome), ErrorInto(outcome));
    ASSERT_TRUE(Until([&] { return outcome.done(); }));
    auto call = fake.LastCall("randomUser");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->request.method, "POST");
    EXPECT_EQ(call->request.body, "");
    EXPECT_EQ(call->request.Header("Content-Type"), "");
}

TEST_F(Wire, SharedPathsCarryTheirOwnParametersAndTheCrashLogAnswersText) {
    GqFenmoorUser::requestForSendMessageForMobilePhoneRegisterWithPhoneNumber_andSuccess_andFailure("138", {}, {});
    GqFenmoorUser::requestForMobilePhoneRegisterWithPassportName_andPassword_andVerificationCode_andMacAddress_andSuccess_andFailure(
        "138", "pw", "v", "m", {}, {});
    GqFenmoorUser::requestForUserRegistWithPhoneNumber_andPassword_andIdCode_andRealName_andGameId_andUserMac_andValidate_andSuccess_andFailure(
        "138", "pw", "", "", "g", "m", "v", {}, {});
    std::optional<std::string> text;
    GqFenmoorUser::requestForUploadCrashLogWithVersion_andClientBundleVersion_andIosUID_andPlatform_andDevcie_andSystem_andJailBroken_andError_andSuccess_andFailure(
        "1", "2", "u", "ios", "d", "s", "0", "e", [&](const std::optional<std::string>& reply) { text = reply; }, {});
    // The four go out at once and may arrive in any order.
    ASSERT_TRUE(Until([&] {
        return text.has_value() && fake.Calls("sendMsgForUserReg").size() == 1 && fake.Calls("userRegForPhone").size() == 2;
    }));
    EXPECT_EQ(*text, "ok");
    EXPECT_EQ(fake.LastCall("sendMsgForUserReg")->request.body, "phoneNum=138");
    auto calls = fake.Calls("userRegForPhone");
    std::set<std::string> bodies{calls[0].request.body, calls[1].request.body};
    EXPECT_EQ(bodies, (std::set<std::string>{"passportName=138&password=pw&userMAC=m&validate=v",
                                              "gameId=g&idcode=&passportName=138&password=pw&realName=&userMAC=m&validate=v"}));
}

TEST_F(Wire, TheExtraRequestsUseTheirOwnPaths) {
    Outcome outcome;
    GqFenwaldUserExtern::requestForModifyIdInfosWithPassportName_andPassword_andIdCode_andRealName_andMsgCode_andSuccess_andFailure(
        "a", "p", "110", "n", "c", Into(outcome), ErrorInto(outcome));
    GqFenwaldUserExtern::requestForIsModifiedWithPassportName_andKey_Success_andFailure("a", "k", {}, {});
    GqFenwaldUserExtern::requestForIsBindPhoneNumWithPassportName_Success_andFailure("a", {}, {});
    ASSERT_TRUE(Until([&] { return outcome.done() && fake.Calls().size() == 3; }));
    EXPECT_EQ(fake.LastCall("modifyIdInfosWithBindPhoneCheck")->request.body,
              "idCode=110&msgCode=c&passportName=a&password=p&realName=n");
    EXPECT_EQ(fake.LastCall("checkUserIsModifyIDINFOS")->request.body, "key=k&passportName=a");
    EXPECT_EQ(fake.LastCall("isBindPhoneNum")->request.body, "passportName=a");
}

class WireBases : public testing::AccountFixture {
protected:
    testing::BundleBuilder Bundle() override {
        testing::BundleBuilder builder;
        builder.Setting("account.online.baseUrl", fake.server().Url("/online/"))
            .Setting("account.test.baseUrl", fake.BaseUrl());
        return builder;
    }
};

TEST_F(WireBases, TheBaseIsChosenOnceFromTheOnlineFlag) {
    RvSDK::defaultSDK().setIsOnline(false);
    GqFenmoorUser::requestForGetGameInfoWithPageNumber_andSuccess_andFailure("1", {}, {});
    RvSDK::defaultSDK().setIsOnline(true);
    GqFenmoorUser::requestForGetGameInfoWithPageNumber_andSuccess_andFailure("2", {}, {});
    ASSERT_TRUE(Until([&] { return fake.Calls("getGameInfo").size() == 2; }));
    EXPECT_EQ(fake.server().RequestCount(), 2u);
}

TEST_F(WireBases, TheExtraRequestsPinTheirOwnBaseAtTheirFirstUse) {
    fake.Always("isBindPhoneNum", {200, "null"});
    RvSDK::defaultSDK().setIsOnline(true);
    GqFenmoorUser::requestForGetGameInfoWithPageNumber_andSuccess_andFailure("1", {}, {});
    RvSDK::defaultSDK().setIsOnline(false);
    // Without a success callback the reply is still read off and dropped.
    GqFenwaldUserExtern::requestForIsBindPhoneNumWithPassportName_Success_andFailure("a", {}, {});
    RvSDK::defaultSDK().setIsOnline(true);
    std::optional<iOS::Value> reply;
    GqFenwaldUserExtern::requestForIsBindPhoneNumWithPassportName_Success_andFailure(
        "b", [&](const iOS::Value& r) { reply = r; }, {});
    // The server logs a request before the fake's route records its call.
    ASSERT_TRUE(Until([&] {
        return reply.has_value() && fake.server().RequestCount() == 3 && fake.Calls("isBindPhoneNum").size() == 2;
    }));
    EXPECT_EQ(*reply, iOS::Value::object());
    EXPECT_EQ(fake.Calls("isBindPhoneNum").size(), 2u);
    EXPECT_TRUE(fake.Calls("getGameInfo").empty());
}

class WireWithoutBase : public testing::AccountFixture {
protected:
    testing::BundleBuilder Bundle() override { return testing::BundleBuilder(); }
};

TEST_F(WireWithoutBase, AMissingAddressFailsTheCallAndNamesTheSetting) {
    testing::LogRecorder log;
    std::optional<int> code;
    GqFenmoorUser::requestForGetGameInfoWithPageNumber_andSuccess_andFailure(
        "1", {}, [&](const iOS::URLError& error) { code = error.code; });
    ASSERT_TRUE(Until([&] { return code.has_value(); }));
    EXPECT_EQ(*code, iOS::NSURLErrorBadURL);
    EXPECT_GE(log.Errors("account.test.baseUrl"), 1);
    EXPECT_EQ(fake.server().RequestCount(), 0u);
}

}  // namespace
}  // namespace zt
