/*
 * Exercises the purchase queue, product requests and local notifications, with StoreKitTestControl
 * playing the store and the payment sheet. A payment added to the queue waits until the control
 * decides it, and the observer hears of state changes when a frame is stepped. A purchase stays in
 * the queue until finishTransaction, which is why an unfinished one comes back after a simulated
 * relaunch. The fixture keeps one observer registered around each test; the relaunch test swaps it
 * for its own.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ios/Bundle.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/StoreKit.h"
#include "platform/ios/UIApplication.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "net/tests/NetLogCapture.h"

namespace {

using namespace zt::iOS;

// Records what the queue tells, as "state:product" per transaction.
class RecordingObserver : public SKPaymentTransactionObserver {
public:
    std::vector<std::string> updates;
    std::vector<std::string> removed;
    // The transactions of the latest update only, kept so that a test can inspect or finish them.
    // An earlier list is replaced.
    SKTransactionList last;
    int restoresFinished = 0;
    void paymentQueue_updatedTransactions(SKPaymentQueue&, const SKTransactionList& list) override {
        for (const auto& t : list) {
            // The state is written as its number: 0 purchasing, 1 purchased, 2 failed. An error
            // code follows if there is one, so a cancelled gems.6 reads "2:gems.6:2".
            std::string line = std::to_string(t->transactionState) + ":" + t->payment.productIdentifier;
            if (t->error) line += ":" + std::to_string(t->error->code);
            updates.push_back(line);
        }
        last = list;
    }
    void paymentQueue_removedTransactions(SKPaymentQueue&, const SKTransactionList& list) override {
        for (const auto& t : list) removed.push_back(t->payment.productIdentifier);
    }
    void paymentQueueRestoreCompletedTransactionsFinished(SKPaymentQueue&) override { ++restoresFinished; }
};

SKPayment Pay(const std::string& product) {
    SKPayment payment;
    payment.productIdentifier = product;
    return payment;
}

class StoreKitTest : public zt::testing::DataRootTest {
protected:
    void SetUp() override {
        StoreKitTestControl::SetCatalogue({{"gems.6", "6"}, {"gems.30", "30"}});
        // The queue is given a pointer to a fixture member, so TearDown has to remove it before
        // the fixture is destroyed.
        queue().addTransactionObserver(&observer);
    }
    void TearDown() override { queue().removeTransactionObserver(&observer); }
    static SKPaymentQueue& queue() { return SKPaymentQueue::defaultQueue(); }

    zt::testing::FrameStepper frames;
    RecordingObserver observer;
};

class ProductsDelegate : public SKProductsRequestDelegate {
public:
    // Left empty until the callback runs, so a test can tell "not called" from any answer. The
    // same holds for failure.
    std::optional<SKProductsResponse> response;
    std::optional<int> failure;
    bool finished = false;
    void productsRequest_didReceiveResponse(SKProductsRequest&, const SKProductsResponse& r) override { response = r; }
    void request_didFailWithError(SKProductsRequest&, const SKError& e) override { failure = e.code; }
    void requestDidFinish(SKProductsRequest&) override { finished = true; }
};

TEST_F(StoreKitTest, ProductsComeFromTheCatalogueOnTheMainQueue) {
    ProductsDelegate delegate;
    {
        // The block drops the caller's only pointer right after start, so a started request must
        // stay alive by itself until it has answered.
        auto request = std::make_shared<SKProductsRequest>(std::set<std::string>{"gems.6", "nope"});
        request->setDelegate(&delegate);
        request->start();
    }
    // start does not call the delegate directly; the answer needs a frame step.
    EXPECT_FALSE(delegate.response);
    frames.Step();
    ASSERT_TRUE(delegate.response);
    ASSERT_EQ(delegate.response->products.size(), 1u);
    EXPECT_EQ(delegate.response->products[0].price, "6");
    // An identifier outside the catalogue is reported as invalid and does not fail the whole
    // request.
    EXPECT_EQ(delegate.response->invalidProductIdentifiers, (std::vector<std::string>{"nope"}));
    EXPECT_TRUE(delegate.finished);

    ProductsDelegate failing;
    // Fails the next request only, and must be set before start. The delegate then gets the error
    // and no response.
    StoreKitTestControl::FailNextProductsRequest(SKErrorClientInvalid);
    auto request = std::make_shared<SKProductsRequest>(std::set<std::string>{"gems.6"});
    request->setDelegate(&failing);
    request->start();
    frames.Step();
    EXPECT_EQ(failing.failure, SKErrorClientInvalid);
    EXPECT_FALSE(failing.response);
}

TEST_F(StoreKitTest, ApprovedPurchaseIsDeliveredAndGoneOnceFinished) {
    SKPayment payment = Pay("gems.6");
    payment.applicationUsername = "player01";
    queue().addPayment(payment);
    // Reports the purchasing state, the "0:gems.6" below, before the sheet decides.
    frames.Step();
    ASSERT_TRUE(StoreKitTestControl::Approve());
    // The only payment is already decided, so there is nothing left to approve.
    EXPECT_FALSE(StoreKitTestControl::Approve());
    frames.Step();
    EXPECT_EQ(observer.updates, (std::vector<std::string>{"0:gems.6", "1:gems.6"}));
    auto purchased = observer.last.at(0);
    EXPECT_FALSE(purchased->transactionIdentifier.empty());
    EXPECT_EQ(purchased->payment.applicationUsername, "player01");
    // Takes the transaction out of the queue; the observer hears of the removal in the next step.
    queue().finishTransaction(purchased);
    frames.Step();
    EXPECT_EQ(observer.removed, (std::vector<std::string>{"gems.6"}));
    EXPECT_TRUE(queue().transactions().empty());
    // Shows that the finished purchase is gone from the saved state as well, not just from memory.
    StoreKitTestControl::SimulateRelaunch();
    EXPECT_TRUE(queue().transactions().empty());
}

TEST_F(StoreKitTest, CancelledAndFailedPaymentsCarryTheirCodes) {
    queue().addPayment(Pay("gems.6"));
    queue().addPayment(Pay("gems.30"));
    frames.Step();
    // Decisions go to the oldest undecided payment first: the cancel hits gems.6 and the failure
    // below hits gems.30.
    ASSERT_TRUE(StoreKitTestControl::Cancel());
    ASSERT_TRUE(StoreKitTestControl::Fail(SKErrorPaymentNotAllowed));
    frames.Step();
    EXPECT_EQ(observer.updates, (std::vector<std::string>{"0:gems.6", "0:gems.30", "2:gems.6:2", "2:gems.30:4"}));
    for (const auto& t : queue().transactions()) queue().finishTransaction(t);
    EXPECT_TRUE(queue().transactions().empty());
}

TEST_F(StoreKitTest, UnfinishedPurchaseReachesTheObserverOfTheNextLaunch) {
    queue().addPayment(Pay("gems.30"));
    queue().addPayment(Pay("gems.6"));
    // gems.30 was added first, so it is the one approved; gems.6 stays undecided across the
    // relaunch.
    ASSERT_TRUE(StoreKitTestControl::Approve());
    frames.Step();
    // The observer of the first launch must not hear what the next launch is told.
    queue().removeTransactionObserver(&observer);

    StoreKitTestControl::SimulateRelaunch();
    RecordingObserver next;
    queue().addTransactionObserver(&next);
    frames.Step();
    // The purchase comes again; the payment the sheet never decided waits for it.
    EXPECT_EQ(next.updates, (std::vector<std::string>{"1:gems.30"}));
    // The undecided gems.6 survived the relaunch and can still be approved.
    EXPECT_EQ(StoreKitTestControl::pendingPayments().size(), 1u);
    ASSERT_TRUE(StoreKitTestControl::Approve());
    frames.Step();
    EXPECT_EQ(next.updates.back(), "1:gems.6");
    // last holds the newly approved gems.6, while the queue still starts with the unfinished
    // gems.30, so two purchases must have two identifiers.
    EXPECT_NE(next.last[0]->transactionIdentifier, queue().transactions()[0]->transactionIdentifier);
    for (const auto& t : queue().transactions()) queue().finishTransaction(t);
    // next is a local object, so it has to leave the queue before the test ends.
    queue().removeTransactionObserver(&next);

    StoreKitTestControl::SimulateRelaunch();
    EXPECT_TRUE(queue().transactions().empty());
}

TEST_F(StoreKitTest, DeferredPaymentCannotBeFinishedUntilDecided) {
    zt::testing::NetLogCapture log;
    queue().addPayment(Pay("gems.6"));
    ASSERT_TRUE(StoreKitTestControl::Defer());
    frames.Step();
    auto deferred = observer.last.at(0);
    EXPECT_EQ(deferred->transactionState, SKPaymentTransactionStateDeferred);
    // A deferred payment is still undecided: finishing it logs one error and leaves it in the
    // queue.
    queue().finishTransaction(deferred);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(queue().transactions().size(), 1u);
    ASSERT_TRUE(StoreKitTestControl::Restore());
    // No step is needed here, because the pointer kept from the observer refers to the queue's own
    // transaction object.
    EXPECT_EQ(deferred->transactionState, SKPaymentTransactionStateRestored);
    queue().restoreCompletedTransactions();
    frames.Step();
    // The end of a restore is reported to the observer by the step, not by the call itself.
    EXPECT_EQ(observer.restoresFinished, 1);
    EXPECT_EQ(StoreKitTestControl::restoreRequests(), 1);
}

TEST_F(StoreKitTest, ACorruptTransactionFileIsLoggedAndReadAsEmptyAndTheReceiptIsABundleFile) {
    zt::testing::NetLogCapture log;
    std::filesystem::create_directories(StoreKitTestControl::FilePath().parent_path());
    // The list and the outer object are never closed, so the text is not valid JSON. Reading it
    // must give an empty queue and one logged error.
    std::ofstream(StoreKitTestControl::FilePath()) << R"({"transactions":[{"state":9,"productIdentifier":"x"}, 5)";
    StoreKitTestControl::SimulateRelaunch();
    EXPECT_TRUE(queue().transactions().empty());
    EXPECT_EQ(log.Errors().size(), 1u);

    ASSERT_TRUE(StoreKitTestControl::WriteReceipt("receipt-bytes"));
    // The receipt is read through the path the bundle reports, so writer and reader must agree on
    // its location.
    EXPECT_EQ(FileStore::Read(Bundle::mainBundle().appStoreReceiptURL(), 100), "receipt-bytes");
}

TEST(LocalNotificationsTest, ScheduledListCancelAndRecordedRegistrations) {
    auto& app = UIApplication::sharedApplication();
    UILocalNotification daily;
    daily.fireDate = 1000.0;
    daily.alertBody = "come back";
    daily.soundName = UILocalNotificationDefaultSoundName;
    daily.applicationIconBadgeNumber = 1;
    daily.repeatInterval = NSCalendarUnitDay;
    daily.userInfo = {{"key", "7"}};
    // A copy that then differs only in repeat interval and key, so cancelling one must not take
    // the other with it.
    UILocalNotification once = daily;
    once.repeatInterval = NSCalendarUnitNone;
    once.userInfo = {{"key", "8"}};
    app.scheduleLocalNotification(daily);
    app.scheduleLocalNotification(once);
    app.cancelLocalNotification(daily);
    ASSERT_EQ(app.scheduledLocalNotifications().size(), 1u);
    EXPECT_EQ(app.scheduledLocalNotifications()[0].userInfo["key"], "8");
    app.cancelAllLocalNotifications();
    EXPECT_TRUE(app.scheduledLocalNotifications().empty());

    app.registerUserNotificationSettings(UIUserNotificationTypeAlert | UIUserNotificationTypeBadge |
                                         UIUserNotificationTypeSound);
    ASSERT_EQ(app.registrations().size(), 1u);
    // The flags are single bits: badge 1, sound 2 and alert 4 add up to 7.
    EXPECT_EQ(app.registrations()[0].types, 7);
    EXPECT_TRUE(app.openURL("https://example.org/forum"));
    app.SetOpenURLAnswer(false);
    EXPECT_FALSE(app.openURL("weird://x"));
    // The refused address is recorded too, so both attempts count.
    EXPECT_EQ(app.openedURLs().size(), 2u);
}

}  // namespace
