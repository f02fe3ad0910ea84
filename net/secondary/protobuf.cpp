/*
 * Keeps the identifier and bytes of the last record sent and hands itself to its subscribers, who
 * read them while being called. A send passes through BeginSend, which empties the body, and ends
 * in Raise. Apart from that, one table shared by the process maps identifiers to handlers that
 * ExecuteDazuMessage runs. The subscriber list is replaced by atomic swaps; the body, the count
 * and the table are plain data.
 */
#include "net/secondary/protobuf.h"

#include <algorithm>

#include "core/LoggerHelper.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

std::map<int32_t, MsgHeaderDelegate>& protobuf::handlers() {
    static std::map<int32_t, MsgHeaderDelegate> table;
    // Initialised once, on the first call, so the reset hook is registered a single time however
    // often the table is asked for.
    static const bool hook = [] {
        engine::StaticState::AddResetHook([] {
            table.clear();
            sendCount_ = 0;
        });
        return true;
    }();
    (void)hook;
    return table;
}

// Touching the table here registers the reset hook even when no handler is ever added, so a reset
// also zeroes the send count.
protobuf::protobuf() : body_(std::string()) { handlers(); }

const std::string& protobuf::Body() const {
    if (!body_) throw runtime::InvalidOperationException("the wrapper was cleared");
    return *body_;
}

std::string& protobuf::BeginSend(int32_t id) {
    if (!body_) throw runtime::InvalidOperationException("the wrapper was cleared");
    body_->clear();
    messageId_ = id;
    // Counted before any encoding, so a record that then fails to encode is included.
    ++sendCount_;
    return *body_;
}

void protobuf::Raise() {
    // The loop runs over a snapshot: a subscriber may add or remove subscriptions meanwhile, and
    // the change takes effect from the next send.
    std::shared_ptr<const Subscribers> current = std::atomic_load(&subscribers_);
    for (const auto& subscriber : *current) subscriber(*this);
}

int32_t protobuf::Send(int32_t id) {
    BeginSend(id);
    Raise();
    return Ok;
}

int32_t protobuf::Clear() {
    messageId_ = 0;
    // The count is static, so clearing one wrapper zeroes it for all of them.
    sendCount_ = 0;
    body_.reset();
    return Ok;
}

void protobuf::LogEncodeError(const std::exception& e) { LoggerHelper::Instance()->Except(e); }

void protobuf::add_HandleDazuMessageEvent(const HandleDazuMessage& handler) {
    std::shared_ptr<const Subscribers> seen = std::atomic_load(&subscribers_);
    for (;;) {
        auto combined = std::make_shared<Subscribers>(*seen);
        combined->push_back(handler);
        std::shared_ptr<const Subscribers> next = std::move(combined);
        // On failure this reloads the list into seen, and the next turn copies the newer one, so
        // no concurrent change is lost.
        if (std::atomic_compare_exchange_weak(&subscribers_, &seen, next)) return;
    }
}

void protobuf::remove_HandleDazuMessageEvent(const HandleDazuMessage& handler) {
    std::shared_ptr<const Subscribers> seen = std::atomic_load(&subscribers_);
    for (;;) {
        auto reduced = std::make_shared<Subscribers>(*seen);
        // The last matching subscription goes, as with multicast removal.
        auto it = std::find(reduced->rbegin(), reduced->rend(), handler);
        if (it == reduced->rend()) return;
        // A reverse iterator's base lies one past its element, hence the step: removing A from A,
        // B, A erases index 2.
        reduced->erase(std::next(it).base());
        std::shared_ptr<const Subscribers> next = std::move(reduced);
        if (std::atomic_compare_exchange_weak(&subscribers_, &seen, next)) return;
    }
}

int32_t protobuf::AddDazuMessageHandler(int32_t id, MsgHeaderDelegate handler) {
    auto& table = handlers();
    if (table.contains(id)) return HandlerExists;
    table.emplace(id, std::move(handler));
    return Ok;
}

int32_t protobuf::ExecuteDazuMessage(int32_t id, runtime::Box& data) {
    auto& table = handlers();
    auto it = table.find(id);
    if (it == table.end()) return NotRegistered;
    // Adding does not check for an empty delegate, so one can be in the table and is told apart
    // here from an unknown identifier.
    if (!it->second) return HandlerEmpty;
    it->second(data);
    return Ok;
}

}  // namespace zt
