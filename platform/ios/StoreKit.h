#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zt::iOS {

// The store: products, payments and their transactions. Nothing is ever
// charged: a test (StoreKitTestControl) plays the purchase sheet. Callbacks run
// on the main queue.

struct SKProduct {
    std::string productIdentifier;
    // The price as decimal text ("6", "0.99").
    std::string price;
    std::string localizedTitle;
    std::string priceLocale = "zh_CN@currency=CNY";
};

struct SKPayment {
    std::string productIdentifier;
    int quantity = 1;
    std::string applicationUsername;
};

enum SKPaymentTransactionState {
    SKPaymentTransactionStatePurchasing = 0,
    SKPaymentTransactionStatePurchased = 1,
    SKPaymentTransactionStateFailed = 2,
    SKPaymentTransactionStateRestored = 3,
    SKPaymentTransactionStateDeferred = 4,
};

enum SKErrorCode {
    SKErrorUnknown = 0,
    SKErrorClientInvalid = 1,
    SKErrorPaymentCancelled = 2,
    SKErrorPaymentInvalid = 3,
    SKErrorPaymentNotAllowed = 4,
    SKErrorStoreProductNotAvailable = 5,
};

struct SKError {
    int code = SKErrorUnknown;
    std::string localizedDescription;
};

struct SKPaymentTransaction {
    SKPayment payment;
    SKPaymentTransactionState transactionState = SKPaymentTransactionStatePurchasing;
    // Set once purchased or restored.
    std::string transactionIdentifier;
    // Seconds since 1970 (wall clock) of the purchase.
    double transactionDate = 0.0;
    std::optional<SKError> error;
};

using SKTransactionList = std::vector<std::shared_ptr<SKPaymentTransaction>>;

class SKPaymentQueue;

class SKPaymentTransactionObserver {
public:
    virtual ~SKPaymentTransactionObserver() = default;
    virtual void paymentQueue_updatedTransactions(SKPaymentQueue& queue, const SKTransactionList& transactions) = 0;
    virtual void paymentQueue_removedTransactions(SKPaymentQueue&, const SKTransactionList&) {}
    virtual void paymentQueueRestoreCompletedTransactionsFinished(SKPaymentQueue&) {}
    virtual void paymentQueue_restoreCompletedTransactionsFailedWithError(SKPaymentQueue&, const SKError&) {}
};

// The transactions not finished yet. They are kept in a file of the store
// (beside the application's sandbox), so the next launch gets them again: an
// observer added after launch hears every unfinished one.
class SKPaymentQueue {
public:
    static constexpr std::size_t MaxFileBytes = 1u << 20;

    static SKPaymentQueue& defaultQueue();
    static bool canMakePayments();

    // Not owned; remove it before it goes.
    void addTransactionObserver(SKPaymentTransactionObserver* observer);
    void removeTransactionObserver(SKPaymentTransactionObserver* observer);
    // Queues a purchasing transaction; the purchase sheet (the test) decides.
    void addPayment(const SKPayment& payment);
    // Removes a purchased, restored or failed transaction; a purchasing or
    // deferred one is refused with an error line.
    void finishTransaction(const std::shared_ptr<SKPaymentTransaction>& transaction);
    // There is nothing to restore beyond what the test restores: finishes at once.
    void restoreCompletedTransactions();
    SKTransactionList transactions() const;
};

struct SKProductsResponse {
    std::vector<SKProduct> products;
    std::vector<std::string> invalidProductIdentifiers;
};

class SKProductsRequest;

class SKProductsRequestDelegate {
public:
    virtual ~SKProductsRequestDelegate() = default;
    virtual void productsRequest_didReceiveResponse(SKProductsRequest& request, const SKProductsResponse& response) = 0;
    virtual void request_didFailWithError(SKProductsRequest&, const SKError&) {}
    virtual void requestDidFinish(SKProductsRequest&) {}
};

// Asks the catalogue for products; the answer comes on the main queue. The
// request keeps itself alive until it has answered.
class SKProductsRequest : public std::enable_shared_from_this<SKProductsRequest> {
public:
    explicit SKProductsRequest(std::set<std::string> productIdentifiers);
    // Not owned; cleared by cancel.
    void setDelegate(SKProductsRequestDelegate* delegate) { delegate_ = delegate; }
    void start();
    void cancel() { delegate_ = nullptr; }

private:
    std::set<std::string> identifiers_;
    SKProductsRequestDelegate* delegate_ = nullptr;
};

// The test's side of the store: the catalogue and the purchase sheet.
class StoreKitTestControl {
public:
    // Product id to price text.
    static void SetCatalogue(std::map<std::string, std::string> prices);
    static void SetCanMakePayments(bool allowed);
    // The next products request fails with `code`.
    static void FailNextProductsRequest(int code);

    // Payments waiting for the sheet (purchasing or deferred), oldest first.
    static std::vector<SKPayment> pendingPayments();
    // The oldest pending payment is purchased / cancelled (error 2) / failed
    // with `code` / deferred / restored. False when nothing is pending.
    static bool Approve();
    static bool Cancel();
    static bool Fail(int code);
    static bool Defer();
    static bool Restore();
    // How often restoreCompletedTransactions was asked.
    static int restoreRequests();

    // The receipt file of the main bundle.
    static bool WriteReceipt(const std::string& bytes);
    // A new launch: the queue forgets its observers and reads the file again.
    static void SimulateRelaunch();
    // Runs inside finishTransaction once the transaction has left the file,
    // before any observer hears of it: what a process stopped right then leaves.
    static void OnFinish(std::function<void(const SKPaymentTransaction&)> hook);
    static std::filesystem::path FilePath();
};

}  // namespace zt::iOS
