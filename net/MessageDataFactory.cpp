#include "net/MessageDataFactory.h"

#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

// What one identifier is bound to, found with one look-up on every step of
// the receive path.
struct BindingEntry {
    DoMsgDeserialDelegate decode;
    DoMsgCallbackDelegate deliver;
    std::shared_ptr<MessageDataFactory::SpareRecords> spares;
};

struct Tables {
    std::shared_mutex lock;
    std::unordered_map<int, BindingEntry> bindings;
    std::unordered_map<int, std::function<RecordPtr(int)>> creators;
    // Moves on every change of `bindings` (under the unique lock), so an
    // entry a thread remembered is known to be stale.
    std::uint64_t generation = 1;
};

// The last binding each thread looked up: a run of messages with one
// identifier (the common case) finds its entry without hashing. Entries of
// an unordered_map keep their address until erased, and every erase moves
// the generation.
struct LastBinding {
    std::uint64_t generation = 0;
    int id = 0;
    BindingEntry* entry = nullptr;
};
thread_local LastBinding lastBinding;

Tables& State() {
    static Tables tables;
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] {
            auto& state = State();
            std::unique_lock lock(state.lock);
            state.bindings.clear();
            state.creators.clear();
            ++state.generation;
        });
        return true;
    }();
    (void)registered;
    return tables;
}

// The entry bound to `id`, or none. Callers hold the table lock, or are
// the main thread, the only one that changes the table.
BindingEntry* FindBinding(Tables& state, int id) {
    LastBinding& last = lastBinding;
    if (last.generation == state.generation && last.id == id) return last.entry;
    auto found = state.bindings.find(id);
    BindingEntry* entry = found == state.bindings.end() ? nullptr : &found->second;
    last = {state.generation, id, entry};
    return entry;
}

}  // namespace

RecordPtr MessageDataFactory::DeserializeMessageData(int id, const FixedMemoryStream* stream) {
    auto& state = State();
    // Held while decoding: a decoder never registers, and the main thread's
    // changes wait for at most one decode.
    std::shared_lock lock(state.lock);
    BindingEntry* entry = FindBinding(state, id);
    if (entry == nullptr) return nullptr;
    if (!entry->decode) {
        lock.unlock();
        engine::Debug::LogError("DeserializeMessageData: message " + std::to_string(id) + " has an empty decoder");
        return nullptr;
    }
    return entry->decode(stream);
}

void MessageDataFactory::DispatcherMessageData(int id, const RecordPtr& record) {
    // The main thread is the only one that changes the tables, so its own
    // reads need no lock. The callback may remove its binding: a delegate's
    // call holds its own copy of what it runs, so the entry may go meanwhile.
    auto& state = State();
    BindingEntry* entry = FindBinding(state, id);
    if (entry == nullptr) {
        engine::Debug::LogWarning("DispatcherMessageData: message " + std::to_string(id) + " is not registered");
        return;
    }
    if (!entry->deliver) {
        engine::Debug::LogError("DispatcherMessageData: message " + std::to_string(id) + " has no callback");
        return;
    }
    entry->deliver(record);
}

void MessageDataFactory::RecycleRecords(std::deque<MessagePackagePtr>& packages) {
    // Main thread, the only one that changes the tables: no table lock. One
    // spare-list lock per run of messages with the same identifier.
    auto& state = State();
    int currentId = 0;
    SpareRecords* current = nullptr;
    std::unique_lock<std::mutex> held;
    for (MessagePackagePtr& package : packages) {
        // A record some feature kept is that feature's now.
        if (!package || !package->record || package->record.use_count() != 1) continue;
        if (current == nullptr || package->id != currentId) {
            if (held.owns_lock()) held.unlock();
            BindingEntry* entry = FindBinding(state, package->id);
            current = entry == nullptr ? nullptr : entry->spares.get();
            currentId = package->id;
            if (current == nullptr) continue;
            held = std::unique_lock(current->lock);
        }
        if (current == nullptr || current->records.size() >= SpareRecords::MaxSpares) continue;
        if (typeid(*package->record) != current->type) continue;
        current->records.push_back(std::move(package->record));
    }
}

void MessageDataFactory::RecycleRecord(int id, RecordPtr record) {
    if (!record || record.use_count() != 1) return;
    auto& state = State();
    BindingEntry* entry = FindBinding(state, id);
    if (entry == nullptr || !entry->spares) return;
    SpareRecords& spares = *entry->spares;
    if (typeid(*record) != spares.type) return;
    std::lock_guard lock(spares.lock);
    if (spares.records.size() < SpareRecords::MaxSpares) spares.records.push_back(std::move(record));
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
    auto& state = State();
    std::unique_lock lock(state.lock);
    ++state.generation;
    BindingEntry& entry = state.bindings[id];
    entry.decode = std::move(decode);
    entry.deliver = std::move(deliver);
    entry.spares = std::move(spares);
}

void MessageDataFactory::RemoveBinding(int id) {
    BindingEntry old;
    auto& state = State();
    std::unique_lock lock(state.lock);
    // Dropped after the lock: a binding's closure may hold a feature's state.
    if (auto found = state.bindings.find(id); found != state.bindings.end()) {
        old = std::move(found->second);
        state.bindings.erase(found);
        ++state.generation;
    }
    lock.unlock();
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
