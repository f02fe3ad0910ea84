/*
 * Drives the public RvSDK calls as a game would and watches four outlets: the delegate's events,
 * the requests at the fake service, the user defaults and the log. Initialization answers the
 * delegate inside the call, while the switches are fetched afterwards, so whatever depends on the
 * fetch is checked only after Settle. The SDK object is shared, and tests that initialize it
 * repeatedly reset the bundle or the stored values before each round. The last test needs no
 * service and checks the result texts alone.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/account/core/RvConfigManager.h"
#include "native/account/core/RvResult.h"
#include "native/account/core/RvSDK.h"
#include "native/account/core/RvUncaughtExceptionHandler.h"
#include "native/account/core/RvUserManager.h"
#include "native/sdk/common/MD5.h"
#include "native/sdk/common/TextValues.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/UserDefaults.h"
#include "testing/LogRecorder.h"
#include "testing/native/AccountFixture.h"
#include "testing/native/RecordingRvSDKDelegate.h"

namespace zt {
namespace {

using iOS::UserDefaults;
using iOS::Value;
using Builder = testing::BundleBuilder;

// The key expected in a request: the MD5 of the value followed by the salt, in lower case. It is
// taken over the plain value, not its percent-encoded form.
std::string KeyOf(const std::string& value) {
    return TextValues::lowercaseString(MD5::md5(value + Builder::RequestSalt));
}

class SdkFacade : public testing::AccountFixture {
protected:
    RvSDK& Sdk() { return RvSDK::defaultSDK(); }
    testing::RecordingRvSDKDelegate game;
};

TEST_F(SdkFacade, InitAnswersInsideTheCallStoresTheGameIdAndFetchesTheSwitchesOnce) {
    Sdk().RvSDKInitWithGameId_withDelegate("G 1&x", game.delegate());
    ASSERT_EQ(game.Count("RvinitSuccessWithResult"), 1);
    // The success event is already there while the service has seen no request, so the answer
    // cannot depend on the fetched switches.
    EXPECT_EQ(fake.Calls("getSDKConfig").size(), 0u);
    auto result = iOS::JSONSerialization::Parse(*game.Last("RvinitSuccessWithResult")->text);
    // Compared as parsed values, so the order of the members in the text does not matter.
    EXPECT_EQ(result, (Value{{"hasRvPay", true}, {"hasUserCenter", true}, {"hasBBS", false}, {"code", 1},
                             {"isMusic", true}, {"hasLogoutUI", false}, {"versioncode", "2.0.1.13"}}));
    EXPECT_EQ(UserDefaults::standard().stringForKey("gameId"), "G 1&x");

    Settle();
    auto calls = fake.Calls("getSDKConfig");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].request.method, "GET");
    // The values travel percent-encoded and read back as given.
    EXPECT_EQ(calls[0].request.query, "gameId=G%201%26x&key=" + KeyOf("G 1&x"));
    EXPECT_EQ(calls[0].form["gameId"], "G 1&x");
    EXPECT_EQ(calls[0].form["key"], KeyOf("G 1&x"));
}

TEST_F(SdkFacade, WithoutADelegateNothingHappensAndWithoutAGameIdInitFails) {
    testing::LogRecorder log;
    Sdk().RvSDKInitWithGameId_withDelegate("G", game.delegate());
    // A call without a delegate drops the one set before, and its game id is not stored: "G" is
    // still there further down.
    Sdk().RvSDKInitWithGameId_withDelegate("H", nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Log, "RvSDK init error, delegate can't be nil"), 1);
    EXPECT_FALSE(Sdk().delegate());

    testing::RecordingRvSDKDelegate second;
    Sdk().RvSDKInitWithGameId_withDelegate(std::nullopt, second.delegate());
    EXPECT_EQ(log.Count(engine::LogType::Log, "RvSDK init error, gameId can't be nil"), 1);
    EXPECT_EQ(second.Count("RvinitFalied"), 1);
    EXPECT_EQ(second.Count("RvinitSuccessWithResult"), 0);
    // The first delegate has its one success event and hears nothing of the two failed calls.
    EXPECT_EQ(game.events.size(), 1u);
    EXPECT_EQ(UserDefaults::standard().stringForKey("gameId"), "G");
    Settle();
    // Of the three calls only the first, which had both a delegate and a game id, led to a fetch.
    EXPECT_EQ(fake.Calls("getSDKConfig").size(), 1u);
}

TEST_F(SdkFacade, CrashCaptureIsInstalledOnlyForAnIsExceptionValueOtherThanZeroOrEmpty) {
    const std::pair<std::optional<std::string>, int> cases[] = {
        {std::nullopt, 0}, {"isException=0", 0}, {"isException=", 0}, {"isException = 1", 1}, {"isException=yes", 1}};
    // A running total, as each qualifying start installs once more: the counts expected are 0, 0,
    // 0, 1, 2.
    int installs = 0;
    for (const auto& [line, installed] : cases) {
        // A new builder for each case, so the line of the previous case is not carried along.
        // Spaces around the equals sign are accepted, and any text other than 0 counts as on.
        auto builder = Bundle();
        if (line) builder.UxConfigLine(*line);
        builder.Write();
        Sdk().RvSDKInitWithGameId_withDelegate("G", game.delegate());
        installs += installed;
        EXPECT_EQ(RvUncaughtExceptionHandler::installCount(), installs) << line.value_or("no line");
    }
}

TEST_F(SdkFacade, TheEightSwitchesAlwaysEndWithAValue) {
    // Shortens the time-outs to a hundredth, so that the stalled reply is given up quickly.
    iOS::HttpClient::SetTimeoutScale(0.01);
    std::map<std::string, std::string> defaults;
    for (const auto& entry : RvConfigManager::Switches()) defaults[entry.key] = entry.defaultValue;
    ASSERT_EQ(defaults.size(), 8u);
    EXPECT_EQ(defaults["center.forum.url"], Builder::ForumUrl);
    EXPECT_EQ(defaults["fenmoor.service.protocol.url"], std::string(Builder::TermsHost) + "/articles-237-7022.shtml");
    // All the defaults with the named switches changed, which is what a successful reply must
    // leave behind.
    auto with = [&](std::map<std::string, std::string> changes) {
        auto values = defaults;
        for (auto& [key, value] : changes) values[key] = value;
        return values;
    };
    // A value that is no switch's default, so the outcome shows whether a switch was kept or
    // reset.
    std::map<std::string, std::string> seeded;
    for (const auto& [key, value] : defaults) seeded[key] = "seeded";
    // One switch is missing here. After a failed fetch the whole set returns to its defaults, the
    // seven seeded switches included.
    auto seededButNotice = seeded;
    seededButNotice.erase("notice.view.enable");

    enum class Reach { Service, Unreachable };
    // The stored switches before and after one start, and the reply between them. A null logged
    // means that the log is not checked.
    struct Case {
        const char* name;
        std::map<std::string, std::string> before;
        Reach reach;
        testing::AccountServiceFake::Reply reply;
        std::map<std::string, std::string> after;
        const char* logged;
    };
    using Reply = testing::AccountServiceFake::Reply;
    // With result 1, as a number or a string, the named switches take their values and the others
    // their defaults, even over seeded ones. For a name given twice the last value holds, so "a"
    // gives way to "false", and a name without a value counts as not named. A result of 0 or none
    // leaves a full set alone. An unreachable service, status 500, a body that is no JSON and a
    // stall end in the defaults.
    const Case cases[] = {
        {"unreachable at first run", {}, Reach::Unreachable, Reply{}, defaults, nullptr},
        {"one switch named", seeded, Reach::Service,
         Reply{200, R"({"result":"1","info":[{"name":"floating.bar.enable","value":"a"},)"
                    R"({"name":"floating.bar.enable","value":"false"},{"name":"other","value":"x"}]})"},
         with({{"floating.bar.enable", "false"}}), nullptr},
        {"result 0", seeded, Reach::Service, Reply{200, R"({"result":0,"info":[]})"}, seeded, nullptr},
        {"a switch without value", seeded, Reach::Service,
         Reply{200, R"({"result":1,"info":[{"name":"notice.view.enable"},{"name":"randomUser.payment.enable","value":"true"}]})"},
         with({{"randomUser.payment.enable", "true"}}), nullptr},
        {"status 500", seededButNotice, Reach::Service, Reply{500, "{}"}, defaults, "HTTP_errorCode: 500"},
        {"no result", seeded, Reach::Service, Reply{200, R"({"info":[]})"}, seeded, "result为空"},
        {"no JSON", seededButNotice, Reach::Service, Reply{200, "<html>"}, defaults, nullptr},
        {"stall beyond the time-out", {}, Reach::Service, Reply{200, "", 0.0, true}, defaults, nullptr},
    };
    auto& store = UserDefaults::standard();
    for (const auto& c : cases) {
        // Clears the outcome of the previous case first, since the seeds may cover only some
        // switches or none.
        for (const auto& [key, value] : defaults) store.removeObjectForKey(key);
        for (const auto& [key, value] : c.before) store.setString(key, value);
        iOS::Reachability::SetStatusForHost("127.0.0.1", c.reach == Reach::Unreachable ? iOS::Reachability::NotReachable
                                                                                         : iOS::Reachability::ReachableViaWiFi);
        // The unreachable case sends no request, so no reply is scripted for it.
        if (c.reach == Reach::Service) fake.Script("getSDKConfig", c.reply);
        testing::LogRecorder log;
        Sdk().RvSDKInitWithGameId_withDelegate("G", game.delegate());
        Settle();
        std::map<std::string, std::string> after;
        // A switch left without a value shows up as a text that no case expects.
        for (const auto& [key, value] : defaults) after[key] = store.stringForKey(key).value_or("<none>");
        EXPECT_EQ(after, c.after) << c.name;
        if (c.logged) { EXPECT_EQ(log.Count(engine::LogType::Log, c.logged), 1) << c.name; }
        // What a reply left is what the next start reads.
        store.synchronize();
        UserDefaults::ReloadFromDisk();
        EXPECT_EQ(store.stringForKey("floating.bar.enable"), c.after.at("floating.bar.enable")) << c.name;
    }
}

TEST_F(SdkFacade, EnterGameAndLevelSetOrClearTheRoleLevel) {
    enum Call { Enter, Level };
    struct Case {
        Call call;
        std::string text;
        std::string after;
    };
    // Entering the game replaces the level with the one given, and clears it if the member is
    // absent or the text does not parse. A level update differs: an object without the member
    // clears the level, but an empty level or an empty text leaves the 9 in place.
    const Case cases[] = {
        {Enter, R"({"serverId":"s","userName":"u","roleName":"r","roleLevel":"12"})", "12"},
        {Enter, R"({"serverId":"s1"})", ""},
        {Enter, "not json", ""},
        {Level, R"({"roleLevel":"30"})", "30"},
        {Level, R"({"roleLevel":""})", "9"},
        {Level, R"({})", ""},
        {Level, "", "9"},
    };
    auto& users = RvUserManager::defaultManager();
    for (const auto& c : cases) {
        // Set anew for each case, so "9" afterwards means untouched and an empty string means
        // cleared.
        users.setRoleLevel("9");
        if (c.call == Enter)
            Sdk().RvSDKEnterGameWithParams(c.text);
        else
            Sdk().RvSDKUpdateLevel(c.text);
        EXPECT_EQ(users.currentUser().roleLevel, c.after) << c.text;
    }
    // Recording starts after the table, so the counts below belong to the single call that
    // follows.
    testing::LogRecorder log;
    Sdk().RvSDKEnterGameWithParams(R"({"serverId":"s1"})");
    EXPECT_EQ(log.Count(engine::LogType::Log, "RvSDKEnterGameWithParams :error:serverId is null"), 0);
    EXPECT_EQ(log.Count(engine::LogType::Log, "RvSDKEnterGameWithParams :userId is null"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "RvSDKEnterGameWithParams :roleName is null"), 1);
    // This message has a full-width colon after the method name, unlike the three above, and must
    // be matched with it.
    EXPECT_EQ(log.Count(engine::LogType::Log, "RvSDKEnterGameWithParams：serverId---:s1"), 1);
}

TEST(SdkResults, BuildersMergeGivenMembersOverTheirDefaults) {
    EXPECT_EQ(iOS::JSONSerialization::Parse(RvResult::getLoginStringWithDictionary(std::nullopt)),
              (Value{{"userId", ""}, {"token", ""}, {"code", "1"}}));
    // The given number 2 replaces the default string "1" and stays a number; x has no default and
    // is simply added.
    EXPECT_EQ(iOS::JSONSerialization::Parse(RvResult::getLoginStringWithDictionary(Value{{"code", 2}, {"x", "y"}})),
              (Value{{"userId", ""}, {"token", ""}, {"code", 2}, {"x", "y"}}));
    EXPECT_EQ(iOS::JSONSerialization::Parse(RvResult::getLogoutSuccessStringWithDictionary(std::nullopt)),
              (Value{{"code", "YES"}}));
    // Compared as raw text, so the spaces after the commas here and their absence in the failure
    // text are both fixed.
    EXPECT_EQ(RvSDK::LoginSuccessText("g", "T"), R"({"userId":"g", "token":"T", "code":1})");
    EXPECT_EQ(RvSDK::LoginFailureText("wrong"), R"({"code":-1,"msg":"wrong"})");
}

}  // namespace
}  // namespace zt
