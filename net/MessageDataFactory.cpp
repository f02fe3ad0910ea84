#include "net/MessageDataFactory.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

struct Tables {
    std::shared_mutex lock;
    std::unordered_map<int, DoMsgDeserialDelegate> deserializers;
    std::unordered_map<int, DoMsgCallbackDelegate> callbacks;
    std::unordered_map<int, std::function<RecordPtr(int)>> creators;
    std::unordered_map<int, std::shared_ptr<MessageDataFactory::SpareRecords>> spares;
};

Tables& State() {
    static Tables tables;
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] {
            auto& state = State();
            std::unique_lock lock(state.lock);
            state.deserializers.clear();
            state.callbacks.clear();
            state.creators.clear();
            state.spares.clear();
        });
        return true;
    }();
    (void)registered;
    return tables;
}

}  // namespace

RecordPtr MessageDataFactory::DeserializeMessageData(int id, const FixedMemoryStream* stream) {
    auto& state = State();
    // Held while decoding: a decoder never registers, and the main thread's
    // changes wait for at most one decode.
    std::shared_lock lock(state.lock);
    auto found = state.deserializers.find(id);
    if (found == state.deserializers.end()) return nullptr;
    if (!found->second) {
        lock.unlock();
        engine::Debug::LogError("DeserializeMessageData: message " + std::to_string(id) + " has an empty decoder");
        return nullptr;
    }
    return found->second(stream);
}

void MessageDataFactory::DispatcherMessageData(int id, const RecordPtr& record) {
    // The main thread is the only one that changes the tables, so its own
    // reads need no lock. The callback is copied: it may remove its binding.
    auto& state = State();
    if (state.deserializers.find(id) == state.deserializers.end()) {
        engine::Debug::LogWarning("DispatcherMessageData: message " + std::to_string(id) + " is not registered");
        return;
    }
    auto found = state.callbacks.find(id);
    if (found == state.callbacks.end() || !found->second) {
        engine::Debug::LogError("DispatcherMessageData: message " + std::to_string(id) + " has no callback");
        return;
    }
    const DoMsgCallbackDelegate deliver = found->second;
    deliver(record);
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
            auto found = state.spares.find(package->id);
            current = found == state.spares.end() ? nullptr : found->second.get();
            currentId = package->id;
            if (current == nullptr) continue;
            held = std::unique_lock(current->lock);
        }
        if (current == nullptr || current->records.size() >= SpareRecords::MaxSpares) continue;
        if (typeid(*package->record) != current->type) continue;
        current->records.push_back(std::move(package->record));
    }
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
    state.deserializers[id] = std::move(decode);
    state.callbacks[id] = std::move(deliver);
    if (spares) {
        state.spares[id] = std::move(spares);
    } else {
        state.spares.erase(id);
    }
}

void MessageDataFactory::RemoveBinding(int id) {
    DoMsgDeserialDelegate oldDecode;
    DoMsgCallbackDelegate oldDeliver;
    auto& state = State();
    std::unique_lock lock(state.lock);
    // Dropped after the lock: a binding's closure may hold a feature's state.
    if (auto found = state.deserializers.find(id); found != state.deserializers.end()) {
        oldDecode = std::move(found->second);
        state.deserializers.erase(found);
    }
    if (auto found = state.callbacks.find(id); found != state.callbacks.end()) {
        oldDeliver = std::move(found->second);
        state.callbacks.erase(found);
    }
    state.spares.erase(id);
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
    return state.deserializers.find(id) != state.deserializers.end();
}

void MessageDataFactory::LogDecodeError(int id, const std::string& text) {
    engine::Debug::LogError("Failed to decode message " + std::to_string(id) + ": " + text);
}

void MessageDataFactory::LogDeliverError(int id, const std::string& text) {
    engine::Debug::LogError("Error while handling message " + std::to_string(id) + ": " + text);
}

}  // namespace zt
