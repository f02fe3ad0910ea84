/*
 * Drives the game's SDK bridge mostly through its exported functions and checks what comes out at
 * the far ends: messages to the named game object, requests received by fake services, alerts and
 * log lines. A typical path names the message object, inits, signs in or enters the game, then
 * pays, while the store is played by a test control. Answers arrive asynchronously, so the tests
 * deliver, settle or poll before they look, and take counts beforehand where older entries may
 * remain. Device profile, user defaults and the default SDK objects are process-wide, so the order
 * of steps within a test matters. The last two tests need no fixture and check plain helper
 * functions.
 */
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/account/core/RvSDK.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/core/UserLoginInfoDB.h"
#include "native/account/screens/RvAccountScreens.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/bridge/RvInterfaceCheck.h"
#include "native/sdk/bridge/UxGameAppController.h"
#include "native/sdk/bridge/UxResult.h"
#include "native/sdk/bridge/UxSDK.h"
#include "native/sdk/common/BundleId.h"
#include "native/sdk/common/RvDeviceInfo.h"
#include "native/sdk/tracking/TrackingQueue.h"
#include "platform/ios/AudioSystem.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/NativeExports.h"
#include "platform/ios/KeyedArchiver.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UserDefaults.h"
#include "testing/LogRecorder.h"
#include "testing/native/PaymentFixture.h"
#include "testing/native/StatisticsServiceFake.h"

namespace zt {
namespace {

using iOS::SKPaymentQueue;
using iOS::StoreKitTestControl;
using iOS::UIAlertView;
using iOS::UserDefaults;
using iOS::Value;

// Sees each store delivery after the payment has handled it.
struct DeliveryProbe : iOS::SKPaymentTransactionObserver {
    // A snapshot taken at delivery time. Looking only after the purchase has ended would be too
    // late for the receipt, because a verified order has left the archive by then.
    struct Seen {
        bool finished = false;
        std::string archivedReceipt;
    };
    std::vector<Seen> purchased;
    // Transactions already recorded, keyed by address. The insert sits behind the state check in
    // the loop, so a transaction first seen while still purchasing is not used up and is recorded
    // once it turns purchased.
    std::set<const void*> seenOnce;
    void paymentQueue_updatedTransactions(SKPaymentQueue& queue, const iOS::SKTransactionList& transactions) override {
        for (const auto& transaction : transactions) {
            // A delivery shows the state of now: each transaction is seen once.
            if (transaction->transactionState != iOS::SKPaymentTransactionStatePurchased ||
                !seenOnce.insert(transaction.get()).second)
                continue;
            Seen seen;
            // A finished transaction leaves the queue's list, so absence from the list is what
            // counts as finished here.
            auto open = queue.transactions();
            seen.finished = std::find(open.begin(), open.end(), transaction) == open.end();
            auto archived = RvPayment::defaultRvPayment().loadFromArchiver();
            // Reads the last archived order only. With no archive or an empty one the text stays
            // empty, which the comparison with the real receipt then reports as a failure.
            if (archived && !archived->empty()) seen.archivedReceipt = archived->back()->Receipt;
            purchased.push_back(seen);
        }
    }
};

// Adds sign-in and message helpers to the payment fixture, which supplies the recorder, the frame
// driver and the fake account and payment services used below.
class Bridge : public testing::PaymentFixture {
protected:
    // Picks by exact method name and keeps the order of arrival. The result is a copy, so later
    // messages or a cleared recorder do not change it.
    std::vector<std::string> Messages(const std::string& method) const {
        std::vector<std::string> texts;
        for (const auto& message : recorder->messages)
            if (message.method == method) texts.push_back(message.text);
        return texts;
    }
    // Writes a remembered login into the local user store. It returns void because ASSERT_TRUE
    // needs that; a failed assertion leaves only this helper, and the caller runs on.
    static void Saved(const std::string& account, const std::string& password, bool formal) {
        UserLoginInfoEntity entity;
        entity.account = account;
        entity.password = password;
        entity.loginTime = "20260101000000000";
        entity.isFormalUser = formal;
        ASSERT_TRUE(UserLoginInfoDB().updateUserLoginInfoWithEntity(entity));
    }
    // Signs the saved account in through the exported functions.
    void SignIn(const std::string& account, bool formal = true) {
        // The fake service and the local store must hold the same password and formal flag, since
        // the automatic sign-in sends what was stored. For "player01" both hold "pw-player01".
        fake.AddAccount(account, "pw-" + account, formal);
        Saved(account, "pw-" + account, formal);
        // Set before the login call, so that sign-in goes ahead with the saved account and no test
        // has to work a login screen.
        UserDefaults::standard().setBool("accountIsAutoLogin", true);
        UserDefaults::standard().setString("openAlert", "close");
        uxsdkSetMessageObjName("Platform");
        uxsdkInit(R"({"gameId":"12"})");
        Settle();
        uxsdkLogin("");
        // Frames are run inside the poll because the answer needs driven time to arrive. The count
        // must be exactly 1, so a second SignIn in the same test would have to clear the recorder
        // first.
        ASSERT_TRUE(Until([&] {
            frames.Run(0.05f);
            return recorder->Count("onLoginFinish") == 1;
        }));
    }
    // Takes the number of pre-orders counted before the pay call and waits for one more. The
    // pre-order is a network request, so checking straight after the pay call could miss it.
    bool PurchaseStarted(std::size_t before) {
        return Until([&] { return pay.PreOrders().size() > before; });
    }
};

// Init reads the setting again on each call, so the cases can share one process. A missing line
// counts as online, as does "1"; "0" written with spaces around the equals sign and the word
// "test" both count as offline.
TEST_F(Bridge, InitAnswersOnInitFinishAndATestSettingShowsTheWarning) {
    struct Case {
        const char* line;  // null: no isOnLine line
        bool online;
    };
    const Case cases[] = {{nullptr, true}, {"isOnLine=1", true}, {"isOnLine = 0", false}, {"isOnLine=test", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "absent");
        uxLines.clear();
        if (c.line) uxLines.push_back(c.line);
        Bundle().Write();
        recorder->messages.clear();
        // Alerts are compared with this count rather than with zero, so one left open earlier does
        // not disturb the online cases.
        auto alerts = UIAlertView::visibleAlerts().size();
        uxsdkSetMessageObjName("Platform");
        uxsdkInit(R"({"gameId":"12"})");
        Deliver();
        auto texts = Messages("onInitFinish");
        ASSERT_EQ(texts.size(), 1u);
        auto init = iOS::JSONSerialization::Parse(texts[0]);
        ASSERT_TRUE(init);
        EXPECT_EQ((*init)["code"], 1);
        EXPECT_EQ((*init)["versioncode"], "2.0.1.13");
        EXPECT_EQ(UxSDK::defaultSDK().isOnline(), c.online);
        EXPECT_EQ(RvSDK::defaultSDK().isOnline(), c.online);
        EXPECT_FALSE(UxSDK::defaultSDK().isLogin());
        if (c.online) {
            EXPECT_EQ(UIAlertView::visibleAlerts().size(), alerts);
        } else {
            auto alert = UIAlertView::topAlert();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->title, "注意");
            EXPECT_EQ(alert->message, "您使用的是测试环境，请勿充值！");
            EXPECT_EQ(alert->buttonTitleAtIndex(0), "确定");
            // Pressing the button closes the warning before the next case takes its own alert
            // count.
            EXPECT_TRUE(alert->press(0));
        }
    }
    // Without a game id the account SDK fails init, and the game hears nothing.
    recorder->messages.clear();
    // Recording starts only here, so the single expected "initFalied" line belongs to this last
    // call and not to the cases above.
    testing::LogRecorder log;
    uxsdkInit("not json");
    Deliver();
    EXPECT_TRUE(recorder->messages.empty());
    EXPECT_EQ(log.Count(engine::LogType::Log, "initFalied"), 1);
}

// Before any object is named, a message is dropped with a warning instead of being kept: naming
// "Platform" later brings exactly one message, not two.
TEST_F(Bridge, MessagesGoToTheLastNamedObjectAndLeavingNeedsNoInit) {
    auto* first = testing::GameMessageRecorder::Make("First");
    frames.Step();
    testing::LogRecorder log;
    uxsdkLeavePlatformUI();
    Deliver();
    EXPECT_EQ(log.Warnings("onLeavePlatform dropped"), 1);

    uxsdkSetMessageObjName("First");
    // A null name between two real ones must be accepted without harm, and the name set after it
    // must still take effect.
    uxsdkSetMessageObjName(nullptr);
    uxsdkSetMessageObjName("Platform");
    uxsdkLeavePlatformUI();
    Deliver();
    EXPECT_TRUE(first->messages.empty());
    EXPECT_EQ(Messages("onLeavePlatform"), std::vector<std::string>{""});
    EXPECT_EQ(log.Count(engine::LogType::Log, "game object name is : Platform"), 1);
    // The delegate is handed over by init, which this test does not call. Its absence shows that
    // the leave message takes a path that does not depend on it.
    EXPECT_FALSE(UxSDK::defaultSDK().uxsdkDelegate());

    // The no-op functions take nulls.
    uxsdkBindAcount();
    openWWWURL(nullptr);
    uxsdkEnterBBS(nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Log, "UxSDKEnterBBSWithParams:"), 1);
}

TEST_F(Bridge, VoiceCallsReachTheVoiceModule) {
    // Without the voice module the headset question would answer the
    // facade's silent default whatever the route.
    iOS::AVAudioSession::SetRoute("Headphones");
    // Both routes are asserted because a constant default answer could satisfy one of them but not
    // both.
    EXPECT_TRUE(_headsetConnected());
    iOS::AVAudioSession::SetRoute("Speaker");
    EXPECT_FALSE(_headsetConnected());
}

// A device is low when its class is at least 1 and smaller than the integer at the start of the
// flag.
TEST_F(Bridge, IsLowDeviceByFlagComparesTheDeviceClassWithTheLeadingInteger) {
    struct Case {
        const char* machine;
        const char* flag;
        bool low;
    };
    // iPhone4,1 has class 6, so flag "6" gives false (6 < 6) and "7" gives true. iPhone1,1 has
    // class 1: " 2px" reads as 2 and gives true, while "", "x9" and null yield no positive number
    // and give false. Flag "99" still leaves iPod5,1, x86_64 and the unknown iPhone9,9 out, so a
    // large flag alone does not make a device low.
    const Case cases[] = {
        {"iPhone4,1", "6", false}, {"iPhone4,1", "7", true},   {"iPad2,4", "9", true},     {"iPhone5,1", "9", false},
        {"iPhone1,1", "0", false}, {"iPhone1,1", "", false},   {"iPhone1,1", "x9", false}, {"iPhone1,1", nullptr, false},
        {"iPhone1,1", " 2px", true}, {"iPod5,1", "99", false}, {"x86_64", "99", false},    {"iPhone9,9", "99", false},
    };
    for (const auto& c : cases) {
        iOS::DeviceProfile::current().hwMachine = c.machine;
        EXPECT_EQ(IsLowDeviceByFlag(c.flag), c.low) << c.machine << " " << (c.flag ? c.flag : "null");
    }
    // Flag 9 marks exactly the classes 1 to 8, which are also the low-end test's.
    for (const char* machine : {"iPhone1,1", "iPhone3,2", "iPhone4,1", "iPad1,1", "iPad2,5", "iPad2,1", "iPhone5,3",
                                "iPad4,4", "iPhone8,2", "iPod1,1", "i386"}) {
        iOS::DeviceProfile::current().hwMachine = machine;
        int deviceClass = RvDeviceInfo::doDevicePlatform();
        // Recomputes the rule from the class itself, so both functions are held to the same range.
        // Changing the class table without keeping 1 to 8 as the low group would break one of the
        // two checks.
        bool low = deviceClass >= 1 && deviceClass <= 8;
        EXPECT_EQ(IsLowDeviceByFlag("9"), low) << machine;
        EXPECT_EQ(RvDeviceInfo::isLowDevice(), low) << machine;
    }
    iOS::DeviceProfile::current().hwMachine = "iPhone9,9";
    testing::LogRecorder log;
    EXPECT_EQ(RvDeviceInfo::getDeviceName(), "unkown");
    EXPECT_EQ(RvDeviceInfo::deviceString(), "iPhone9,9");
    EXPECT_EQ(log.Count(engine::LogType::Log, "NOTE: Unknown device type:iPhone9,9"), 1);
    iOS::DeviceProfile::current().hwMachine = "iPad2,6";
    EXPECT_EQ(RvDeviceInfo::getDeviceName(), "iPad Mini 1G (A1454)");
    EXPECT_EQ(RvDeviceInfo::deviceString(), "iPad2,6");
    iOS::DeviceProfile::current().systemVersion = "5.1.1";
    EXPECT_EQ(RvDeviceInfo::getIDFA(), "iOS5WithoutIDFA");
    EXPECT_EQ(RvDeviceInfo::getMacAddress(), "02:00:00:00:00:00");
}

TEST_F(Bridge, TheApplicationControllerPassesLifeCycleEventsToTracking) {
    testing::StatisticsServiceFake statistics;
    uxLines.clear();
    // The tracking key and the service address must be in the bundle before the controller's first
    // event, so that its uploads go to the local fake.
    Bundle()
        .Setting(NativeSettings::TrackingKey, testing::StatisticsServiceFake::Key())
        .Setting(NativeSettings::StatisticsBaseUrl, statistics.BaseUrl())
        .Write();
    EXPECT_EQ(UnityAppController::AppControllerClassName(), "UxGameAppController");
    UxGameAppController controller;
    EXPECT_TRUE(controller.application_didFinishLaunchingWithOptions());
    EXPECT_TRUE(controller.application_openURL_sourceApplication_annotation());
    // Becoming active has to come before going to the background, because the background event
    // reports the login time set here.
    controller.applicationDidBecomeActive();
    controller.applicationDidEnterBackground();
    controller.applicationWillTerminate();
    // The upload is made off the main thread, so the test waits for the queue in short turns until
    // the fake has received something.
    ASSERT_TRUE(Until([&] {
        TrackingQueue::WaitIdle(1.0);
        return !statistics.Uploads().empty();
    }));
    auto upload = statistics.Uploads().front();
    ASSERT_TRUE(upload.body);
    EXPECT_EQ((*upload.body)["eventId"], "rv_sdk_logout");
    // Becoming active set the login time that the background event reports.
    const auto& value = (*upload.body)["eventValue"];
    ASSERT_TRUE(value.is_object()) << value;
    EXPECT_NE(value["loginTime"], "0");
    // Drains the tracking queue and the HTTP client before the fake, a local object, is destroyed,
    // so that no request is still on its way to it.
    TrackingQueue::WaitIdle(5.0);
    iOS::HttpClient::WaitIdle();
}

TEST_F(Bridge, AVerifiedPurchaseEndToEnd) {
    DeliveryProbe probe;
    EnterGame();
    // Added after EnterGame, when the payment is already observing the queue. The probe relies on
    // this order to see the state the payment leaves behind.
    SKPaymentQueue::defaultQueue().addTransactionObserver(&probe);
    testing::LogRecorder log;
    // The payment stamps its time somewhere inside Pay. The clock is read on both sides so that
    // the check still holds when the time text changes during the call.
    double before = iOS::WallClock::now();
    Pay("order-1");
    double after = iOS::WallClock::now();
    ASSERT_TRUE(UntilQueued());

    auto preOrders = pay.PreOrders();
    ASSERT_EQ(preOrders.size(), 1u);
    const auto& preOrder = preOrders[0];
    // Comparing vectors fixes the order of the form fields as well as their names, so moving a
    // field in the request fails here.
    EXPECT_EQ(preOrder.keys, (std::vector<std::string>{"userName", "cpId", "gameId", "gatewayId", "chargeMoney",
                                                       "chargeAmount", "productId", "payMentTime", "attachCode",
                                                       "expandInfo", "role", "sign"}));
    auto form = preOrder.form;
    EXPECT_EQ(form["userName"], "player01");
    EXPECT_EQ(form["cpId"], "7");
    EXPECT_EQ(form["gameId"], "12");
    EXPECT_EQ(form["gatewayId"], "3");
    // Four values are joined and must give three zeros in total, so at least one of them is empty.
    // The check does not tell which one.
    EXPECT_EQ(form["chargeMoney"] + form["chargeAmount"] + form["role"] + form["expandInfo"], "000");
    EXPECT_EQ(form["productId"], Product);
    EXPECT_EQ(form["attachCode"], "order-1");
    EXPECT_TRUE(form["payMentTime"] == RvPayment::timeStringAt(before) ||
                form["payMentTime"] == RvPayment::timeStringAt(after))
        << form["payMentTime"];
    // The signed text is the user name, cpId and gameId joined without separators: "player01" +
    // "7" + "12". Changing that order or adding a field changes the signature the service
    // receives.
    EXPECT_EQ(preOrder.signText, "player01712");
    EXPECT_EQ(preOrder.request.method, "POST");
    auto pending = StoreKitTestControl::pendingPayments();
    // The store payment is queued next to a single pre-order, and nothing is verified until the
    // store approves it below.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].productIdentifier, Product);
    EXPECT_EQ(pending[0].quantity, 1);

    ASSERT_TRUE(StoreKitTestControl::Approve());
    ASSERT_TRUE(Until([&] { return Payment().paymentStatus() == RvPayment::Idle; }));
    Deliver();
    // By the end of the store's delivery the order with its receipt was
    // archived and the transaction finished.
    ASSERT_EQ(probe.purchased.size(), 1u);
    EXPECT_TRUE(probe.purchased[0].finished);
    EXPECT_EQ(probe.purchased[0].archivedReceipt, iOS::Base64::Encode(ReceiptBytes));
    SKPaymentQueue::defaultQueue().removeTransactionObserver(&probe);

    auto verifications = pay.Verifications();
    ASSERT_EQ(verifications.size(), 1u);
    EXPECT_EQ(verifications[0].keys, (std::vector<std::string>{"productId", "transactionReceipt", "payMentId",
                                                              "userName", "gatewayID", "cpGameId", "cpId", "version"}));
    auto check = verifications[0].form;
    EXPECT_EQ(check["transactionReceipt"], iOS::Base64::Encode(ReceiptBytes));  // "+", "/" and "=" as they are
    EXPECT_EQ(check["payMentId"], "P1");
    EXPECT_EQ(check["userName"] + "|" + check["gatewayID"] + "|" + check["cpGameId"] + "|" + check["cpId"] + "|" +
                  check["version"],
              "player01|3|12|7|v7.0");
    // The order was in the archive when the store delivered it and is gone after verification. In
    // between, the archive is what keeps a paid but unverified order.
    EXPECT_TRUE(RvPayment::defaultRvPayment().loadFromArchiver()->empty());

    auto paid = Messages("onPayFinish");
    ASSERT_EQ(paid.size(), 1u);
    // Parsed before comparing, so the layout of the text does not matter. The amount sent to the
    // game is empty although a price was passed to pay.
    EXPECT_EQ(iOS::JSONSerialization::Parse(paid[0]), (Value{{"code", 1}, {"amount", ""}}));
    EXPECT_EQ(log.Count(engine::LogType::Log, "paySuccessWithResult:"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "finishPay:code:1,payinfo:"), 1);
    // The receipt stays on the device: it is sent, never logged.
    EXPECT_EQ(log.Count(engine::LogType::Log, iOS::Base64::Encode(ReceiptBytes)), 0);
}

// The guest check comes first, then certification; the length of customInfo is tested with both
// switches open. A guard that stops leaves no pre-order behind.
TEST_F(Bridge, PayGuardsStopInTheirOrderAndTheGameHearsNothing) {
    EnterGame();
    struct Case {
        const char* name;
        const char* guestSwitch;  // "randomUser.payment.enable"
        const char* certSwitch;   // "discertification.payment.enable"
        bool formal;
        std::string customInfo;
        const char* stop;  // the alert or log line that stops; null: the purchase starts
    };
    const std::string units32(32, 'c');
    // One such character takes three bytes in UTF-8 but counts as one unit. 32 of them are 96
    // bytes and must pass, 33 must be refused, so a limit counted in bytes would fail these cases.
    std::string cjk32;
    for (int i = 0; i < 32; ++i) cjk32 += "元";
    // With both switches "false" a guest sees the guest alert, which shows that this check runs
    // first. Only the lower-case text "false" blocks: "FALSE" and "0" let the guest through, and
    // "FALSE" then meets the certification alert. A formal account skips the guest check even
    // though its switch is "false".
    const Case cases[] = {
        {"guest, both switches off", "false", "false", false, "ok", "您当前为游客账号"},
        {"guest switch in capitals", "FALSE", "false", false, "ok", "您的账号尚未实名认证"},
        {"guest switch 0", "0", "true", false, "ok", nullptr},
        {"formal, uncertified", "false", "false", true, "ok", "您的账号尚未实名认证"},
        {"33 units", "true", "true", false, units32 + "c", "custominfo长度大于32"},
        {"32 units", "true", "true", false, units32, nullptr},
        {"32 wide units", "true", "true", false, cjk32, nullptr},
        {"33 wide units", "true", "true", false, cjk32 + "元", "custominfo长度大于32"},
    };
    // Counted before the loop because earlier steps may already have asked. Two cases below show
    // the certification alert, yet the total may rise by only one, for the formal account.
    const auto certificationChecks = fake.Calls("checkUserIsModifyIDINFOS").size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& defaults = UserDefaults::standard();
        defaults.setString("randomUser.payment.enable", c.guestSwitch);
        defaults.setString("discertification.payment.enable", c.certSwitch);
        UserLoginInfoEntity user;
        user.account = "player01";
        user.isFormalUser = c.formal;
        // Replaces the signed-in user directly, so that guest and formal cases can alternate
        // without a new sign-in.
        RvUserManager::defaultManager().setCurrentUser(user);
        testing::LogRecorder log;
        auto before = pay.PreOrders().size();
        auto alerts = UIAlertView::visibleAlerts().size();
        Pay(c.customInfo.c_str());
        if (!c.stop) {
            ASSERT_TRUE(PurchaseStarted(before));
            EXPECT_EQ(pay.PreOrders().back().form["attachCode"], c.customInfo);
            ASSERT_TRUE(UntilQueued());
            // Cancelling returns the payment to idle. Without this the next case would meet a
            // purchase still in progress.
            ASSERT_TRUE(StoreKitTestControl::Cancel());
            ASSERT_TRUE(UntilIdle());
        } else {
            auto alert = UIAlertView::topAlert();
            // A guard stops either with an alert or with a log line. The alert is read only if a
            // new one has appeared, since there may be none at all, and the stop text has to be
            // the beginning of its message.
            bool alerted = UIAlertView::visibleAlerts().size() > alerts && alert->message.find(c.stop) == 0;
            EXPECT_TRUE(alerted || log.Count(engine::LogType::Log, c.stop) == 1);
            if (alerted) { EXPECT_TRUE(alert->press(0)); }
            Settle();
            EXPECT_EQ(pay.PreOrders().size(), before);
        }
        Deliver();
        // Holds for the cancelled purchases as well as the refused ones: a cancel at the store is
        // not passed on to the game either.
        EXPECT_TRUE(Messages("onPayFinish").empty());
    }
    // Dismissing the guest alert opens the binding screen from a purchase; the
    // certification alert offers certification, which only a formal account is asked about.
    auto binding = std::dynamic_pointer_cast<RvBindAccountView>(RvViewsManager::defaultManager().rootViewController()->topView());
    ASSERT_TRUE(binding);
    EXPECT_TRUE(binding->openFromPayment);
    EXPECT_FALSE(binding->openFromLoading || binding->openFromUserCenter);
    Settle();
    EXPECT_EQ(fake.Calls("checkUserIsModifyIDINFOS").size(), certificationChecks + 1);

    // A null customInfo is "" and passes the length and presence guards.
    auto before = pay.PreOrders().size();
    // Runs with what the last loop case left behind: a guest user with both switches "true", so
    // the first two guards let this call through.
    uxsdkPayWithAmount("6", nullptr, "gems", Product, nullptr);
    ASSERT_TRUE(PurchaseStarted(before));
    EXPECT_EQ(pay.PreOrders().back().form["attachCode"], "");
}

TEST_F(Bridge, PayBeforeEnterGameOrAfterLogoutIsRefusedByThePresenceGuard) {
    uxsdkSetMessageObjName("Platform");
    uxsdkInit(R"({"gameId":"12"})");
    Settle();
    testing::LogRecorder log;
    Pay();
    EXPECT_EQ(log.Count(engine::LogType::Log, "缺少支付参数"), 1);
    // The refusal logs the values it looked at, and an unset user id appears as "(null)".
    EXPECT_EQ(log.Count(engine::LogType::Log, "userId:(null)"), 1);

    SignIn("player01");
    EXPECT_TRUE(UxSDK::defaultSDK().isLogin());
    uxsdkEnterGame(R"({"serverId":3,"userName":"player01","roleName":"Hero"})");
    uxsdkLogout();
    Deliver();
    EXPECT_EQ(Messages("onLogoutFinish").size(), 1u);
    EXPECT_FALSE(UxSDK::defaultSDK().isLogin());
    Pay();
    // The count covers the whole test, so 2 means one refusal before enter game and one after
    // logout. Logout therefore has to clear the values that enter game stored.
    EXPECT_EQ(log.Count(engine::LogType::Log, "缺少支付参数"), 2);
    Settle();
    EXPECT_TRUE(pay.PreOrders().empty());

    // A new enter game makes pay possible again; a numeric server id travels as its text.
    uxsdkEnterGame(R"({"serverId":3,"userName":"player02","roleName":"Hero"})");
    // No new sign-in comes before this call. The presence guard looks at the values of enter game,
    // not at the login flag, which logout has set to false.
    Pay();
    ASSERT_TRUE(PurchaseStarted(0));
    EXPECT_EQ(pay.PreOrders()[0].form["userName"], "player02");
    EXPECT_EQ(pay.PreOrders()[0].form["gatewayId"], "3");
}

// Calls the failure handler directly, with no purchase running, so that codes which are hard to
// provoke through the store are covered too.
TEST_F(Bridge, PaymentFailuresReachTheGameOnlyAsLogLines) {
    EnterGame();
    // Code 2 is the one that takes the cancel path; the others listed take the failure path. Codes
    // 0, 5 and 401 share the unknown-error text, which is what an unlisted code should be expected
    // to give, while -2 and -1 share the general failure text.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-2, "payFailedWithResult:支付失败", "支付失败"},     {-1, "payFailedWithResult:支付失败", "支付失败"},
        {0, "payFailedWithResult:未知错误", "未知错误"},     {1, "payFailedWithResult:请求产品信息错误", "请求产品信息错误"},
        {2, "payCancel", "交易取消"},                         {3, "payFailedWithResult:交易无效", "交易无效"},
        {4, "payFailedWithResult:内购权限关闭", "内购权限关闭"}, {5, "payFailedWithResult:未知错误", "未知错误"},
        {7, "payFailedWithResult:收据无效", "收据无效"},         {101, "payFailedWithResult:参数错误", "参数错误"},
        {102, "payFailedWithResult:商品标识错误", "商品标识错误"}, {401, "payFailedWithResult:未知错误", "未知错误"},
        {500, "payFailedWithResult:服务器错误", "服务器错误"},
    };
    for (const auto& [code, line, message] : cases) {
        testing::LogRecorder log;
        UxSDK::defaultSDK().paymentTransactionOnFailureWithErrorcode(code);
        EXPECT_EQ(log.Count(engine::LogType::Log, line), 1) << code;
        EXPECT_EQ(log.Count(engine::LogType::Log, std::string("paymenError:") + message), 1) << code;
    }
    // An ext that could add pairs to the unescaped form is refused as 101.
    testing::LogRecorder log;
    Pay("a=1&b=2");
    EXPECT_EQ(log.Count(engine::LogType::Log, "payFailedWithResult:参数错误"), 1);
    Deliver();
    // The one message left is the init answer from EnterGame. Neither the handler calls nor the
    // refused purchase added anything to it.
    EXPECT_TRUE(recorder->messages.size() == 1 && recorder->messages[0].method == "onInitFinish");
}

TEST_F(Bridge, TheSignInAnswerReachesTheGameAndItsTokenNeverTheLog) {
    // Created before the sign-in, so the search for the token covers the init and login steps and
    // not just the final answer.
    testing::LogRecorder log;
    SignIn("player01");
    auto texts = Messages("onLoginFinish");
    ASSERT_EQ(texts.size(), 1u);
    auto login = iOS::JSONSerialization::Parse(texts[0]);
    ASSERT_TRUE(login);
    EXPECT_EQ((*login)["userId"], "player01");
    EXPECT_EQ((*login)["code"], 1);
    std::string token = (*login)["token"];
    // An empty token would make the log search below meaningless, so the test stops here in that
    // case.
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(log.Count(engine::LogType::Log, "loginSuccessWithResult:{code:1}"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, token), 0);
}

TEST(UxResultStrings, EachBuilderWritesTheRecordAsGiven) {
    auto pay = UxResult::getLoginStringWithDictionary({{"code", 1}, {"amount", ""}});
    // Parsing hides the layout, so the line break is checked on the raw text: the builder writes
    // JSON over several lines.
    EXPECT_NE(pay.find('\n'), std::string::npos);
    EXPECT_EQ(iOS::JSONSerialization::Parse(pay), (Value{{"code", 1}, {"amount", ""}}));
    EXPECT_EQ(iOS::JSONSerialization::Parse(UxResult::getLoginStringWithDictionary({{"code", 2}})), (Value{{"code", 2}}));
    // This builder gives an empty text even for a filled record, so a caller cannot use it to pass
    // a login result on.
    EXPECT_EQ(UxResult::getGameLoginStringWithDictionary({{"code", 1}, {"userId", "u"}}), "");
}

TEST(UnusedHelpers, InterfaceNamesFormTextsBlanksAndTheAddressProbe) {
    // Valid indexes run from 0 to 11. The first and last are checked together with their
    // neighbours -1 and 12, which give nothing rather than a name.
    EXPECT_EQ(RvInterfaceCheck::checkInterfaceType(0), "didFinishLaunchingWithOptions");
    EXPECT_EQ(RvInterfaceCheck::checkInterfaceType(11), "UxSDKPay");
    EXPECT_FALSE(RvInterfaceCheck::checkInterfaceType(12));
    EXPECT_FALSE(RvInterfaceCheck::checkInterfaceType(-1));
    // Pairs are joined as key=value with "&", and a number is written as its plain digits. A
    // missing value and an empty object both give an empty text.
    EXPECT_EQ(RvInterfaceCheck::toPostStr(Value{{"a", "1"}, {"b", 2}}), "a=1&b=2");
    EXPECT_EQ(RvInterfaceCheck::toPostStr(std::nullopt), "");
    EXPECT_EQ(RvInterfaceCheck::toPostStr(Value::object()), "");
    EXPECT_TRUE(RvInterfaceCheck::isBlankString(std::nullopt));
    EXPECT_TRUE(RvInterfaceCheck::isBlankString(Value()));
    EXPECT_TRUE(RvInterfaceCheck::isBlankString(Value(" \t\n")));
    EXPECT_FALSE(RvInterfaceCheck::isBlankString(Value(" x ")));
    // The answer is the address, "&&" and the address family. The port passed in does not appear
    // in it, and a null address gives nothing.
    EXPECT_EQ(BundleId::getIPv6_port("127.0.0.1", "80"), "127.0.0.1&&ipv4");
    EXPECT_FALSE(BundleId::getIPv6_port(nullptr, "80"));
}

}  // namespace
}  // namespace zt
