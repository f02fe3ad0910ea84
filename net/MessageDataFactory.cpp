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

void MessageDataFactory::SetBinding(int id, DoMsgDeserialDelegate decode, DoMsgCallbackDelegate deliver) {
    auto& state = State();
    std::unique_lock lock(state.lock);
    state.deserializers[id] = std::move(decode);
    state.callbacks[id] = std::move(deliver);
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
