/*
 * Drives PlatformManager against a scripted native side: a test calls an entry, steps a frame so
 * that the scripted answer arrives, and then checks the recorded native calls, the manager's flags
 * and the log. Answers are also handed straight to the on...Finish handlers as JSON, which lets a
 * test send broken or unusual ones. Analytics calls are kept apart from the other native calls, so
 * each can be compared as an exact ordered list. The manager is a shared instance, so loops over
 * several cases put its state back themselves.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/shop/ChargeManager.h"
#include "protocol/messages/core_messages.pb.h"
#include "login/platform/PlatformManager.h"
#include "login/service/ServiceConstants.h"
#include "login/service/ServiceManager.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/Application.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/LoginDataSet.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TempDataRoot.h"

namespace {

using zt::PlatformManager;
using zt::testing::ScriptedNativeFacade;

// The server's charge list opens paying.
void OpenPay() {
    // The answer goes directly to the handler, with no request sent. Without it payment() returns
    // before it reaches the native side.
    zt::pb::PBMsgS2CChargeInfoResponse answer;
    answer.set_open_pay(true);
    zt::ChargeManager::GetInstance()->OnGetChargeInfoResponse(answer);
}

class PlatformBridgeTest : public zt::testing::DataRootTest {
protected:
    static PlatformManager* platform() { return PlatformManager::GetInstance(); }
    // Names in call order, without the analytics calls, so that a tracking event between two SDK
    // calls does not disturb an order check.
    std::vector<std::string> Functions() const {
        std::vector<std::string> names;
        for (const auto& call : native.calls())
            if (call.function != "RvTrackEvent") names.push_back(call.function);
        return names;
    }
    // The fixed analytics events sent, by event number.
    std::vector<std::string> FixedEvents() const {
        std::vector<std::string> events;
        for (const auto& call : native.CallsTo("RvTrackEvent")) {
            if (call.arguments[0] != "rv_sdk_fixed_event") continue;
            const std::string& value = call.arguments[1];
            // Takes the first quoted value after the first colon; the 2 skips the colon and the
            // opening quote. In {"k":"14"} the colon is at 4, the value starts at 6 and the
            // closing quote is at 8, which gives "14". This needs the number to be the first
            // field, written as a string with no space after the colon.
            const size_t at = value.find(':') + 2;
            events.push_back(value.substr(at, value.find('"', at) - at));
        }
        return events;
    }
    // The first argument of each analytics call, in order and with repeats kept.
    std::vector<std::string> TrackTypes() const {
        std::vector<std::string> types;
        for (const auto& call : native.CallsTo("RvTrackEvent")) types.push_back(call.arguments[0]);
        return types;
    }
    // Loads the package identity with this game id through the start of the service chain.
    void UseGameId(const std::string& gameId) {
        const std::filesystem::path streaming = engine::Application::streamingAssetsPath();
        std::ofstream(streaming / zt::ServiceConstants::ADIDConfgFile) << zt::testing::LoginDataSet::ADIDConfgXml(gameId);
        bool packaged = false;
        // The flag latches: once code 1 has been reported, another code arriving before the wait
        // looks again cannot clear it.
        zt::ServiceManager::instance()->StartLoadServiceConf(
            zt::ServiceManager::ServiceDelegate([&packaged](int code) { packaged = packaged || code == 1; }));
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // go on with the previous game id.
        ASSERT_TRUE(frames.StepUntil([&] { return packaged; }, 10));
        ASSERT_EQ(zt::ServiceManager::TrueGameId(), gameId);
    }
    // Hands in a successful answer directly, so a test can start signed in without asking the
    // native side for a sign-in.
    void SignIn() {
        platform()->onLoginFinish(ScriptedNativeFacade::LoginSuccess("u1", "t1"));
        ASSERT_TRUE(platform()->signedIn());
    }

    ScriptedNativeFacade native;
    zt::testing::FrameStepper frames;
};

TEST_F(PlatformBridgeTest, InitNamesTheReceiverThenInitialisesAndTheAnswerSetsTheFlags) {
    native.UsePreset();
    zt::testing::LogRecorder log;
    platform()->Init();
    EXPECT_EQ(Functions(), (std::vector<std::string>{"uxsdkSetMessageObjName", "uxsdkInit"}));
    EXPECT_EQ(native.receiver(), zt::PlatformConstants::PlatformReceiver);
    // The scripted answer is delivered by the next frame step, so right after the call the SDK
    // still counts as not initialised.
    EXPECT_FALSE(platform()->sdkInited());
    // The init record is logged with its key masked.
    EXPECT_EQ(log.Count(engine::LogType::Log,
                        R"(PlatformManager: init {"gameId":"","appId":"","sdkInitKey":"***","sdkVersion":"1",)"
                        R"("platformName":"ios","extra":"","osName":"ios"})"),
              1);
    frames.Step();
    EXPECT_TRUE(platform()->sdkInited());
    EXPECT_TRUE(platform()->HasUserCenter());
    EXPECT_FALSE(platform()->SDKHasBBS());
    EXPECT_FALSE(platform()->SDKHasExit());
    EXPECT_FALSE(platform()->reloginSuppressed());
    EXPECT_EQ(FixedEvents(), (std::vector<std::string>{"14", "15"}));
    // An answer with another code leaves the SDK uninitialised.
    platform()->Init();
    // No frame is stepped after the second Init(), so its scripted success cannot arrive and hide
    // the effect of this answer. The answer also says hasUserCenter is false, yet the flag stays
    // true: a failed answer does not overwrite what the good one set.
    platform()->onInitFinish(R"({"code":0,"hasUserCenter":false})");
    EXPECT_FALSE(platform()->sdkInited());
    EXPECT_TRUE(platform()->HasUserCenter());
}

TEST_F(PlatformBridgeTest, SignInCallsTheCallbackOnceForAGoodAnswerOnly) {
    native.UsePreset();
    std::vector<std::string> signedIn;
    platform()->SetLoginFinishDelegate(PlatformManager::LoginFinished(
        [&](const std::string& user, const std::string& token, const std::string&, const std::string&) {
            signedIn.push_back(user + "/" + token);
        }));
    platform()->Init();  // answered on the next frame
    zt::testing::LogRecorder log;
    // Called before the init answer has arrived. The request still goes to the native side, and
    // the single frame step below delivers both answers.
    platform()->SDKLogin("default");
    EXPECT_EQ(log.Count(engine::LogType::Log, "initialised: false"), 1) << "sign-in before init is only logged";
    ASSERT_EQ(native.CallsTo("uxsdkLogin").size(), 1u);
    EXPECT_EQ(native.CallsTo("uxsdkLogin")[0].arguments[0], R"({"loginType":"default"})");
    frames.Step();
    EXPECT_EQ(signedIn, (std::vector<std::string>{"u1/t1"}));
    EXPECT_TRUE(platform()->signedIn());
    EXPECT_EQ(log.Count(engine::LogType::Log, R"(PlatformManager: sign-in answer {"userId":"u1", "token":"***", "code":1})"),
              1)
        << "the token is masked";
    // A second good answer finds no waiting callback, because the first one used it up. The list
    // staying at one entry proves it.
    platform()->onLoginFinish(ScriptedNativeFacade::LoginSuccess("u2", "t2"));
    EXPECT_EQ(signedIn.size(), 1u) << "one-shot";

    platform()->SetLoginFinishDelegate(PlatformManager::LoginFinished(
        [&](const std::string& user, const std::string&, const std::string&, const std::string&) {
            signedIn.push_back(user);
        }));
    // Signs out first; otherwise signedIn() would still be true from the earlier account and the
    // checks in the loop would prove nothing.
    platform()->onLogoutFinish(ScriptedNativeFacade::LogoutAnswer());
    ASSERT_FALSE(platform()->signedIn());
    // Covers a sign-in that was left, one that failed, JSON cut off before its closing brace, and
    // valid JSON that holds no object.
    for (const std::string& answer : {ScriptedNativeFacade::LoginLeft(), ScriptedNativeFacade::LoginFailure("no"),
                                      std::string("{\"userId\":\"u3\""), std::string("null")}) {
        platform()->onLoginFinish(answer);
        EXPECT_EQ(signedIn.size(), 1u) << answer;
        EXPECT_FALSE(platform()->signedIn()) << answer << ": an answer that does not read is no sign-in";
    }

    // An account switch hands the new account to whoever waits; its token never reaches the log.
    platform()->onSwitchAccountFinish(ScriptedNativeFacade::LoginSuccess("u4", "switch-secret"));
    EXPECT_EQ(signedIn.back(), "u4");
    EXPECT_EQ(log.Count(engine::LogType::Log, "PlatformManager: switched to u4"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "switch-secret"), 0) << "the token stays out of the log";
}

TEST_F(PlatformBridgeTest, AccountSwitchLogsOutFirstOrSignsInAtOnce) {
    native.UsePreset();
    struct Case {
        const char* name;
        bool signedIn;
        bool reloginSuppressed;
        std::vector<std::string> calls;
    };
    // With suppression the switch stops after the logout and stays pending; without it the sign-in
    // follows the logout answer. When nobody is signed in there is no logout to wait for.
    const Case cases[] = {
        {"signed in", true, false, {"uxsdkLogout", "uxsdkLogin"}},
        {"signed in, re-login suppressed", true, true, {"uxsdkLogout"}},
        {"signed out", false, false, {"uxsdkLogin"}},
    };
    platform()->Init();
    frames.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Suppression is set through the init answer's hasLogoutUI field, the same way the SDK
        // would report it, and is sent anew for each case.
        platform()->onInitFinish(std::string(R"({"code":1,"hasLogoutUI":)") + (c.reloginSuppressed ? "true" : "false") +
                                 "}");
        if (c.signedIn) SignIn();
        // Drops the calls made while setting up, so the list compared below holds only what the
        // switch caused.
        native.ClearCalls();
        platform()->SDKChangeAccount("qq");
        frames.Step();  // the logout answer
        EXPECT_EQ(Functions(), c.calls);
        // The suppressed case makes no sign-in call, so indexing the first one without this check
        // would read past an empty list.
        if (!native.CallsTo("uxsdkLogin").empty()) {
            EXPECT_EQ(native.CallsTo("uxsdkLogin")[0].arguments[0], R"({"loginType":"qq"})") << "the type asked for";
        }
        EXPECT_EQ(platform()->accountSwitchPending(), c.reloginSuppressed);
        // Returns to the signed-out state for the next case. The last case depends on it, because
        // it never signs in or out itself.
        platform()->onLogoutFinish(ScriptedNativeFacade::LogoutAnswer());
        native.ClearCalls();
    }
}

TEST_F(PlatformBridgeTest, PaymentIsRefusedClosedPostedForThePlaceholderGameOrHandedToTheNativeSide) {
    zt::testing::LoopbackHttpServer server;
    server.Answer("/pay", "ignored");
    platform()->SetInternalPaymentAddress(server.Url("/pay"));
    // The first argument is the server id, and "11x" is deliberately not a number. The price "6"
    // and the amount "60" differ so that a mix-up between them would show in the checks below.
    auto pay = [] { platform()->payment("11x", "acc", "9", "p1", "Gold", "gold pack", "6", "60", "charge-1"); };

    pay();  // paying is closed until the server opens it
    EXPECT_TRUE(Functions().empty());
    // A refused payment sends no analytics event either, so the refusal comes before any tracking.
    EXPECT_TRUE(FixedEvents().empty());

    OpenPay();
    // The placeholder game id selects the HTTP route; the real id further down selects the native
    // one.
    UseGameId(zt::PlatformConstants::Placeholder);
    pay();
    // The POST completes in the background, so frames are stepped until the server has seen it.
    ASSERT_TRUE(zt::testing::PumpUntil(frames, [&] { return server.RequestCount() > 0; })) << "one POST";
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, R"({"product":594,"account":"acc","serverId":0,"amount":60,"chargeId":"charge-1"})")
        << "a server id that is not a number is sent as 0";
    // The HTTP route replaces the native call and its analytics event; it does not run in addition
    // to them.
    EXPECT_TRUE(native.CallsTo("uxsdkPayWithAmount").empty());
    EXPECT_TRUE(FixedEvents().empty());

    UseGameId("1001");
    pay();
    ASSERT_EQ(native.CallsTo("uxsdkPayWithAmount").size(), 1u);
    // The price, charge id, product name and product id go as separate arguments, followed by a
    // JSON record. That record carries the amount "60", not the price "6", and repeats the product
    // id as goodsId.
    EXPECT_EQ(native.CallsTo("uxsdkPayWithAmount")[0].arguments,
              (std::vector<std::string>{"6", "charge-1", "Gold", "p1",
                                        R"({"userName":"acc","productId":"p1","goodsId":"p1","amount":"60",)"
                                        R"("productDesc":"gold pack","roleLevel":"9"})"}));
    EXPECT_EQ(FixedEvents(), (std::vector<std::string>{"50001"}));
    // Lets outstanding requests finish before counting again, so that a late second POST would be
    // noticed.
    ASSERT_TRUE(zt::testing::SettleDownloads(frames));
    EXPECT_EQ(server.RequestCount(), 1u) << "the placeholder game's payment was posted once";
}

TEST_F(PlatformBridgeTest, PayAnswerReportsTheOutcomeOfTheLastPayment) {
    OpenPay();
    // The manager remembers this payment, and each answer below is reported with its details. One
    // payment serves all the cases, so reporting an outcome must not use it up.
    platform()->payment("11", "acc", "9", "p1", "Gold", "gold pack", "6", "60", "charge-1");
    // Codes 1, 2 and 3 add an outcome event to the fixed one. Another code, or text that does not
    // parse, gives the fixed event alone.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"code":1,"amount":""})", {"rv_sdk_fixed_event", "rv_sdk_purchase_success"}},
        {R"({"code":2})", {"rv_sdk_fixed_event", "rv_sdk_purchase_failure"}},
        {R"({"code":3})", {"rv_sdk_fixed_event", "rv_sdk_puchase_cancel"}},
        {R"({"code":7})", {"rv_sdk_fixed_event"}},
        {"{broken", {"rv_sdk_fixed_event"}},
    };
    for (const auto& [answer, types] : cases) {
        native.ClearCalls();
        zt::testing::LogRecorder log;
        // Goes through the receiver object by method name, as native answers do, instead of
        // calling the handler. Broken JSON must not throw out of that path.
        EXPECT_NO_THROW(engine::GameObject::Find(zt::PlatformConstants::PlatformReceiver)
                            ->SendMessage("onPayFinish", runtime::Box(answer)));
        EXPECT_EQ(TrackTypes(), types) << answer;
        // Only cases with an outcome event have a second call to inspect. Its amount is the "6"
        // given to payment(), even where the answer's own amount is empty.
        if (types.size() == 2) {
            EXPECT_EQ(native.CallsTo("RvTrackEvent")[1].arguments[1],
                      R"({"rv_track_money_amount":"6","rv_track_product_name":"Gold","rv_track_product_id":"p1"})");
        }
        if (answer == "{broken") {
            EXPECT_EQ(log.Count(engine::LogType::Log, "payment answer failed"), 1);
        }
    }
}

TEST_F(PlatformBridgeTest, EntriesGatedByTheInitAnswer) {
    // No init answer has arrived yet, so none of the three entries may reach the native side.
    platform()->SDKUserCenter();
    platform()->EnterBBS();
    platform()->SDKExit();
    EXPECT_TRUE(Functions().empty());
    platform()->onInitFinish(ScriptedNativeFacade::InitAnswer());
    platform()->SDKUserCenter();
    platform()->EnterBBS();
    platform()->SDKExit();  // the phone's SDK has no exit dialog
    // Only the address is passed on; the second argument never reaches the native call.
    platform()->SDKOpenURL("http://x", "dropped");
    EXPECT_EQ(Functions(), (std::vector<std::string>{"uxsdkUserCenter", "uxsdkEnterBBS", "openWWWURL"}));
    EXPECT_EQ(native.CallsTo("openWWWURL")[0].arguments, (std::vector<std::string>{"http://x"}));
}

// Bars and newlines vanish from the result. In "a|#7#only for 7|b" the middle segment is tagged
// for game 7, which is not the running empty id, so "ab" remains. A segment starting with "#x#" is
// kept together with its marks, and so is "#7#" with nothing after it.
TEST(TranslatePlatformTextTest, KeepsUntaggedSegmentsAndThoseOfTheRunningGame) {
    // No package identity: the running game id is empty.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain|text", "plaintext"},
        {"a|#7#only for 7|b", "ab"},
        {"a\n#x#kept whole", "a#x#kept whole"},
        {"#7#", "#7#"},
    };
    for (const auto& [text, result] : cases) EXPECT_EQ(PlatformManager::TranslatePlatformText(text), result) << text;
}

}  // namespace
