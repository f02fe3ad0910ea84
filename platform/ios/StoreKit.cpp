/*
 * Simulates a payment queue whose unfinished transactions are held in memory and mirrored to a
 * JSON file. addPayment appends a transaction, the test controls settle the oldest pending one
 * through Decide, and finishTransaction removes it. Each of these steps saves the file before it
 * queues the observers' callbacks on the main queue. The file is loaded on first need, and what it
 * holds is announced to newly added observers, which is how a purchase survives a relaunch. The
 * shared state lives in ProcessState and goes back to its defaults on a process reset.
 */
#include "platform/ios/StoreKit.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/ios/Bundle.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/JSONSerialization.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace {

// The store is used from the main thread only, as its callbacks are.
struct StoreState {
    // True once a load has been tried, whether or not it found anything.
    bool loaded = false;
    // Oldest first, the order in which Decide settles them. The entries are shared with observers,
    // so a state change shows through every copy of the list.
    SKTransactionList unfinished;
    // Not owned: an observer must be removed before it is destroyed.
    std::vector<SKPaymentTransactionObserver*> observers;
    std::map<std::string, std::string> catalogue;
    bool canMakePayments = true;
    // Set for one products request and cleared by the next start().
    std::optional<int> failNextProducts;
    int restoreRequests = 0;
    // Saved with the transactions so that identifiers do not repeat after a relaunch.
    long long nextId = 1;
    std::function<void(const SKPaymentTransaction&)> onFinish;

    // Drops the transactions and observers, as a relaunch would. The catalogue, the payment switch
    // and the finish hook stay, so a test need not set them again.
    void Forget() {
        loaded = false;
        unfinished.clear();
        observers.clear();
    }
};

StoreState& State() {
    return ProcessState<StoreState>();
}

// These are the states that still await a decision. Such a transaction can be settled but not
// finished.
bool Pending(const SKPaymentTransaction& t) {
    return t.transactionState == SKPaymentTransactionStatePurchasing ||
           t.transactionState == SKPaymentTransactionStateDeferred;
}

// Rewrites the whole file at each change. A failed write is only logged, and the state in memory
// stands.
void Save() {
    auto& state = State();
    Value list = Value::array();
    for (const auto& t : state.unfinished) {
        Value entry = {{"productIdentifier", t->payment.productIdentifier},
                       {"quantity", t->payment.quantity},
                       {"applicationUsername", t->payment.applicationUsername},
                       {"state", static_cast<int>(t->transactionState)},
                       {"transactionIdentifier", t->transactionIdentifier},
                       {"transactionDate", t->transactionDate}};
        // The error keys are written only when there is an error, since LoadIfNeeded takes the
        // presence of errorCode as the sign of one.
        if (t->error) {
            entry["errorCode"] = t->error->code;
            entry["errorDescription"] = t->error->localizedDescription;
        }
        list.push_back(std::move(entry));
    }
    Value file = {{"nextId", state.nextId}, {"transactions", std::move(list)}};
    if (!FileStore::WriteAtomically(StoreKitTestControl::FilePath(), JSONSerialization::WritePretty(file)))
        engine::Debug::LogError("store: unfinished transactions could not be written");
}

template <class T>
T Member(const Value& entry, const char* key, T fallback) {
    // A missing key or a value of the wrong type gives the fallback: a quantity stored as the text
    // "2" loads as 1.
    auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->get<std::string>() : fallback;
    } else {
        return it->is_number() ? it->get<T>() : fallback;
    }
}

void LoadIfNeeded() {
    auto& state = State();
    if (state.loaded) return;
    // Set before reading, so a missing or unreadable file is not tried again on each call.
    state.loaded = true;
    auto path = StoreKitTestControl::FilePath();
    if (!FileManager::fileExistsAtPath(path)) return;
    auto bytes = FileStore::Read(path, SKPaymentQueue::MaxFileBytes);
    auto file = bytes ? JSONSerialization::Parse(*bytes, SKPaymentQueue::MaxFileBytes, 8) : std::nullopt;
    if (!file || !file->is_object() || !file->contains("transactions") || !(*file)["transactions"].is_array()) {
        engine::Debug::LogError("store: the file of unfinished transactions is unreadable");
        return;
    }
    state.nextId = std::max(1LL, Member<long long>(*file, "nextId", 1));
    for (const auto& entry : (*file)["transactions"]) {
        if (!entry.is_object()) continue;
        int stateValue = Member<int>(entry, "state", -1);
        auto product = Member<std::string>(entry, "productIdentifier", "");
        // A bad entry is skipped and the rest still load. A missing state reads as -1 and fails
        // here too, before the cast to the enum.
        if (stateValue < 0 || stateValue > 4 || product.empty()) continue;
        auto t = std::make_shared<SKPaymentTransaction>();
        t->payment = {product, std::max(1, Member<int>(entry, "quantity", 1)),
                      Member<std::string>(entry, "applicationUsername", "")};
        t->transactionState = static_cast<SKPaymentTransactionState>(stateValue);
        t->transactionIdentifier = Member<std::string>(entry, "transactionIdentifier", "");
        t->transactionDate = Member<double>(entry, "transactionDate", 0.0);
        if (entry.contains("errorCode"))
            t->error = SKError{Member<int>(entry, "errorCode", 0), Member<std::string>(entry, "errorDescription", "")};
        state.unfinished.push_back(std::move(t));
    }
}

// Tells the observers there are at delivery time, on the main queue.
template <class Call>
void Notify(Call call, SKPaymentTransactionObserver* only = nullptr) {
    // Delivery is queued, so a callback does not run inside the call that caused it. An observer
    // added before delivery is told as well, unless only names another one.
    MainQueue::async([call, only] {
        // The loop runs over a copy because a callback may add or remove observers.
        auto observers = State().observers;
        for (auto* observer : observers) {
            auto& current = State().observers;
            // Checked against the live list, so an observer removed by an earlier callback in this
            // pass is not called through a stale pointer.
            if (std::find(current.begin(), current.end(), observer) == current.end()) continue;
            if (only && observer != only) continue;
            call(*observer);
        }
    });
}

void Updated(const SKTransactionList& list, SKPaymentTransactionObserver* only = nullptr) {
    // The closure shares the transactions, so observers see their state at delivery. If Approve
    // comes before the callback for addPayment has run, both callbacks show the transaction as
    // purchased.
    Notify([list](SKPaymentTransactionObserver& o) { o.paymentQueue_updatedTransactions(SKPaymentQueue::defaultQueue(), list); },
           only);
}

// A deferred transaction still counts, so it keeps its place ahead of newer payments.
std::shared_ptr<SKPaymentTransaction> OldestPending() {
    LoadIfNeeded();
    for (const auto& t : State().unfinished)
        if (Pending(*t)) return t;
    return nullptr;
}

// Settles the oldest pending transaction, saves it and tells the observers. With nothing pending
// it returns false and changes nothing.
bool Decide(SKPaymentTransactionState to, std::optional<SKError> error) {
    auto t = OldestPending();
    if (!t) return false;
    auto& state = State();
    t->transactionState = to;
    // An empty error clears one left from before.
    t->error = std::move(error);
    if (to == SKPaymentTransactionStatePurchased || to == SKPaymentTransactionStateRestored) {
        // With nextId at 1 the identifier is 1000000000000001 and nextId becomes 2. The Save below
        // stores the new counter together with the transaction. Failed and deferred transactions
        // get no new identifier or date.
        t->transactionIdentifier = std::to_string(1000000000000000LL + state.nextId++);
        t->transactionDate = WallClock::now();
    }
    Save();
    Updated({t});
    return true;
}

}  // namespace

SKPaymentQueue& SKPaymentQueue::defaultQueue() {
    static SKPaymentQueue queue;
    return queue;
}

bool SKPaymentQueue::canMakePayments() { return State().canMakePayments; }

// A null observer or one already registered is ignored, so no observer is called twice for one
// change.
void SKPaymentQueue::addTransactionObserver(SKPaymentTransactionObserver* observer) {
    if (!observer) return;
    LoadIfNeeded();
    auto& state = State();
    if (std::find(state.observers.begin(), state.observers.end(), observer) != state.observers.end()) return;
    state.observers.push_back(observer);
    // What an earlier launch left unfinished reaches the new observer.
    SKTransactionList open;
    // Transactions still purchasing have no outcome to report and are left out; deferred ones are
    // included.
    for (const auto& t : state.unfinished)
        if (t->transactionState != SKPaymentTransactionStatePurchasing) open.push_back(t);
    if (!open.empty()) Updated(open, observer);
}

// This also stops callbacks already queued for the observer, because Notify checks the live list
// at delivery.
void SKPaymentQueue::removeTransactionObserver(SKPaymentTransactionObserver* observer) {
    std::erase(State().observers, observer);
}

void SKPaymentQueue::addPayment(const SKPayment& payment) {
    LoadIfNeeded();
    auto t = std::make_shared<SKPaymentTransaction>();
    t->payment = payment;
    // A quantity below 1 is raised to 1, the same floor that loading applies.
    if (t->payment.quantity < 1) t->payment.quantity = 1;
    State().unfinished.push_back(t);
    Save();
    Updated({t});
}

void SKPaymentQueue::finishTransaction(const std::shared_ptr<SKPaymentTransaction>& transaction) {
    LoadIfNeeded();
    auto& list = State().unfinished;
    // Matched by object, not by identifier. Finishing the same transaction twice does nothing the
    // second time.
    auto it = std::find(list.begin(), list.end(), transaction);
    if (it == list.end()) return;
    if (Pending(**it)) {
        engine::Debug::LogError("store: a purchasing or deferred transaction cannot be finished");
        return;
    }
    list.erase(it);
    Save();
    // The hook runs at once, before the observers' queued callback. It is called through a copy,
    // so it may replace itself with OnFinish.
    if (auto hook = State().onFinish) hook(*transaction);
    Notify([transaction](SKPaymentTransactionObserver& o) {
        o.paymentQueue_removedTransactions(SKPaymentQueue::defaultQueue(), {transaction});
    });
}

// Only counts the request and reports it finished. No transaction is created here; Restore marks a
// pending payment as restored.
void SKPaymentQueue::restoreCompletedTransactions() {
    ++State().restoreRequests;
    Notify([](SKPaymentTransactionObserver& o) {
        o.paymentQueueRestoreCompletedTransactionsFinished(SKPaymentQueue::defaultQueue());
    });
}

// Returns a copy of the list, so the caller can finish transactions while looping over it.
SKTransactionList SKPaymentQueue::transactions() const {
    LoadIfNeeded();
    return State().unfinished;
}

SKProductsRequest::SKProductsRequest(std::set<std::string> productIdentifiers)
    : identifiers_(std::move(productIdentifiers)) {}

void SKProductsRequest::start() {
    // Keeps the request alive until its callback has run. The request must already be owned by a
    // shared_ptr, or this throws.
    auto self = shared_from_this();
    auto& state = State();
    std::optional<int> failure = state.failNextProducts;
    // Used up here, so only this request fails.
    state.failNextProducts.reset();
    SKProductsResponse response;
    // The answer is fixed at start: a catalogue set before delivery does not change it.
    // Identifiers missing from the catalogue are listed as invalid.
    for (const auto& id : identifiers_) {
        auto it = state.catalogue.find(id);
        if (it == state.catalogue.end())
            response.invalidProductIdentifiers.push_back(id);
        else
            response.products.push_back({id, it->second, id});
    }
    MainQueue::async([self, failure, response = std::move(response)] {
        if (!self->delegate_) return;
        if (failure)
            self->delegate_->request_didFailWithError(*self, SKError{*failure, "products request failed"});
        else
            self->delegate_->productsRequest_didReceiveResponse(*self, response);
        // Checked again because the callback above may have cleared the delegate.
        if (self->delegate_) self->delegate_->requestDidFinish(*self);
    });
}

void StoreKitTestControl::SetCatalogue(std::map<std::string, std::string> prices) {
    State().catalogue = std::move(prices);
}

void StoreKitTestControl::SetCanMakePayments(bool allowed) { State().canMakePayments = allowed; }

void StoreKitTestControl::FailNextProductsRequest(int code) { State().failNextProducts = code; }

// Lists purchasing and deferred payments, oldest first; the first is the one the next decision
// applies to.
std::vector<SKPayment> StoreKitTestControl::pendingPayments() {
    LoadIfNeeded();
    std::vector<SKPayment> pending;
    for (const auto& t : State().unfinished)
        if (Pending(*t)) pending.push_back(t->payment);
    return pending;
}

bool StoreKitTestControl::Approve() { return Decide(SKPaymentTransactionStatePurchased, std::nullopt); }
bool StoreKitTestControl::Cancel() {
    return Decide(SKPaymentTransactionStateFailed, SKError{SKErrorPaymentCancelled, "Cannot connect to the store"});
}
bool StoreKitTestControl::Fail(int code) {
    return Decide(SKPaymentTransactionStateFailed, SKError{code, "Cannot connect to the store"});
}
bool StoreKitTestControl::Defer() {
    auto t = OldestPending();
    // If the oldest pending transaction is already deferred, nothing changes, and a newer
    // purchasing one behind it is not reached.
    if (!t || t->transactionState == SKPaymentTransactionStateDeferred) return false;
    return Decide(SKPaymentTransactionStateDeferred, std::nullopt);
}
bool StoreKitTestControl::Restore() { return Decide(SKPaymentTransactionStateRestored, std::nullopt); }

int StoreKitTestControl::restoreRequests() { return State().restoreRequests; }

bool StoreKitTestControl::WriteReceipt(const std::string& bytes) {
    return FileStore::WriteAtomically(Bundle::mainBundle().appStoreReceiptURL(), bytes);
}

// The next call that needs the transactions reads them from the file as new objects. A pointer
// kept from before no longer matches in finishTransaction.
void StoreKitTestControl::SimulateRelaunch() { State().Forget(); }

void StoreKitTestControl::OnFinish(std::function<void(const SKPaymentTransaction&)> hook) {
    State().onFinish = std::move(hook);
}

// Built from the home directory at each call, so loading and saving follow it if it changes.
std::filesystem::path StoreKitTestControl::FilePath() {
    return FileManager::homeDirectory() / "StoreKit" / "transactions.json";
}

}  // namespace zt::iOS
