// Receipt verification of a purchased transaction, the list of orders not
// verified yet, its archive and the background re-post.
#include <algorithm>
#include <filesystem>

#include "native/sdk/common/TextValues.h"
#include "native/sdk/common/UxTools.h"
#include "native/sdk/payment/RvPayment.h"
#include "platform/engine/Debug.h"
#include "platform/ios/Base64.h"
#include "platform/ios/Bundle.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/KeyedArchiver.h"
#include "platform/ios/MainQueue.h"

namespace zt {

namespace {

// Gives this source file one short name for the debug log.
void Log(const std::string& line) { engine::Debug::Log(line); }

// The archive's root node carries this class name and holds the order nodes as an array under
// RootKey; loadFromArchiver looks for the same key, so both sides must change together.
constexpr const char* RootClass = "NSDictionary";
constexpr const char* RootKey = "orderList";

// The store receipt as Base64 text. When the read gives nothing the text is empty, and the order
// is still archived and posted with it.
std::string ReceiptText() {
    auto bytes = iOS::FileStore::Read(iOS::Bundle::mainBundle().appStoreReceiptURL(), RvPayment::MaxReceiptBytes);
    return bytes ? iOS::Base64::Encode(*bytes) : std::string();
}

// The reply body is read as one plain integer, not as JSON, and judged by the rule the pre-order
// uses: "1" is accepted, "0" is refused.
bool ReplyAccepted(const std::string& reply) { return RvPayment::checkResultCode(TextValues::integerValue(reply)); }

}  // namespace

std::filesystem::path RvPayment::ArchivePath() { return iOS::FileManager::homeDirectory() / "Documents" / "iapOrder"; }

// The caller holds ordersMutex_. The flag is set before the load, so an archive that can't be read
// is tried once and the list then starts empty.
UxIAPOrderList& RvPayment::OrdersLocked() {
    if (!ordersLoaded_) {
        ordersLoaded_ = true;
        iAPOrderArr_ = loadFromArchiver().value_or(UxIAPOrderList{});
    }
    return iAPOrderArr_;
}

// The returned vector is a copy, but its pointers lead to the same order objects, so reading their
// fields still needs the lock.
UxIAPOrderList RvPayment::iAPOrderArr() {
    std::lock_guard lock(ordersMutex_);
    return OrdersLocked();
}

// Replaces the list in memory only; the file changes at the next save. Setting the flag keeps a
// later first use from loading the archive over these orders.
void RvPayment::setIAPOrderArr(UxIAPOrderList orders) {
    std::lock_guard lock(ordersMutex_);
    ordersLoaded_ = true;
    iAPOrderArr_ = std::move(orders);
}

bool RvPayment::SaveLocked() { return saveToArchiver(iAPOrderArr_); }

bool RvPayment::saveToArchiver(const UxIAPOrderList& orders) {
    // The mutex is recursive because RemoveOrder and ArchiveCurrentOrder come here through
    // SaveLocked with it already held.
    std::lock_guard lock(ordersMutex_);
    auto list = iOS::Value::array();
    for (const auto& order : orders) list.push_back(order->encodeWithCoder());
    auto path = ArchivePath();
    // The error_code overloads keep file system failures from throwing; the archive write below
    // decides the result.
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (!iOS::KeyedArchiver::archiveRootObject(iOS::KeyedArchiver::Object(RootClass, {{RootKey, list}}), path)) {
        Log("订单存档写入失败");
        return false;
    }
    // Receipts and user names stay on the device, readable by its owner only.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, error);
    return true;
}

// Nothing comes back for a missing file, one that does not decode or one without an order array.
// Nodes that are not orders are skipped, so a readable archive may still give an empty list.
std::optional<UxIAPOrderList> RvPayment::loadFromArchiver() const {
    std::lock_guard lock(ordersMutex_);
    auto path = ArchivePath();
    if (!iOS::FileManager::fileExistsAtPath(path)) return std::nullopt;
    auto root = iOS::KeyedArchiver::unarchiveObjectWithFile(path);
    if (!root) {
        // Kept as it is: the next write replaces it with the orders of this run.
        Log("订单存档无法读取");
        return std::nullopt;
    }
    auto list = root->find(RootKey);
    if (list == root->end() || !list->is_array()) return std::nullopt;
    UxIAPOrderList orders;
    for (const auto& node : *list)
        if (auto order = UxIAPOrder::initWithCoder(node)) orders.push_back(std::move(order));
    return orders;
}

void RvPayment::RemoveOrder(const std::shared_ptr<UxIAPOrder>& order) {
    std::lock_guard lock(ordersMutex_);
    auto& orders = OrdersLocked();
    // The order object itself: another with the same payment id stays.
    auto it = std::find(orders.begin(), orders.end(), order);
    // Both the verification and the re-post may get the same order accepted; the second to arrive
    // finds nothing and leaves the file alone.
    if (it == orders.end()) return;
    orders.erase(it);
    SaveLocked();
}

void RvPayment::ArchiveCurrentOrder() {
    // Read before the lock is taken, so the other thread does not wait for the receipt file.
    std::string receipt = ReceiptText();
    std::lock_guard lock(ordersMutex_);
    if (!iAPOrder_) return;
    iAPOrder_->Receipt = receipt;
    auto& orders = OrdersLocked();
    // Each verification attempt comes through here. The first adds the order, and later ones find
    // its payment id and add nothing, so 15 attempts leave one entry.
    bool listed = std::any_of(orders.begin(), orders.end(),
                              [&](const auto& order) { return order->PaymentId == iAPOrder_->PaymentId; });
    if (!listed) {
        orders.push_back(iAPOrder_);
        SaveLocked();
    }
}

// One attempt: count it, archive the order, post a copy. An accepted reply ends the purchase; any
// other result schedules this method again until the limit is reached.
void RvPayment::verifyReceipt(const std::shared_ptr<iOS::SKPaymentTransaction>& transaction) {
    ++verifyTimes_;
    ArchiveCurrentOrder();
    auto order = iAPOrder();
    if (!order) return;
    UxIAPOrder copy;
    {
        // The object is shared with the list and its receipt is written under this lock, so the
        // form is built from a copy taken under it.
        std::lock_guard lock(ordersMutex_);
        copy = *order;
    }
    // The callback holds the order that was posted, so the removal and the listener's values
    // belong to it even if the current order has changed by then.
    sendRequestToServerWithiAPOrder_andCallbackBlock(copy, [this, order, transaction](bool ok,
                                                                                       const std::string& reply) {
        if (ok) Log("验证订单结果：" + reply);
        if (ok && ReplyAccepted(reply)) {
            // The order leaves the list and the archive before the listener is told.
            RemoveOrder(order);
            verifying_ = false;
            if (auto slot = listener();
                slot && slot->didCompleteTransactionAndVerifySucceed_AndUserName_AndGateWayId_AndExt_AndGameID)
                slot->didCompleteTransactionAndVerifySucceed_AndUserName_AndGateWayId_AndExt_AndGameID(
                    order->ProductId, order->UserName, order->GatewayId, order->Ext, order->GameId);
            setPaymentStatus(Idle);
            return;
        }
        // The count was raised before posting, so the 15th unaccepted attempt sees 15 >= 15 and
        // ends here, after 14 waits of 10 seconds.
        if (verifyTimes_ >= MaxVerifyTimes) {
            // The order stays archived for the background re-post.
            verifying_ = false;
            Fail(-1);
            setPaymentStatus(Idle);
            return;
        }
        // Later attempts run on the main queue, whichever thread made this one. A refused reply is
        // retried without the log line, which marks failed requests.
        iOS::MainQueue::asyncAfter(VerifyRetrySeconds, [this, ok, transaction] {
            if (!ok) Log("重试验证");
            verifyReceipt(transaction);
        });
    });
}

void RvPayment::sendRequestToServerWithiAPOrder_andCallbackBlock(const UxIAPOrder& order,
                                                                 std::function<void(bool, const std::string&)> completion) {
    // Both ids pass through an integer, so only their numeric value is sent: a GameId of "12" goes
    // out as "12".
    PaymentForm form{
        {"productId", order.ProductId},
        {"transactionReceipt", order.Receipt},
        {"payMentId", order.PaymentId},
        {"userName", order.UserName},
        {"gatewayID", order.GatewayId},
        {"cpGameId", std::to_string(TextValues::integerValue(order.GameId))},
        {"cpId", std::to_string(TextValues::integerValue(UxConfigTool::UxSDKGetConfigWithKey("cpId").value_or("")))},
        {"version", "v7.0"},
    };
    // The target is the address stored in the order, so an archived order goes back to the one its
    // purchase was given.
    SendForm(order.NotifyUrl, form, "send Receipt error:", false, std::move(completion));
}

// One background pass over the unverified orders, posting each once. The listener is not called
// and the purchase status is untouched.
void RvPayment::RetryUnDoneOrder() {
    if (retryTimes_ >= MaxRetryTimes) return;
    // Working on a copy of the list lets RemoveOrder shorten the real one while this loop is still
    // running.
    UxIAPOrderList orders = iAPOrderArr();
    if (!orders.empty()) {
        Log("正在后台执行未完成的订单验证。");
        for (const auto& order : orders) {
            UxIAPOrder copy;
            {
                std::lock_guard lock(ordersMutex_);
                copy = *order;
            }
            sendRequestToServerWithiAPOrder_andCallbackBlock(copy, [this, order](bool ok, const std::string& reply) {
                if (!ok) return;
                Log("轮询验证订单结果：" + reply);
                if (!ReplyAccepted(reply)) return;
                Log("未完成订单验证成功");
                RemoveOrder(order);
            });
        }
    }
    // A pass over an empty list counts too, so after five passes the re-post rests until the count
    // is reset.
    ++retryTimes_;
}

}  // namespace zt
