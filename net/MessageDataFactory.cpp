#include "net/MessageDataFactory.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

using MessageBinding = MessageDataFactory::MessageBinding;

// A binding made of an untyped decoder and callback.
class DelegateBinding final : public MessageBinding {
public:
    DelegateBinding(DoMsgDeserialDelegate decode, DoMsgCallbackDelegate deliver,
                    std::shared_ptr<MessageDataFactory::SpareRecords> spares)
        : decode_(std::move(decode)), deliver_(std::move(deliver)), spares_(std::move(spares)) {
        decodes = static_cast<bool>(decode_);
        delivers = static_cast<bool>(deliver_);
    }

    RecordPtr Decode(const FixedMemoryStream* stream) override { return decode_(stream); }
    void Deliver(RecordPtr& record) override { deliver_(record); }
    MessageDataFactory::SpareRecords* Spares() override { return spares_.get(); }

private:
    DoMsgDeserialDelegate decode_;
    DoMsgCallbackDelegate deliver_;
    std::shared_ptr<MessageDataFactory::SpareRecords> spares_;
};

// The tables' lock. Decoders read on every message and bindings change
// rarely: a reader costs one atomic add and one subtract; a writer shuts
// new readers out and waits for those inside, at most one decode each.
class BindingsLock {
public:
    void lock_shared() {
        for (;;) {
            if ((state_.fetch_add(1, std::memory_order_acquire) & Writer) == 0) return;
            state_.fetch_sub(1, std::memory_order_relaxed);
            while ((state_.load(std::memory_order_relaxed) & Writer) != 0) std::this_thread::yield();
        }
    }
    void unlock_shared() { state_.fetch_sub(1, std::memory_order_release); }

    void lock() {
        writers_.lock();
        state_.fetch_or(Writer, std::memory_order_acquire);
        while ((state_.load(std::memory_order_acquire) & ~Writer) != 0) std::this_thread::yield();
    }
    void unlock() {
        state_.fetch_and(~Writer, std::memory_order_release);
        writers_.unlock();
    }

private:
    static constexpr std::uint32_t Writer = 1u << 31;
    std::atomic<std::uint32_t> state_{0};
    std::mutex writers_;
};

struct Tables {
    BindingsLock lock;
    std::unordered_map<int, std::unique_ptr<MessageBinding>> bindings;
    std::unordered_map<int, std::function<RecordPtr(int)>> creators;
    // Moves on every change of `bindings` (under the unique lock), so an
    // entry a thread remembered is known to be stale.
    std::uint64_t generation = 1;
};

// The last binding each thread looked up: a run of messages with one
// identifier (the common case) finds it without hashing. Every change of
// the table moves the generation.
struct LastBinding {
    std::uint64_t generation = 0;
    int id = 0;
    MessageBinding* binding = nullptr;
};
thread_local LastBinding lastBinding;

// Dispatches running on this thread, and the bindings their callbacks
// removed or replaced meanwhile: those go when the outermost dispatch
// returns, since one of them may be running.
// Plain pointers, so that reaching them costs no thread-local guard.
using RetiredBindings = std::vector<std::unique_ptr<MessageBinding>>;
thread_local int dispatchDepth = 0;
thread_local RetiredBindings* retiredBindings = nullptr;

void Retire(std::unique_ptr<MessageBinding> binding) {
    if (!binding || dispatchDepth == 0) return;
    if (retiredBindings == nullptr) retiredBindings = new RetiredBindings;
    retiredBindings->push_back(std::move(binding));
}

struct DispatchScope {
    DispatchScope() { ++dispatchDepth; }
    ~DispatchScope() {
        if (--dispatchDepth > 0 || retiredBindings == nullptr) return;
        // Taken first: a binding's closure may remove bindings as it goes.
        std::unique_ptr<RetiredBindings> gone(retiredBindings);
        retiredBindings = nullptr;
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

[[gnu::always_inline]] inline Tables& State();

// The tables with their reset hook, made under one guard.
struct HookedTables : Tables {
    HookedTables() {
        engine::StaticState::AddResetHook([] {
            auto& state = State();
            std::unordered_map<int, std::unique_ptr<MessageBinding>> old;
            {
                std::unique_lock lock(state.lock);
                old.swap(state.bindings);
                state.creators.clear();
                ++state.generation;
            }
            for (auto& [id, binding] : old) Retire(std::move(binding));
        });
    }
};

// Reached several times a message: inlined, its guard is one load.
[[gnu::always_inline]] inline Tables& State() {
    static HookedTables tables;
    return tables;
}

// The binding of `id`, or none. Callers hold the table lock, or are the
// main thread, the only one that changes the table.
MessageBinding* FindBinding(Tables& state, int id) {
    LastBinding& last = lastBinding;
    if (last.generation == state.generation && last.id == id) return last.binding;
    auto found = state.bindings.find(id);
    MessageBinding* binding = found == state.bindings.end() ? nullptr : found->second.get();
    last = {state.generation, id, binding};
    return binding;
}

}  // namespace

RecordPtr MessageDataFactory::DeserializeMessageData(int id, const FixedMemoryStream* stream) {
    auto& state = State();
    // Held while decoding: a decoder never registers, and the main thread's
    // changes wait for at most one decode.
    std::shared_lock lock(state.lock);
    MessageBinding* binding = FindBinding(state, id);
    if (binding == nullptr) return nullptr;
    if (!binding->decodes) {
        lock.unlock();
        engine::Debug::LogError("DeserializeMessageData: message " + std::to_string(id) + " has an empty decoder");
        return nullptr;
    }
    return binding->Decode(stream);
}

void MessageDataFactory::DispatcherMessageData(int id, const RecordPtr& record) {
    RecordPtr lent = record;
    DispatcherMessageData(id, lent);
}

void MessageDataFactory::DispatcherMessageData(int id, RecordPtr& record) {
    // The main thread is the only one that changes the tables, so its own
    // reads need no lock.
    auto& state = State();
    MessageBinding* binding = FindBinding(state, id);
    if (binding == nullptr) {
        engine::Debug::LogWarning("DispatcherMessageData: message " + std::to_string(id) + " is not registered");
        return;
    }
    if (!binding->delivers) {
        engine::Debug::LogError("DispatcherMessageData: message " + std::to_string(id) + " has no callback");
        return;
    }
    DispatchScope scope;
    binding->Deliver(record);
}

void MessageDataFactory::RecycleRecords(std::deque<MessagePackagePtr>& packages) {
    // Main thread, the only one that changes the tables: no table lock. One
    // spare-list lock per run of messages with the same identifier.
    auto& state = State();
    int currentId = 0;
    SpareRecords* current = nullptr;
    bool looked = false;
    std::unique_lock<SpinLock> held;
    for (MessagePackagePtr& package : packages) {
        // A record some feature kept is that feature's now.
        if (!package || !package->record || package->record.use_count() != 1) continue;
        if (!looked || package->id != currentId) {
            if (held.owns_lock()) held.unlock();
            MessageBinding* binding = FindBinding(state, package->id);
            current = binding == nullptr ? nullptr : binding->Spares();
            currentId = package->id;
            looked = true;
            if (current == nullptr) continue;
            held = std::unique_lock(current->lock);
        }
        if (current == nullptr || current->records.size() >= SpareRecords::MaxSpares) continue;
        if (typeid(*package->record) != current->type) continue;
        current->records.push_back(std::move(package->record));
    }
}

RecordPtr MessageDataFactory::TakeSpareRecord(SpareRecords& spares) {
    std::lock_guard lock(spares.lock);
    if (spares.records.empty()) return nullptr;
    RecordPtr spare = std::move(spares.records.back());
    spares.records.pop_back();
    // The next one is decoded into next, and the main thread touched it last.
    if (!spares.records.empty()) __builtin_prefetch(spares.records.back().get(), 1);
    return spare;
}

void MessageDataFactory::RecycleRecord(int id, RecordPtr record) {
    if (!record || record.use_count() != 1) return;
    auto& state = State();
    MessageBinding* binding = FindBinding(state, id);
    SpareRecords* spares = binding == nullptr ? nullptr : binding->Spares();
    if (spares == nullptr || typeid(*record) != spares->type) return;
    std::lock_guard lock(spares->lock);
    if (spares->records.size() < SpareRecords::MaxSpares) spares->records.push_back(std::move(record));
}

RecordPtr MessageDataFactory::CreateMessageData(int module, int sub) {
    std::function<RecordPtr(int)> creator;
    const int key = CreatorKey(module, sub);
    {
        auto& state = State();
        std::shared_lock lock(state.lock);
        auto found = state.creators.find(key);
        if (found == state.creators.end()) return nullptr;
        creator = found->second;
    }
    return creator ? creator(key) : nullptr;
}

void MessageDataFactory::SetBinding(int id, DoMsgDeserialDelegate decode, DoMsgCallbackDelegate deliver,
                                    std::shared_ptr<SpareRecords> spares) {
    SetBinding(id, std::make_unique<DelegateBinding>(std::move(decode), std::move(deliver), std::move(spares)));
}

void MessageDataFactory::SetBinding(int id, std::unique_ptr<MessageBinding> binding) {
    auto& state = State();
    std::unique_lock lock(state.lock);
    ++state.generation;
    std::swap(state.bindings[id], binding);
    lock.unlock();
    // The binding replaced; dropped after the lock, as its closure may hold a feature's state.
    Retire(std::move(binding));
}

void MessageDataFactory::RemoveBinding(int id) {
    std::unique_ptr<MessageBinding> old;
    auto& state = State();
    std::unique_lock lock(state.lock);
    if (auto found = state.bindings.find(id); found != state.bindings.end()) {
        old = std::move(found->second);
        state.bindings.erase(found);
        ++state.generation;
    }
    lock.unlock();
    // Dropped after the lock: a binding's closure may hold a feature's state.
    Retire(std::move(old));
}

void MessageDataFactory::SetCreator(int key, std::function<RecordPtr(int key)> creator) {
    auto& state = State();
    std::unique_lock lock(state.lock);
    state.creators[key] = std::move(creator);
}

bool MessageDataFactory::IsRegistered(int id) {
    auto& state = State();
    std::shared_lock lock(state.lock);
    return state.bindings.find(id) != state.bindings.end();
}

void MessageDataFactory::LogDecodeError(int id, const std::string& text) {
    engine::Debug::LogError("Failed to decode message " + std::to_string(id) + ": " + text);
}

void MessageDataFactory::LogDeliverError(int id, const std::string& text) {
    engine::Debug::LogError("Error while handling message " + std::to_string(id) + ": " + text);
}

}  // namespace zt
