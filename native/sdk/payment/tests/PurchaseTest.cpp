/*
 * Drives whole purchases against a fake payment service and a controllable store, then checks what
 * the listener heard, what was posted and what the archive holds. A typical test starts a
 * purchase, waits until its payment is queued, lets StoreKitTestControl answer for the store and
 * waits for the outcome. Time moves through frames.Step, so retry delays of minutes pass without
 * real waiting. Relaunch drops the shared objects but keeps the files, and Listen has to follow it
 * before outcomes are heard again. The result code test at the end needs no fixture.
 */
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/sdk/bridge/UxSDK.h"
#include "native/sdk/payment/RvPayment.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/KeyedArchiver.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/StoreKit.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UserDefaults.h"
#include "testing/LogRecorder.h"
#include "testing/ProcessReset.h"
#include "testing/native/PaymentFixture.h"

namespace zt {
namespace {

using iOS::SKPaymentQueue;
using iOS::StoreKitTestControl;
using Reply = testing::PaymentServiceFake::Reply;

// The payment's own listener: every outcome in order.
struct Outcomes {
    std::vector<int> failures;
    std::vector<std::string> verified;  // product ids
    std::shared_ptr<RvPaymentdelegate> listener = std::make_shared<RvPaymentdelegate>();
    // The callbacks hold a pointer to this object, so it must not be copied or moved, and must
    // outlive any call to the listener.
    Outcomes() {
        listener->paymentTransactionOnFailureWithErrorcode = [this](int code) { failures.push_back(code); };
        listener->didCompleteTransactionAndVerifySucceed_AndUserName_AndGateWayId_AndExt_AndGameID =
            [this](const std::string& product, const std::string&, const std::string&, const std::string&,
                   const std::string&) { verified.push_back(product); };
    }
    // Both kinds count, so a wait for an outcome also ends on the wrong kind and the check after
    // it shows which one came.
    std::size_t count() const { return failures.size() + verified.size(); }
};

// The defaults form a request that passes the argument checks, so a test names just the field it
// is about.
struct Request {
    std::string productId = "gems.6";
    std::string price = "6";
    std::string userName = "player01";
    std::optional<std::string> url;  // the fake's verification address unless set
    std::string gatewayId = "3";
    std::optional<std::string> ext = "order-1";
    std::optional<std::string> gameId = "12";
};

class Purchase : public testing::PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        Listen();
    }
    // The shared payment is touched first so that it exists before it gets a listener. Called
    // again after Relaunch, which makes that object afresh.
    void Listen() {
        Payment();
        RvPayment::setListener(outcomes.listener);
    }
    void Start(Request request = {}) {
        // An unset url becomes the fake's address, while an empty one is passed on as empty, which
        // the argument guard test relies on.
        Payment().RvPaymentWithProductId_AndPrice_AndUserName_AndCallBackURL_AndGateWayId_AndExt_AndGameID(
            request.productId, request.price, request.userName, request.url ? *request.url : pay.NotifyUrl(),
            request.gatewayId, request.ext, request.gameId);
    }
    bool UntilOutcome(std::size_t count = 1) {
        // The count covers the whole life of outcomes unless a test clears it, so a second
        // purchase has to wait for a total of 2.
        return Until([&] { return outcomes.count() >= count; });
    }
    // One verification attempt answered, then the clock to the next one.
    void Attempts(int attempts) {
        // Posts are counted from here, so call this before the first attempt has arrived.
        auto base = pay.Verifications().size();
        for (int i = 1; i <= attempts; ++i) {
            ASSERT_TRUE(Until([&] { return pay.Verifications().size() >= base + i; })) << i;
            // The reply has to be handled before the clock moves, because handling it is what
            // schedules the next attempt.
            Settle();
            // No step follows the last attempt: 15 attempts drive 14 steps of 10 seconds, 140 in
            // all.
            if (i < attempts) frames.Step(RvPayment::VerifyRetrySeconds);
        }
    }
    // A purchase approved on the sheet, through all 15 verification attempts
    // to its outcome; the driven seconds the attempts took.
    double ApprovedThroughEveryAttempt(Request request = {}) {
        // Remembering the count lets a test run several purchases in a row and wait for one more
        // outcome each time.
        auto outcomesBefore = outcomes.count();
        Start(request);
        // EXPECT is used because a fatal ASSERT can't stand in a function that returns a value.
        EXPECT_TRUE(UntilQueued());
        EXPECT_TRUE(StoreKitTestControl::Approve());
        // Read after the approval, so the time spent on the pre-order and the sheet is left out.
        double start = iOS::MainQueue::Now();
        Attempts(RvPayment::MaxVerifyTimes);
        EXPECT_TRUE(UntilOutcome(outcomesBefore + 1));
        return iOS::MainQueue::Now() - start;
    }
    // Writes each order as "P1:gems.6", so one comparison covers number, sequence, payment id and
    // product.
    static std::vector<std::string> Products(const UxIAPOrderList& orders) {
        std::vector<std::string> ids;
        for (const auto& order : orders) ids.push_back(order->PaymentId + ":" + order->ProductId);
        return ids;
    }
    // Reads the file, not the list in memory. A missing or unreadable archive also looks empty
    // here.
    static UxIAPOrderList Archived() { return Payment().loadFromArchiver().value_or(UxIAPOrderList{}); }
    // A new run of the program: every shared object made afresh, the files kept.
    void Relaunch() {
        // Work still under way is finished first, so nothing from the old run reaches into the new
        // one.
        Settle();
        testing::ResetProcessState();
        iOS::MainQueue::Attach();
        // The listener is left out on purpose of this helper's steps: tests clear their outcomes
        // or start a log recorder before they call Listen.
        StoreKitTestControl::SetCatalogue({{Product, "6"}});
    }

    Outcomes outcomes;
};

TEST_F(Purchase, ArgumentGuardsAnswer101AtOnceAndCannotPayAnswers4) {
    // Each row breaks one argument of a valid request. The last two matter because the form is
    // sent unencoded: an "&" or "=" inside ext would be read as part of the form's own structure.
    const std::pair<const char*, Request> refused[] = {
        {"product", {.productId = ""}},  {"user", {.userName = ""}},   {"url", {.url = ""}},
        {"gateway", {.gatewayId = ""}},  {"game", {.gameId = ""}},     {"no game", {.gameId = std::nullopt}},
        {"ampersand", {.ext = "a&b"}},   {"equals", {.ext = "x=1"}},
    };
    testing::LogRecorder log;
    for (const auto& [name, request] : refused) {
        outcomes.failures.clear();
        Start(request);
        // Checked without waiting, so the refusal must reach the listener before the call returns.
        EXPECT_EQ(outcomes.failures, std::vector<int>{101}) << name;
        EXPECT_EQ(Payment().paymentStatus(), RvPayment::Idle) << name;
    }
    // Two of the eight rows fail because of ext, and just those write this line.
    EXPECT_EQ(log.Count(engine::LogType::Log, "ext must not hold"), 2);
    EXPECT_TRUE(iOS::UIAlertView::visibleAlerts().empty());
    // Gives a request sent by mistake the time to arrive before the list is found empty.
    Settle();
    EXPECT_TRUE(pay.PreOrders().empty());

    // The arguments are valid here, so the 4 comes from the store's refusal to take payments.
    StoreKitTestControl::SetCanMakePayments(false);
    outcomes.failures.clear();
    Start();
    EXPECT_EQ(outcomes.failures, std::vector<int>{4});
    StoreKitTestControl::SetCanMakePayments(true);

    // An empty price and a missing ext are not checked.
    Start({.price = "", .ext = std::nullopt});
    ASSERT_TRUE(Until([&] { return pay.PreOrders().size() == 1; }));
    // A missing ext is still sent, as an empty attachCode.
    EXPECT_EQ(pay.PreOrders()[0].form["attachCode"], "");
}

TEST_F(Purchase, ARunningPurchaseTurnsTheNextAwayWithAShortAlertAndNoAnswer) {
    Start();
    ASSERT_EQ(Payment().paymentStatus(), RvPayment::PreOrderRunning);
    EXPECT_TRUE(Payment().indicatorView()->isAnimating());
    // The first purchase is still at its pre-order, so this one must be turned away whatever its
    // product.
    Start({.productId = "other"});
    auto alert = iOS::UIAlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "订单处理中");
    EXPECT_EQ(alert->numberOfButtons(), 0);
    // The two steps lie on either side of AlertSeconds (1.5): visible at 1.0, gone at 1.6.
    frames.Step(1.0f);
    EXPECT_TRUE(alert->isVisible());
    frames.Step(0.6f);
    EXPECT_FALSE(alert->isVisible());
    // The rejected request gets the alert alone; a failure code here could be taken for the end of
    // the running purchase.
    EXPECT_EQ(outcomes.count(), 0u);

    ASSERT_TRUE(UntilQueued());
    EXPECT_EQ(Payment().paymentStatus(), RvPayment::PaymentQueued);
    // Cancelling ends the first purchase, which shows that the rejected request did not disturb
    // it.
    ASSERT_TRUE(StoreKitTestControl::Cancel());
    ASSERT_TRUE(UntilOutcome());
    EXPECT_EQ(outcomes.failures, std::vector<int>{2});
    EXPECT_EQ(Payment().indicatorView(), nullptr);
    // Once ended, a new request is taken.
    Start();
    EXPECT_EQ(Payment().paymentStatus(), RvPayment::PreOrderRunning);
}

TEST_F(Purchase, PreOrderOutcomes) {
    // goesOn tells whether the purchase reaches the store queue; a null alert means no message may
    // be visible.
    struct Case {
        const char* name;
        std::optional<Reply> reply;  // none: the model's answer
        bool goesOn;
        const char* alert;
        std::vector<std::string> uxLines{};
    };
    // Two negative codes go on like an accepted order, and a result sent as text counts as well.
    // An accepted result without a payment id still fails, since the later steps need that id.
    const Case cases[] = {
        {"accepted", std::nullopt, true, nullptr},
        {"-1490", Reply{200, R"({"result":-1490,"payMentId":"Q1"})"}, true, nullptr},
        {"-1472 as text", Reply{200, R"({"result":"-1472","payMentId":"Q2"})"}, true, nullptr},
        {"-21026", Reply{200, R"({"result":-21026})"}, false, "您的充值状况存在异常，请明天再试或联系客服"},
        {"0", Reply{200, R"({"result":0,"payMentId":"Q3"})"}, false, nullptr},
        {"not json", Reply{200, "<html>"}, false, nullptr},
        {"accepted without payment id", Reply{200, R"({"result":1})"}, false, nullptr},
        {"500", testing::PaymentServiceFake::ServerError(), false, nullptr},
        {"empty body", Reply{200, ""}, false, nullptr},
        {"stall", testing::PaymentServiceFake::Stall(), false, nullptr},
    };
    // Shortens the request timeout, so the stalled reply fails soon instead of after the full 30
    // seconds. It is put back at the end of the test.
    iOS::HttpClient::SetTimeoutScale(0.01);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.failures.clear();
        auto before = pay.PreOrders().size();
        if (c.reply) pay.ScriptPreOrder(*c.reply);
        Start();
        if (c.goesOn) {
            ASSERT_TRUE(UntilQueued());
            EXPECT_EQ(Payment().paymentStatus(), RvPayment::PaymentQueued);
            auto id = Payment().iAPOrder()->PaymentId;
            EXPECT_NE(id, "0000000000");
            // A purchase that goes on leaves a record in the user defaults, stored under its
            // payment id.
            auto record = iOS::UserDefaults::standard().objectForKey(id);
            ASSERT_TRUE(record);
            EXPECT_EQ((*record)["paymentId"], id);
            EXPECT_EQ((*record)["cpName"], "APPLE");
            EXPECT_EQ((*record)["ext"], "order-1");
            // The payment is cancelled so that the next case starts from an idle status.
            ASSERT_TRUE(StoreKitTestControl::Cancel());
            ASSERT_TRUE(UntilIdle());
        } else {
            ASSERT_TRUE(UntilOutcome());
            // Leaves time for a second failure to appear; the list must hold exactly one 4.
            Settle();
            EXPECT_EQ(outcomes.failures, std::vector<int>{4});
            EXPECT_EQ(Payment().paymentStatus(), RvPayment::Idle);
            EXPECT_TRUE(StoreKitTestControl::pendingPayments().empty());
            auto alert = iOS::UIAlertView::topAlert();
            EXPECT_EQ(alert && alert->isVisible() ? alert->message : "", c.alert ? c.alert : "");
            // Longer than the 1.5 seconds an alert stays, so this case's message can't be seen by
            // the next one.
            frames.Step(2.0f);
        }
        // One post per case, also after an error or a stall: the pre-order is not repeated.
        EXPECT_EQ(pay.PreOrders().size(), before + 1);
    }
    iOS::HttpClient::SetTimeoutScale(1.0);
}

TEST_F(Purchase, WithoutAPreOrderAddressNothingIsSentAndTheAnswerIs4) {
    // The setting is present but has no value. The bundle has to be written again for the change
    // to be read.
    uxLines = {"payPermissionUrl="};
    Bundle().Write();
    testing::LogRecorder log;
    Start();
    // Nothing is sent, so the failure is already there when Start returns.
    EXPECT_EQ(outcomes.failures, std::vector<int>{4});
    EXPECT_EQ(log.Count(engine::LogType::Log, "预支付失败，配置地址为空"), 1);
    Settle();
    EXPECT_TRUE(pay.PreOrders().empty());
}

TEST_F(Purchase, ProductsOtherThanExactlyOneAnswer1) {
    // An empty catalogue makes the store answer with no product at all.
    StoreKitTestControl::SetCatalogue({});
    Start();
    ASSERT_TRUE(UntilOutcome());
    EXPECT_EQ(outcomes.failures, std::vector<int>{1});

    StoreKitTestControl::SetCatalogue({{Product, "6"}});
    // Here the product exists but the request itself fails, and the listener hears the same code
    // 1.
    StoreKitTestControl::FailNextProductsRequest(0);
    Start();
    // The first failure was not cleared, so the wait is for two outcomes.
    ASSERT_TRUE(UntilOutcome(2));
    EXPECT_EQ(outcomes.failures, (std::vector<int>{1, 1}));
    EXPECT_EQ(Payment().paymentStatus(), RvPayment::Idle);
}

TEST_F(Purchase, APriceThatDiffersStopsOnlyUnderTheCurrencyLimit) {
    struct Case {
        const char* gatewayLine;  // null: no line
        const char* price;
        bool pays;
    };
    // The catalogue price is "6", and "6.00" counts as different although the amount is equal.
    // Only the line with 99 turns that difference into a stop; without a line, with an empty value
    // or with 3 the payment goes on.
    const Case cases[] = {
        {nullptr, "6.00", true},        {"RvGatewayId=", "6.00", true}, {"RvGatewayId=3", "6.00", true},
        {"RvGatewayId=99", "6", true},  {"RvGatewayId=99", "6.00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gatewayLine ? c.gatewayLine : "none") + " " + c.price);
        uxLines.clear();
        if (c.gatewayLine) uxLines.push_back(c.gatewayLine);
        // Written for each case, so the line of the previous one does not linger.
        Bundle().Write();
        outcomes.failures.clear();
        Start({.price = c.price});
        if (c.pays) {
            ASSERT_TRUE(UntilQueued());
            ASSERT_TRUE(StoreKitTestControl::Cancel());
            ASSERT_TRUE(UntilOutcome());
            // The 2 comes from the cancelled sheet and proves that the price check let the payment
            // through.
            EXPECT_EQ(outcomes.failures, std::vector<int>{2});
        } else {
            ASSERT_TRUE(UntilOutcome());
            EXPECT_EQ(outcomes.failures, std::vector<int>{5});
            EXPECT_EQ(iOS::UIAlertView::topAlert()->message, "请使用人民币进行支付");
            // The purchase stops before a payment is queued, so nothing can be charged.
            EXPECT_TRUE(StoreKitTestControl::pendingPayments().empty());
        }
        EXPECT_EQ(Payment().paymentStatus(), RvPayment::Idle);
    }
}

TEST_F(Purchase, StoreErrorsMapToFailureCodes) {
    // Store code first, listener code second. Codes 2 to 5 pass unchanged, 1 becomes 401, and 0
    // and 7 both end as -1.
    const std::pair<int, int> cases[] = {{0, -1}, {1, 401}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {7, -1}};
    for (const auto& [storeCode, failure] : cases) {
        outcomes.failures.clear();
        Start();
        ASSERT_TRUE(UntilQueued());
        ASSERT_TRUE(StoreKitTestControl::Fail(storeCode));
        ASSERT_TRUE(UntilOutcome());
        EXPECT_EQ(outcomes.failures, std::vector<int>{failure}) << storeCode;
        EXPECT_EQ(Payment().paymentStatus(), RvPayment::Idle);
        // A failed transaction must be finished as well, or the store would deliver it again.
        EXPECT_TRUE(SKPaymentQueue::defaultQueue().transactions().empty());
    }
    outcomes.failures.clear();
    Start();
    ASSERT_TRUE(UntilQueued());
    // A restored transaction ends the purchase with 6 and is not sent for verification.
    ASSERT_TRUE(StoreKitTestControl::Restore());
    ASSERT_TRUE(UntilOutcome());
    EXPECT_EQ(outcomes.failures, std::vector<int>{6});
    Settle();
    EXPECT_TRUE(pay.Verifications().empty());
}

TEST_F(Purchase, ADeferredPaymentKeepsThePurchaseRunningUntilTheStoreAnswers) {
    Start();
    ASSERT_TRUE(UntilQueued());
    ASSERT_TRUE(StoreKitTestControl::Defer());
    // Deferring is no outcome: the purchase keeps its status, and a new request is still turned
    // away.
    Settle();
    EXPECT_EQ(Payment().paymentStatus(), RvPayment::PaymentQueued);
    Start({.productId = "other"});
    EXPECT_EQ(iOS::UIAlertView::topAlert()->message, "订单处理中");
    ASSERT_TRUE(StoreKitTestControl::Approve());
    ASSERT_TRUE(UntilOutcome());
    // The verified product is that of the deferred purchase, not the "other" one refused
    // meanwhile.
    EXPECT_EQ(outcomes.verified, std::vector<std::string>{Product});
    EXPECT_EQ(pay.Verified(), (std::set<std::string>{"P1"}));
}

TEST_F(Purchase, VerificationRefused14TimesIsAcceptedAtThe15th) {
    // Fourteen scripted refusals; after them the fake answers by its own rules and accepts the
    // 15th post.
    for (int i = 0; i < 14; ++i) pay.ScriptVerificationResult(0);
    // The 14 waits of 10 seconds make 140. The tolerance covers the small steps taken while
    // settling.
    EXPECT_NEAR(ApprovedThroughEveryAttempt(), 140.0, 0.5);
    EXPECT_EQ(outcomes.verified, std::vector<std::string>{Product});
    EXPECT_TRUE(outcomes.failures.empty());
    EXPECT_EQ(pay.Verifications().size(), 15u);
    // Acceptance takes the order out of the archive, so no later run posts it again.
    EXPECT_TRUE(Archived().empty());
    EXPECT_EQ(Payment().paymentStatus(), RvPayment::Idle);
}

TEST_F(Purchase, VerificationRefused15TimesAnswersMinus1AndKeepsTheOrderArchived) {
    // One reply arrives and says no, the other is a failed request. Both must use up the same 15
    // attempts.
    const std::pair<const char*, Reply> cases[] = {{"refused", {200, "0"}}, {"server error", {500, "failure"}}};
    for (const auto& [name, reply] : cases) {
        SCOPED_TRACE(name);
        testing::LogRecorder log;
        outcomes.failures.clear();
        auto before = pay.Verifications().size();
        pay.AlwaysVerification(reply);
        EXPECT_NEAR(ApprovedThroughEveryAttempt(), 140.0, 0.5);
        EXPECT_EQ(outcomes.failures, std::vector<int>{-1});
        EXPECT_EQ(pay.Verifications().size(), before + 15);
        // The log line belongs to failed requests alone: none for the refusals, and 14 for the
        // server errors, one before each repeat.
        EXPECT_EQ(log.Count(engine::LogType::Log, "重试验证"), reply.status == 200 ? 0 : 14);
        // No attempt is added to the list twice.
        auto order = Payment().iAPOrder();
        // Orders are appended, so the last entry is this case's, even when the previous case left
        // its own in front.
        auto archived = Archived();
        ASSERT_FALSE(archived.empty());
        EXPECT_EQ(archived.back()->PaymentId, order->PaymentId);
        EXPECT_EQ(archived.back()->Receipt, iOS::Base64::Encode(ReceiptBytes));
        // One more retry interval passes to show that no 16th attempt was scheduled.
        frames.Step(RvPayment::VerifyRetrySeconds);
        Settle();
        EXPECT_EQ(pay.Verifications().size(), before + 15);
    }
    // Thirty attempts over both cases leave two entries, one for each payment id.
    EXPECT_EQ(Products(Archived()), (std::vector<std::string>{"P1:gems.6", "P2:gems.6"}));
}

TEST_F(Purchase, ARelaunchPostsArchivedOrdersAgainAt300SecondsAtMostFiveTimes) {
    pay.AlwaysVerification({200, "0"});
    // Two purchases that use up their attempts leave P1 and P2 in the archive for the next run.
    ApprovedThroughEveryAttempt();
    ApprovedThroughEveryAttempt({.ext = "order-2"});
    ASSERT_EQ(outcomes.failures, (std::vector<int>{-1, -1}));
    ASSERT_EQ(Archived().size(), 2u);

    Relaunch();
    // The old run's failures are cleared, so the count at the end covers the new run alone.
    outcomes.failures.clear();
    Listen();
    UxSDK::defaultSDK();  // its retry thread
    auto before = pay.Verifications().size();
    // One second short of the first re-post, which is due at 300.
    frames.Step(299.0f);
    Settle();
    EXPECT_EQ(pay.Verifications().size(), before);
    // P1 stays refused, P2 is accepted now.
    pay.Model();
    pay.Refuse("P1");
    frames.Step(1.0f);
    ASSERT_TRUE(Until([&] { return Payment().retryTimes() == 1; }));
    // The first pass posts both orders, and only the accepted one leaves the file.
    ASSERT_TRUE(Until([&] { return pay.Verifications().size() == before + 2; }));
    ASSERT_TRUE(Until([&] { return Archived().size() == 1; }));
    EXPECT_EQ(Products(Archived()), std::vector<std::string>{"P1:gems.6"});
    EXPECT_EQ(pay.Verified(), std::set<std::string>{"P2"});
    // The re-posts must carry the receipt kept in the archive, equal to the one first sent.
    for (const auto& posted : pay.Verifications())
        EXPECT_EQ(posted.form.at("transactionReceipt"), iOS::Base64::Encode(ReceiptBytes));

    // Passes 2 to 5 post P1 once each. The sixth interval finds the limit reached, so the count
    // stays at 5.
    for (int run = 2; run <= 6; ++run) {
        frames.Step(300.0f);
        ASSERT_TRUE(Until([&] { return Payment().retryTimes() == std::min(run, 5); }));
        Settle();
    }
    // Two posts from the first pass and four from the passes after it.
    EXPECT_EQ(pay.Verifications().size(), before + 2 + 4);
    EXPECT_EQ(Payment().retryTimes(), 5);
    EXPECT_EQ(Products(Archived()), std::vector<std::string>{"P1:gems.6"});
    // The re-post tells nobody.
    EXPECT_EQ(outcomes.count(), 0u);
    EXPECT_EQ(Payment().paymentStatus(), RvPayment::Idle);
}

TEST_F(Purchase, AnApprovedTransactionLeavesTheStoreOnlyOnceItsOrderAndReceiptAreArchived) {
    // What a run stopped the moment the store drops the transaction leaves on the device; the
    // observers hear of the removal only later, from the main queue.
    std::vector<std::vector<std::string>> archivedAtFinish;
    // The hook runs as the store drops the transaction and reads the file, not the list. If the
    // order were archived later than this, a run ending in between would lose both the transaction
    // and its receipt.
    StoreKitTestControl::OnFinish([&](const iOS::SKPaymentTransaction&) {
        std::vector<std::string> seen;
        for (const auto& order : Archived()) seen.push_back(order->PaymentId + ":" + order->ProductId + ":" + order->Receipt);
        archivedAtFinish.push_back(seen);
    });
    Start();
    ASSERT_TRUE(UntilQueued());
    ASSERT_TRUE(StoreKitTestControl::Approve());
    ASSERT_TRUE(UntilOutcome());
    EXPECT_EQ(outcomes.verified, std::vector<std::string>{Product});
    // A single entry also shows that the transaction was finished just once.
    ASSERT_EQ(archivedAtFinish.size(), 1u);
    EXPECT_EQ(archivedAtFinish[0], std::vector<std::string>{"P1:gems.6:" + iOS::Base64::Encode(ReceiptBytes)});
    EXPECT_TRUE(SKPaymentQueue::defaultQueue().transactions().empty());
}

TEST_F(Purchase, ATransactionWithoutItsOrderIsFinishedOnlyWhenItsOrderIsArchived) {
    // A purchase of an earlier run whose order (and receipt) was archived
    // before the run ended, and one that never had an order.
    for (const char* product : {Product, "orphan.1"}) {
        StoreKitTestControl::SetCatalogue({{Product, "6"}, {"orphan.1", "1"}});
        // Queued straight at the store, without a purchase, so no current order waits for either
        // transaction.
        SKPaymentQueue::defaultQueue().addPayment({product});
        ASSERT_TRUE(StoreKitTestControl::Approve());
    }
    auto order = std::make_shared<UxIAPOrder>();
    order->ProductId = Product;
    order->PaymentId = "P9";
    order->NotifyUrl = pay.NotifyUrl();
    // Setting the list does not write the file, so the order is also saved; the next run can only
    // see the file.
    Payment().setIAPOrderArr({order});
    ASSERT_TRUE(Payment().saveToArchiver({order}));

    Relaunch();
    testing::LogRecorder log;
    Listen();
    Settle();
    // The transaction of gems.6 has an archived order and is finished; the orphan's has none and
    // stays open.
    ASSERT_TRUE(Until([] { return SKPaymentQueue::defaultQueue().transactions().size() == 1; }));
    auto left = SKPaymentQueue::defaultQueue().transactions();
    EXPECT_EQ(left[0]->payment.productIdentifier, "orphan.1");
    EXPECT_EQ(log.Count(engine::LogType::Log, "productId:orphan.1 transactionId:" + left[0]->transactionIdentifier), 1);
    Settle();
    // Finishing by way of the archive neither posts the order nor tells the listener; P9 stays
    // listed for the re-post.
    EXPECT_TRUE(pay.Verifications().empty());
    EXPECT_EQ(outcomes.count(), 0u);
    EXPECT_EQ(Products(Archived()), std::vector<std::string>{"P9:gems.6"});

    // The orphan comes again at the next launch, and stays unfinished.
    Relaunch();
    Listen();
    Settle();
    // The orphan was left unfinished, so the store hands it over again on each launch.
    EXPECT_EQ(SKPaymentQueue::defaultQueue().transactions().size(), 1u);
}

TEST_F(Purchase, TheArchiveKeepsItsKeysAndIsReadableByItsOwnerOnly) {
    auto path = RvPayment::ArchivePath();
    std::filesystem::create_directories(path.parent_path());
    // The nodes are built by hand because a round trip through the order's own code would pass
    // even if a key were renamed in its table.
    auto node = [](iOS::Value members) { return iOS::KeyedArchiver::Object(UxIAPOrder::ClassName, std::move(members)); };
    iOS::Value list = iOS::Value::array();
    list.push_back(node({{"gameid", "12"}, {"prodectId", "gems.6"}, {"price", "6"}, {"username", "u"},
                         {"gatewayid", "3"}, {"notiryUrl", "http://n"}, {"receipt", "R+/="}, {"cpname", "APPLE"},
                         {"paymentid", "P1"}, {"commonParam", "x"}}));
    // Has the payment id alone, to show that missing keys give empty fields and do not reject the
    // order.
    list.push_back(node({{"paymentid", "P2"}}));
    ASSERT_TRUE(iOS::KeyedArchiver::archiveRootObject(iOS::KeyedArchiver::Object("NSDictionary", {{"orderList", list}}),
                                                      path));
    auto orders = Archived();
    ASSERT_EQ(orders.size(), 2u);
    const auto& first = *orders[0];
    EXPECT_EQ(std::vector<std::string>({first.GameId, first.ProductId, first.Price, first.UserName, first.GatewayId,
                                        first.NotifyUrl, first.Receipt, first.CpName, first.PaymentId, first.Ext}),
              std::vector<std::string>({"12", "gems.6", "6", "u", "3", "http://n", "R+/=", "APPLE", "P1", "x"}));
    EXPECT_EQ(orders[1]->PaymentId, "P2");
    EXPECT_EQ(orders[1]->ProductId, "");

    ASSERT_TRUE(Payment().saveToArchiver(orders));
    auto reread = iOS::KeyedArchiver::unarchiveObjectWithFile(path);
    ASSERT_TRUE(reread);
    // Writing back the loaded order must reproduce the hand-made node exactly, keys included.
    EXPECT_EQ((*reread)["orderList"][0], list[0]);
    auto perms = std::filesystem::status(path).permissions();
    // No permission bit may be left for the group or for others.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    // A file that does not decode reads as no orders.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "{not an archive";
    EXPECT_FALSE(Payment().loadFromArchiver());
}

TEST_F(Purchase, PayMentTimeUsesTheWeekBasedYearAndThe12HourClock) {
    // Builds local time, as the formatted text is local too. The seconds are fixed at 7, which
    // gives the closing "07" in each expected text.
    auto at = [](int year, int month, int day, int hour, int minute) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = 7;
        // Lets mktime decide whether daylight saving applies, so the hour given is the hour on the
        // local clock.
        local.tm_isdst = -1;
        return static_cast<double>(std::mktime(&local));
    };
    // 13:05:07 becomes "010507" and 0:30:07 becomes "123007", with no mark for the half of the
    // day. The December pair shows the year changing at the start of the week, not on 1 January.
    const std::pair<double, const char*> cases[] = {
        {at(2026, 6, 15, 13, 5), "20260615010507"},   // afternoon: 01
        {at(2026, 6, 15, 0, 30), "20260615123007"},   // just after midnight: 12
        {at(2026, 12, 26, 9, 0), "20261226090007"},   // Saturday: its week ends in 2026
        {at(2026, 12, 27, 9, 0), "20271227090007"},   // Sunday: its week holds 1 January 2027
        {at(2027, 1, 1, 9, 0), "20270101090007"},
    };
    for (const auto& [time, text] : cases) EXPECT_EQ(RvPayment::timeStringAt(time), text);
}

TEST(PaymentResultCodes, OnlyOneAndTheTwoOrderNumberCodesAreAccepted) {
    for (long long code : {1LL, -1490LL, -1472LL}) EXPECT_TRUE(RvPayment::checkResultCode(code)) << code;
    // Zero, other positive numbers and the remaining negative codes are all refused, so neither
    // the sign nor being nonzero decides.
    for (long long code : {0LL, -200LL, -21000LL, -21026LL, 2LL, 500LL}) EXPECT_FALSE(RvPayment::checkResultCode(code));
    EXPECT_STREQ(RvPayment::resultCodeDescription(-21026), "您的充值状况存在异常，请明天再试或联系客服");
    // A code without a text of its own gets this fallback, spelled exactly so.
    EXPECT_STREQ(RvPayment::resultCodeDescription(42), "UNKNOW");
    // The Base64 characters "+", "/" and "=" go out unchanged, and an empty value keeps its key
    // and "=".
    EXPECT_EQ(RvPayment::toPostStr({{"a", "1+/="}, {"b", ""}}), "a=1+/=&b=");
    EXPECT_EQ(RvPayment::toPostStr({}), "");
}

}  // namespace
}  // namespace zt
