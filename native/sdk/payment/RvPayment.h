#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "native/sdk/payment/UxIAPOrder.h"
#include "platform/engine/StaticState.h"
#include "platform/ios/JSONSerialization.h"
#include "platform/ios/StoreKit.h"

namespace zt {

namespace iOS {
class UIActivityIndicatorView;
}

// The listener of every purchase outcome; called on the main thread. An empty
// slot drops that outcome.
struct RvPaymentdelegate {
    std::function<void(const std::string& productId, const std::string& userName, const std::string& gatewayId,
                       const std::string& ext, const std::string& gameId)>
        didCompleteTransactionAndVerifySucceed_AndUserName_AndGateWayId_AndExt_AndGameID;
    std::function<void(int code)> paymentTransactionOnFailureWithErrorcode;
};

// A form in the order its fields are set; sent as key=value pairs joined by
// "&", nothing percent-encoded (the payment service reads the body raw).
using PaymentForm = std::vector<std::pair<std::string, std::string>>;

// One store purchase from the game's request to the end of its transaction:
// the signed pre-order, the product request, the price check, the payment,
// then the receipt verification, whose verdict ends the purchase. Orders not
// verified yet are kept in "Documents/iapOrder" and posted again in the
// background. One purchase runs at a time.
//
// Threads: everything runs on the main thread except the first verification
// attempt of a purchased transaction (a thread of its own) and the background
// re-post (the facade's retry thread). The order list, its file and the
// current order are used under one lock.
class RvPayment : public iOS::SKPaymentTransactionObserver, public iOS::SKProductsRequestDelegate {
public:
    enum Status : std::int32_t {
        Idle = 110,
        Accepted = 98,
        PreOrderRunning = 99,
        ProductRequestRunning = 101,
        ProductReceived = 100,
        PaymentQueued = 102,
    };
    static constexpr int MaxVerifyTimes = 15;
    static constexpr double VerifyRetrySeconds = 10.0;
    static constexpr int MaxRetryTimes = 5;
    static constexpr double RequestTimeoutSeconds = 30.0;
    static constexpr double AlertSeconds = 1.5;
    static constexpr std::size_t MaxReceiptBytes = 4u << 20;

    // Made on first use; registers as the store queue's observer, so the
    // transactions an earlier run left open arrive from then on.
    static RvPayment& defaultRvPayment();
    static void setListener(std::shared_ptr<RvPaymentdelegate> listener);
    static std::shared_ptr<RvPaymentdelegate> listener();

    // Starts a purchase; every outcome reaches the listener.
    void RvPaymentWithProductId_AndPrice_AndUserName_AndCallBackURL_AndGateWayId_AndExt_AndGameID(
        const std::string& productId, const std::string& price, const std::string& userName,
        const std::optional<std::string>& callBackURL, const std::string& gateWayId,
        const std::optional<std::string>& ext, const std::optional<std::string>& gameId);
    static std::optional<std::string> DataTOjsonString(const iOS::Value& map);
    void restorePayment();
    std::optional<std::string> UxSDKGetConfigWithKey(const std::string& key) const;

    // The steps of a purchase.
    void prepareForPaymentCallbackBlock(std::function<void(bool)> completion);
    void sendRequestToPrepareForPaymentWithParams_andCallbackBlock(
        const PaymentForm& params, std::function<void(bool, const std::string&)> completion);
    static std::string toPostStr(const PaymentForm& form);
    static bool checkResultCode(long long code);
    static const char* resultCodeDescription(long long code);
    void addProductsRequest(const std::vector<std::string>& productIds);
    void paymentWithProduct(const std::optional<iOS::SKProduct>& product);
    void addPayment(const iOS::SKPayment& payment);

    // Store callbacks.
    void productsRequest_didReceiveResponse(iOS::SKProductsRequest& request,
                                            const iOS::SKProductsResponse& response) override;
    void request_didFailWithError(iOS::SKProductsRequest& request, const iOS::SKError& error) override;
    void requestDidFinish(iOS::SKProductsRequest&) override {}
    void paymentQueue_updatedTransactions(iOS::SKPaymentQueue& queue, const iOS::SKTransactionList& transactions) override;
    void paymentQueue_removedTransactions(iOS::SKPaymentQueue& queue, const iOS::SKTransactionList& transactions) override;
    void paymentQueueRestoreCompletedTransactionsFinished(iOS::SKPaymentQueue& queue) override;
    void completeTransaction(const std::shared_ptr<iOS::SKPaymentTransaction>& transaction);
    void failedTransaction(const std::shared_ptr<iOS::SKPaymentTransaction>& transaction);
    void restoreTransaction(const std::shared_ptr<iOS::SKPaymentTransaction>& transaction);
    void recordTransaction_withStatus(const std::shared_ptr<iOS::SKPaymentTransaction>&, int) {}

    // Receipt verification and the unfinished orders.
    void verifyReceipt(const std::shared_ptr<iOS::SKPaymentTransaction>& transaction);
    void sendRequestToServerWithiAPOrder_andCallbackBlock(const UxIAPOrder& order,
                                                          std::function<void(bool, const std::string&)> completion);
    void RetryUnDoneOrder();
    UxIAPOrderList iAPOrderArr();
    void setIAPOrderArr(UxIAPOrderList orders);
    bool saveToArchiver(const UxIAPOrderList& orders);
    std::optional<UxIAPOrderList> loadFromArchiver() const;
    static std::filesystem::path ArchivePath();

    void showAlert_andMessage(const std::string& title, const std::string& message);
    // "YYYYMMddhhmmss": the week-based year and the 12-hour clock without a
    // day-half mark, which the payment service parses.
    static std::string timeString();
    static std::string timeStringAt(double secondsSince1970);
    // Nothing calls these two: an 18-character order number, and the
    // lower-case MD5 of a text.
    static std::string getOrderId();
    static std::string MD5StringWithString(const std::string& text);
    static bool isEmptyOrNULLWithString(const std::optional<std::string>& text) { return !text || text->empty(); }

    std::int32_t paymentStatus() const { return paymentStatus_; }
    std::shared_ptr<UxIAPOrder> iAPOrder() const;
    bool isOpenLimitCurrency() const { return isOpenLimitCurrency_; }
    std::int64_t verifyTimes() const { return verifyTimes_; }
    std::int64_t retryTimes() const { return retryTimes_; }
    const std::shared_ptr<iOS::UIActivityIndicatorView>& indicatorView() const { return indicatorView_; }

    RvPayment() = default;
    ~RvPayment() override;
    void Reset();

private:
    template <class T>
    friend T& StartedState();
    void Start();
    void setPaymentStatus(std::int32_t status);
    void Fail(int code);
    void ShowIndicator();
    // Under the lock: the list loaded on first use.
    UxIAPOrderList& OrdersLocked();
    bool SaveLocked();
    // Takes the order out of the list and writes the archive when it was there.
    void RemoveOrder(const std::shared_ptr<UxIAPOrder>& order);
    // The current order gets the receipt and is archived unless it is there.
    void ArchiveCurrentOrder();
    // A purchased transaction with no order of this run waiting for it.
    void TransactionWithoutOrder(const std::shared_ptr<iOS::SKPaymentTransaction>& transaction);
    void SendForm(const std::string& url, const PaymentForm& form, const char* errorFormat, bool reportNoData,
                  std::function<void(bool, const std::string&)> completion);
    void JoinVerifyThread();

    std::shared_ptr<UxIAPOrder> iAPOrder_;
    std::int32_t paymentStatus_ = Idle;
    bool isOpenLimitCurrency_ = false;
    bool observingStatus_ = false;
    bool verifying_ = false;
    std::shared_ptr<iOS::UIActivityIndicatorView> indicatorView_;
    // Counted on the verification and retry threads too.
    std::atomic<std::int64_t> verifyTimes_ = 0;
    std::atomic<std::int64_t> retryTimes_ = 0;
    std::shared_ptr<iOS::SKProductsRequest> productsRequest_;

    mutable std::recursive_mutex ordersMutex_;
    UxIAPOrderList iAPOrderArr_;
    bool ordersLoaded_ = false;
    std::thread verifyThread_;
    bool started_ = false;
    // The verification reads the listener and the orders, which a reset clears.
    engine::StopOnReset stopOnReset_{[this] { JoinVerifyThread(); }};
};

}  // namespace zt
