/*
 * Takes an in-app purchase from the game's request to the receipt check: a signed pre-order form
 * to the payment service, a product lookup in the store, the queued payment, then a thread that
 * verifies the receipt. paymentStatus_ moves along with these steps and admits one purchase at a
 * time; paths that end one early set it back to Idle. Transactions arrive through the queue
 * observer and are matched with the order in hand, or else with the archived orders. The order in
 * hand and the archive are shared under ordersMutex_, and the verify thread must be joined before
 * it is replaced or the object goes away.
 */
#include "native/sdk/payment/RvPayment.h"

#include <algorithm>
#include <ctime>
#include <system_error>

#include "native/sdk/common/ConfigFileReader.h"
#include "native/sdk/common/MD5.h"
#include "native/sdk/common/NativeSettings.h"
#include "native/sdk/common/RvEncryptHelper.h"
#include "native/sdk/common/StartedState.h"
#include "native/sdk/common/TextValues.h"
#include "native/sdk/common/UxTools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/ios/Base64.h"
#include "platform/ios/Bundle.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/KeyedArchiver.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/ProcessState.h"
#include "platform/ios/Timer.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

namespace {

void Log(const std::string& line) { engine::Debug::Log(line); }

// Kept in the process state and not in RvPayment, so Reset() itself leaves the listener in place.
struct ListenerSlot {
    std::shared_ptr<RvPaymentdelegate> listener;
};

std::string Decimal(long long value) { return std::to_string(value); }

long long CpId() { return TextValues::integerValue(UxConfigTool::UxSDKGetConfigWithKey("cpId").value_or("")); }

// Text that would end a pair or start a value inside the unescaped form.
bool ChangesThePairs(const std::string& text) { return text.find_first_of("&=") != std::string::npos; }

}  // namespace

RvPayment& RvPayment::defaultRvPayment() { return StartedState<RvPayment>(); }

void RvPayment::setListener(std::shared_ptr<RvPaymentdelegate> listener) {
    iOS::ProcessState<ListenerSlot>().listener = std::move(listener);
}

std::shared_ptr<RvPaymentdelegate> RvPayment::listener() { return iOS::ProcessState<ListenerSlot>().listener; }

void RvPayment::Start() {
    paymentStatus_ = Idle;
    verifyTimes_ = 0;
    retryTimes_ = 0;
    // Observing from the start, not just from the first purchase, lets transactions the store
    // still holds from an earlier launch reach paymentQueue_updatedTransactions.
    iOS::SKPaymentQueue::defaultQueue().addTransactionObserver(this);
}

RvPayment::~RvPayment() { JoinVerifyThread(); }

// Blocks until a running verification ends. Both destroying and reassigning a std::thread that is
// still joinable terminate the process, so this precedes either; before the first verification it
// does nothing.
void RvPayment::JoinVerifyThread() {
    if (verifyThread_.joinable()) verifyThread_.join();
}

void RvPayment::Reset() {
    // Joined before ordersMutex_ is taken below: waiting with the lock held would never end if the
    // thread needed that lock to finish.
    JoinVerifyThread();
    iOS::SKPaymentQueue::defaultQueue().removeTransactionObserver(this);
    if (productsRequest_) productsRequest_->cancel();
    productsRequest_.reset();
    std::lock_guard lock(ordersMutex_);
    iAPOrder_.reset();
    paymentStatus_ = Idle;
    isOpenLimitCurrency_ = false;
    observingStatus_ = false;
    verifying_ = false;
    indicatorView_.reset();
    verifyTimes_ = 0;
    retryTimes_ = 0;
    iAPOrderArr_.clear();
    ordersLoaded_ = false;
    started_ = false;
}

// The returned pointer keeps the order alive even if a new purchase replaces iAPOrder_ meanwhile.
// The lock covers fetching the pointer, not later use of the order's fields.
std::shared_ptr<UxIAPOrder> RvPayment::iAPOrder() const {
    std::lock_guard lock(ordersMutex_);
    return iAPOrder_;
}

std::optional<std::string> RvPayment::UxSDKGetConfigWithKey(const std::string& key) const {
    return ConfigFileReader::ValueForKey("ux_config", key, ConfigLinePolicy::Ux);
}

// Setting the present status again does nothing. The move to Idle also takes the activity
// indicator off the screen, so a path that ends a purchase has to come through here; otherwise the
// indicator stays and the next request is refused as still in progress.
void RvPayment::setPaymentStatus(std::int32_t status) {
    if (paymentStatus_ == status) return;
    paymentStatus_ = status;
    if (!observingStatus_) return;
    Log("当前支付状态 " + std::to_string(status));
    if (status == Idle && indicatorView_) {
        indicatorView_->stopAnimating();
        indicatorView_->removeFromSuperview();
        indicatorView_.reset();
    }
}

// Tells the listener only and leaves the status alone, so callers set Idle themselves. Codes used
// here: 101 for bad arguments or a missing product, 4 when payment is not possible or the
// pre-order failed, 1 for a failed product lookup, 5 for a refused price, 6 for a restored
// purchase, plus those failedTransaction maps from store errors.
void RvPayment::Fail(int code) {
    if (auto slot = listener(); slot && slot->paymentTransactionOnFailureWithErrorcode)
        slot->paymentTransactionOnFailureWithErrorcode(code);
}

void RvPayment::RvPaymentWithProductId_AndPrice_AndUserName_AndCallBackURL_AndGateWayId_AndExt_AndGameID(
    const std::string& productId, const std::string& price, const std::string& userName,
    const std::optional<std::string>& callBackURL, const std::string& gateWayId,
    const std::optional<std::string>& ext, const std::optional<std::string>& gameId) {
    if (productId.empty() || userName.empty() || isEmptyOrNULLWithString(callBackURL) || gateWayId.empty() ||
        isEmptyOrNULLWithString(gameId)) {
        Log("RvPaymentWithProductId parameter error,please check productId,username,callBackURL,gateWayId,gameID");
        Fail(101);
        return;
    }
    // The pre-order form is sent unescaped: attached data must not add or split pairs.
    if (ext && ChangesThePairs(*ext)) {
        Log("RvPaymentWithProductId parameter error,ext must not hold \"&\" or \"=\"");
        Fail(101);
        return;
    }
    if (!iOS::SKPaymentQueue::canMakePayments()) {
        Fail(4);
        return;
    }
    // A request made during a running purchase gets an alert and no Fail call, so the listener
    // hears nothing about it and the running purchase goes on untouched.
    if (paymentStatus_ != Idle) {
        showAlert_andMessage("提示", "订单处理中");
        return;
    }
    // Set before the first status change: until it is true, setPaymentStatus neither logs nor
    // removes the indicator.
    observingStatus_ = true;
    setPaymentStatus(Accepted);
    auto order = std::make_shared<UxIAPOrder>();
    order->GameId = *gameId;
    order->ProductId = productId;
    order->Price = price;
    order->UserName = userName;
    order->GatewayId = gateWayId;
    order->NotifyUrl = *callBackURL;
    order->CpName = "APPLE";
    // Overwritten with the reply's payMentId before the order is recorded in the user defaults.
    order->PaymentId = "0000000000";
    if (ext) order->Ext = *ext;
    {
        std::lock_guard lock(ordersMutex_);
        iAPOrder_ = order;
        // Cleared together with the new order, since completeTransaction does not take a
        // transaction as this order's while a verification is marked as running.
        verifying_ = false;
    }
    ShowIndicator();
    prepareForPaymentCallbackBlock([this, order](bool accepted) {
        if (!accepted) {
            setPaymentStatus(Idle);
            Fail(4);
            return;
        }
        auto exempt = UxSDKGetConfigWithKey("RvGatewayId");
        // The price check applies only when RvGatewayId is configured and differs from the order's
        // gateway. With "12" configured, an order through "12" is exempt and one through "15" is
        // checked; with no entry, or an empty one, nothing is checked.
        isOpenLimitCurrency_ = exempt && !exempt->empty() && *exempt != order->GatewayId;
        addProductsRequest({order->ProductId});
    });
}

void RvPayment::ShowIndicator() {
    auto indicator = iOS::UIView::Make<iOS::UIActivityIndicatorView>();
    auto bounds = iOS::UIScreen::mainScreen().bounds();
    // Centres for landscape whichever way round the bounds are reported: 375 by 667 gives the
    // centre (333.5, 187.5).
    double longer = std::max(bounds.size.width, bounds.size.height);
    double shorter = std::min(bounds.size.width, bounds.size.height);
    indicator->setCenter({longer / 2, shorter / 2});
    if (auto window = iOS::UIApplication::sharedApplication().keyWindow()) {
        // Climbs to the topmost presented controller, because a view added to the root would lie
        // hidden beneath a modal screen.
        auto top = window->rootViewController();
        while (top && top->presentedViewController()) top = top->presentedViewController();
        if (top) top->view()->addSubview(indicator);
    }
    indicator->startAnimating();
    indicatorView_ = indicator;
}

// Answers through the completion: false for a missing signature, a failed request, a refused
// result or a missing payment id, and true once the order is recorded. Cleaning up after false is
// left to the caller, which sets Idle and reports code 4.
void RvPayment::prepareForPaymentCallbackBlock(std::function<void(bool)> completion) {
    setPaymentStatus(PreOrderRunning);
    auto order = iAPOrder();
    long long cpId = CpId();
    // Both ids are turned into numbers first and written back with Decimal for the signature and
    // the form alike, so the signed text and the sent text agree: an id read as 42 is signed and
    // sent as "42".
    long long gameId = TextValues::integerValue(order->GameId);
    // The signature: user name, partner id and game id, sealed with the payment service's public key.
    std::optional<std::string> sign;
    if (auto key = NativeSettings::Require(NativeSettings::PaymentPublicKey))
        sign = RvEncryptHelper().encryptWithString_andPublicKey(order->UserName + Decimal(cpId) + Decimal(gameId), *key);
    if (!sign) {
        Log("预支付失败，签名失败");
        completion(false);
        return;
    }
    PaymentForm form{
        {"userName", order->UserName},
        {"cpId", Decimal(cpId)},
        {"gameId", Decimal(gameId)},
        {"gatewayId", Decimal(TextValues::integerValue(order->GatewayId))},
        {"chargeMoney", "0"},
        {"chargeAmount", "0"},
        {"productId", order->ProductId},
        {"payMentTime", timeString()},
        {"attachCode", order->Ext},
        {"expandInfo", ""},
        {"role", "0"},
        {"sign", *sign},
    };
    sendRequestToPrepareForPaymentWithParams_andCallbackBlock(
        form, [this, order, completion](bool ok, const std::string& data) {
            if (!ok) {
                completion(false);
                return;
            }
            auto reply = iOS::JSONSerialization::Parse(data);
            // Stays 0 when the body is no JSON object or has no usable result, and checkResultCode
            // refuses 0, so an unreadable reply counts as a failure.
            long long result = 0;
            std::optional<std::string> paymentId;
            if (reply && reply->is_object()) {
                Log("预支付结果：" + iOS::JSONSerialization::WriteCompact(*reply));
                // The result may come as an integer, a fraction or a text; 1 and 1.0 both end up
                // as 1.
                if (auto it = reply->find("result"); it != reply->end()) {
                    if (it->is_number_integer()) result = it->get<long long>();
                    else if (it->is_number()) result = static_cast<long long>(it->get<double>());
                    else if (it->is_string()) result = TextValues::integerValue(it->get<std::string>());
                }
                if (auto it = reply->find("payMentId"); it != reply->end() && it->is_string() &&
                                                        !it->get<std::string>().empty())
                    paymentId = it->get<std::string>();
            }
            if (!checkResultCode(result)) {
                // This one refusal is explained to the player; the others show no alert and reach
                // the game as code 4 only.
                if (result == -21026) showAlert_andMessage("提示", "您的充值状况存在异常，请明天再试或联系客服");
                completion(false);
                return;
            }
            // An accepted reply without its payment id cannot be verified later.
            if (!paymentId) {
                Log("预支付结果缺少 payMentId");
                completion(false);
                return;
            }
            {
                // The order is already reachable through iAPOrder_, hence the lock for this write.
                std::lock_guard lock(ordersMutex_);
                order->PaymentId = *paymentId;
            }
            // Stored under the payment id as key, and written before completion(true) starts the
            // product lookup, so the order's details are on record before the store is asked for
            // money.
            iOS::Value record{{"gameId", order->GameId},       {"price", order->Price},
                              {"productId", order->ProductId}, {"notifyUrl", order->NotifyUrl},
                              {"userName", order->UserName},   {"gatewayId", order->GatewayId},
                              {"ext", order->Ext},             {"cpName", order->CpName},
                              {"paymentId", order->PaymentId}};
            auto& defaults = iOS::UserDefaults::standard();
            defaults.setObject(order->PaymentId, std::move(record));
            defaults.synchronize();
            completion(true);
        });
}

void RvPayment::sendRequestToPrepareForPaymentWithParams_andCallbackBlock(
    const PaymentForm& params, std::function<void(bool, const std::string&)> completion) {
    auto url = UxSDKGetConfigWithKey("payPermissionUrl");
    if (isEmptyOrNULLWithString(url)) {
        Log("预支付失败，配置地址为空");
        completion(false, {});
        return;
    }
    SendForm(*url, params, "send prepareForPayment error:", true, std::move(completion));
}

// Success needs both status 200 and a body; a 200 with nothing in it is a failure, and the
// completion then gets empty text. The completion runs on the main queue.
void RvPayment::SendForm(const std::string& url, const PaymentForm& form, const char* errorFormat, bool preOrder,
                         std::function<void(bool, const std::string&)> completion) {
    iOS::HttpRequest request;
    request.url = url;
    request.method = "POST";
    request.body = toPostStr(form);
    request.timeoutSeconds = RequestTimeoutSeconds;
    // Copied into a string because the callback runs after this call has returned, when the
    // caller's pointer need not be valid any more.
    std::string errorLine = errorFormat;
    iOS::HttpClient::dataTask(
        std::move(request), iOS::CompletionQueue::Main,
        [errorLine, preOrder, completion = std::move(completion)](const iOS::HttpResponse& response) {
            if (preOrder) Log("------------ " + response.body);
            if (response.status == 200 && !response.body.empty()) {
                completion(true, response.body);
                return;
            }
            if (response.error && response.error->code == iOS::NSURLErrorTimedOut) Log("请求超时");
            if (preOrder && response.body.empty()) Log("服务器返回数据为空");
            Log(errorLine + std::to_string(response.status));
            completion(false, {});
        });
}

// Joins the pairs without any escaping: a=1 and an empty b give "a=1&b=". A value holding "&" or
// "=" would be read as further pairs, which is why ext is checked when the purchase is requested.
std::string RvPayment::toPostStr(const PaymentForm& form) {
    std::string text;
    for (const auto& [key, value] : form) {
        if (!text.empty()) text += '&';
        text += key + "=" + value;
    }
    return text;
}

// Besides success (1), the codes described below as an unknown (-1490) and a duplicate (-1472)
// order number let the purchase go on, provided the reply also carries a payment id.
bool RvPayment::checkResultCode(long long code) { return code == 1 || code == -1490 || code == -1472; }

// Gives the text only; whether a code is accepted is decided in checkResultCode. The returned
// pointers are literals, so callers need not copy or free them.
const char* RvPayment::resultCodeDescription(long long code) {
    static const std::pair<long long, const char*> descriptions[] = {
        {1, "成功"},
        {-1490, "订单号不存在"},
        {-1472, "订单号重复"},
        {0, "预支付入库失败"},
        {-200, "系统异常"},
        {-21000, "签名验证异常"},
        {-21001, "预支付中请求地址和请求参数不匹配(gameName和cpName不匹配)"},
        {-21002, "预支付中请求地址和请求参数不匹配"},
        {-21003, "合作伙伴没有开通充值"},
        {-21004, "合作伙伴没有配置对应的充值比例"},
        {-21005, "获取加密Key值异常"},
        {-21006, "参数校验异常"},
        {-21010, "预支付金额和回调金额不符"},
        {-21011, "此订单为失败订单"},
        {-21012, "没有配置合作伙伴serverIp白名单"},
        {-21013, "与配置合作伙伴serverIp白名单不匹配"},
        {-21014, "角色信息错误"},
        {-21015, "参与签名的回调URL未配置"},
        {-21016, "预支付中请求地址和请求参数不匹配"},
        {-21017, "配置测试状态下该游戏的最大充值金额有误"},
        {-21018, "超过了配置测试状态下该游戏的最大充值金额"},
        {-21019, "苹果验证凭证的URL未配置"},
        {-21020, "苹果验证凭证有误"},
        {-21021, "产品信息不存在"},
        {-21022, "渠道已经关闭"},
        {-21026, "您的充值状况存在异常，请明天再试或联系客服"},
    };
    for (const auto& [value, text] : descriptions)
        if (value == code) return text;
    return "UNKNOW";
}

void RvPayment::addProductsRequest(const std::vector<std::string>& productIds) {
    Log("---请求对应的产品信息---");
    setPaymentStatus(ProductRequestRunning);
    // The set drops repeated ids. The member keeps the request alive until one of the two delegate
    // callbacks below lets it go.
    productsRequest_ = std::make_shared<iOS::SKProductsRequest>(std::set<std::string>(productIds.begin(), productIds.end()));
    productsRequest_->setDelegate(this);
    productsRequest_->start();
}

void RvPayment::productsRequest_didReceiveResponse(iOS::SKProductsRequest&, const iOS::SKProductsResponse& response) {
    Log("---收到产品反馈信息" + std::to_string(response.products.size()) + " ---");
    productsRequest_.reset();
    // One id was asked for, so exactly one product must come back; an id the store does not know
    // gives an empty list and ends in code 1.
    if (response.products.size() == 1) {
        setPaymentStatus(ProductReceived);
        paymentWithProduct(response.products.front());
        return;
    }
    Fail(1);
    setPaymentStatus(Idle);
}

void RvPayment::request_didFailWithError(iOS::SKProductsRequest&, const iOS::SKError&) {
    Log("---弹出错误信息---");
    productsRequest_.reset();
    Fail(1);
    setPaymentStatus(Idle);
}

void RvPayment::paymentWithProduct(const std::optional<iOS::SKProduct>& product) {
    if (!product) {
        Fail(101);
        setPaymentStatus(Idle);
        return;
    }
    auto order = iAPOrder();
    // With the limit on, a store price other than the requested one stops the purchase before
    // anything is charged, and the alert asks for payment in renminbi. With it off, the two prices
    // may differ.
    if (product->price != order->Price && isOpenLimitCurrency_) {
        auto alert = iOS::UIView::Make<iOS::UIAlertView>(iOS::CGRectZero, "提示", "请使用人民币进行支付", "确定");
        alert->show();
        Fail(5);
        setPaymentStatus(Idle);
        return;
    }
    iOS::SKPayment payment;
    payment.productIdentifier = product->productIdentifier;
    payment.quantity = 1;
    Log("---发送购买请求---");
    addPayment(payment);
}

void RvPayment::addPayment(const iOS::SKPayment& payment) {
    auto& queue = iOS::SKPaymentQueue::defaultQueue();
    // Registered again because the end of a restore may have removed this observer; without it the
    // payment's outcome would not be delivered here.
    queue.addTransactionObserver(this);
    queue.addPayment(payment);
    // completeTransaction takes a transaction as the current order's only in this status.
    setPaymentStatus(PaymentQueued);
}

void RvPayment::paymentQueue_updatedTransactions(iOS::SKPaymentQueue& queue,
                                                 const iOS::SKTransactionList& transactions) {
    auto open = queue.transactions();
    for (const auto& transaction : transactions) {
        // A delivery shows the transaction's state of now: an earlier delivery
        // of the same transaction may already have ended it.
        if (transaction->transactionState != iOS::SKPaymentTransactionStatePurchasing &&
            transaction->transactionState != iOS::SKPaymentTransactionStateDeferred &&
            std::find(open.begin(), open.end(), transaction) == open.end())
            continue;
        switch (transaction->transactionState) {
        case iOS::SKPaymentTransactionStatePurchased:
            // Finished only once its order (with the receipt) is archived.
            completeTransaction(transaction);
            break;
        // Failed and restored transactions are finished straight away, as nothing is archived for
        // them here; left open, the store would deliver them again.
        case iOS::SKPaymentTransactionStateFailed:
            queue.finishTransaction(transaction);
            failedTransaction(transaction);
            break;
        case iOS::SKPaymentTransactionStateRestored:
            queue.finishTransaction(transaction);
            restoreTransaction(transaction);
            break;
        default:
            // Purchasing, and deferred: the purchase keeps running until the store answers.
            break;
        }
    }
}

void RvPayment::paymentQueue_removedTransactions(iOS::SKPaymentQueue&, const iOS::SKTransactionList& transactions) {
    Log("---交易已移除 " + std::to_string(transactions.size()) + " ---");
}

void RvPayment::paymentQueueRestoreCompletedTransactionsFinished(iOS::SKPaymentQueue& queue) {
    Log("---恢复购买完成---");
    // With transactions still open the observer must stay, or their outcome would be missed.
    // addPayment registers it again for the next purchase.
    if (queue.transactions().empty()) queue.removeTransactionObserver(this);
}

void RvPayment::completeTransaction(const std::shared_ptr<iOS::SKPaymentTransaction>& transaction) {
    auto order = iAPOrder();
    // All four must hold: an order exists, its payment is queued, no verification is running, and
    // the product is the same. A purchase left from an earlier launch arrives while the status is
    // Idle and so takes the other path.
    bool inHand = order && paymentStatus_ == PaymentQueued && !verifying_ &&
                  order->ProductId == transaction->payment.productIdentifier;
    if (!inHand) {
        TransactionWithoutOrder(transaction);
        return;
    }
    verifying_ = true;
    verifyTimes_ = 0;
    // Archive first, finish second: a finished transaction is not delivered again, so stopping
    // between the two in the opposite order would lose the paid purchase.
    ArchiveCurrentOrder();
    iOS::SKPaymentQueue::defaultQueue().finishTransaction(transaction);
    if (engine::StaticState::Resetting()) {
        // The verification would run beside the reset's hooks, and so would
        // a listener told of its end. The order is archived with its receipt:
        // the background re-post verifies it later.
        engine::Debug::LogWarning("RvPayment: no receipt verification starts while the process state resets");
        verifying_ = false;
        setPaymentStatus(Idle);
        return;
    }
    // The previous thread object must be joined before the assignment below; this waits if its
    // verification has not ended yet.
    JoinVerifyThread();
    verifyThread_ = std::thread([this, transaction] { verifyReceipt(transaction); });
}

void RvPayment::TransactionWithoutOrder(const std::shared_ptr<iOS::SKPaymentTransaction>& transaction) {
    const auto& productId = transaction->payment.productIdentifier;
    bool archived = false;
    {
        // Held for the search alone, so ordersMutex_ is free again when the payment queue is
        // called.
        std::lock_guard lock(ordersMutex_);
        for (const auto& order : OrdersLocked())
            if (order->ProductId == productId) archived = true;
    }
    if (archived) {
        // Its archived order carries the receipt; the background re-post verifies it.
        Log("---交易无当前订单，已存档订单待后台验证 productId:" + productId +
            " transactionId:" + transaction->transactionIdentifier + "---");
        iOS::SKPaymentQueue::defaultQueue().finishTransaction(transaction);
        return;
    }
    // Left open: the store delivers it again at the next launch.
    Log("---交易无对应订单，未结束 productId:" + productId + " transactionId:" + transaction->transactionIdentifier +
        "---");
}

void RvPayment::failedTransaction(const std::shared_ptr<iOS::SKPaymentTransaction>& transaction) {
    // A transaction without an error object counts as unknown and so reports -1, like the store
    // errors not listed below.
    int error = transaction->error ? transaction->error->code : iOS::SKErrorUnknown;
    Log("购买失败 " + std::to_string(error));
    int code = -1;
    switch (error) {
    case iOS::SKErrorClientInvalid: code = 401; break;
    case iOS::SKErrorPaymentCancelled: code = 2; break;
    case iOS::SKErrorPaymentInvalid: code = 3; break;
    case iOS::SKErrorPaymentNotAllowed: code = 4; break;
    case iOS::SKErrorStoreProductNotAvailable: code = 5; break;
    default: code = -1; break;
    }
    Fail(code);
    setPaymentStatus(Idle);
}

// Runs once for each restored transaction, so restoring three purchases tells the listener 6 three
// times.
void RvPayment::restoreTransaction(const std::shared_ptr<iOS::SKPaymentTransaction>&) {
    Log("---重复购买---");
    Fail(6);
    setPaymentStatus(Idle);
}

// Only starts the restore; its outcome comes back through the observer methods above.
void RvPayment::restorePayment() { iOS::SKPaymentQueue::defaultQueue().restoreCompletedTransactions(); }

// A map that cannot be written is logged and gives an empty optional instead of an exception, so
// callers have to check the result.
std::optional<std::string> RvPayment::DataTOjsonString(const iOS::Value& map) {
    try {
        return iOS::JSONSerialization::WritePretty(map);
    } catch (const std::exception& error) {
        Log(std::string("Got an error: ") + error.what());
        return std::nullopt;
    }
}

void RvPayment::showAlert_andMessage(const std::string& title, const std::string& message) {
    auto alert = iOS::UIView::Make<iOS::UIAlertView>(iOS::CGRectZero, title, message);
    alert->show();
    // The alert is made without a button, so this timer is what closes it. The captured pointer
    // keeps it alive until then.
    iOS::Timer::scheduledTimer(AlertSeconds, false, [alert](iOS::Timer& timer) {
        alert->dismissWithClickedButtonIndex(0, false);
        timer.invalidate();
    });
}

std::string RvPayment::getOrderId() { return UxConfigTool::getorderId(); }

std::string RvPayment::MD5StringWithString(const std::string& text) {
    return TextValues::lowercaseString(MD5::md5(text));
}

std::string RvPayment::timeString() { return timeStringAt(iOS::WallClock::now()); }

std::string RvPayment::timeStringAt(double secondsSince1970) {
    std::time_t seconds = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The week-based year of the device's region (weeks from Sunday, the week
    // holding 1 January is the first): the last days of December belong to
    // the next year when their week holds 1 January.
    int year = local.tm_year + 1900;
    // Wednesday 30 December 2026 gives 30 + 3 = 33, past 31, so its week reaches January and the
    // year becomes 2027. Saturday 31 December 2022 gives 31 + 0 and stays 2022.
    if (local.tm_mon == 11 && local.tm_mday + (6 - local.tm_wday) > 31) ++year;
    // Twelve-hour clock with no morning or afternoon mark: 22 becomes 10, and 0 and 12 both become
    // 12. So 22:05:09 on 30 December 2026 is written "20271230100509".
    int hour = local.tm_hour % 12;
    if (hour == 0) hour = 12;
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", year, local.tm_mon + 1, local.tm_mday, hour,
                  local.tm_min, local.tm_sec);
    return text;
}

}  // namespace zt
