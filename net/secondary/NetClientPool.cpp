#include "net/secondary/NetClientPool.h"

#include <deque>
#include <mutex>
#include <utility>

#include "core/ClientEventManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

struct PoolState {
    std::map<int, std::shared_ptr<NetClient>> clients;
    std::mutex eventLock;
    // Weak: the channel threads that queue here never own a client, so the
    // last holder's drop is the one that destroys it, on the holder's thread.
    std::deque<std::pair<int, std::weak_ptr<NetClient>>> events;
};

PoolState& State() {
    static PoolState state;
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] {
            PoolState& s = State();
            std::map<int, std::shared_ptr<NetClient>> clients;
            std::deque<std::pair<int, std::weak_ptr<NetClient>>> events;
            {
                std::lock_guard lock(s.eventLock);
                events.swap(s.events);
            }
            clients.swap(s.clients);
            // Destroyed here, outside the lock: a closing channel may still queue an event.
        });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

std::shared_ptr<NetClient> NetClientPool::RigisterSocketServer(const std::string& ip, int port, int key) {
    auto& clients = State().clients;
    auto found = clients.find(key);
    if (found != clients.end()) return found->second;
    auto client = NetClient::NetClientFactory(ip, port, key);
    clients[key] = client;
    return client;
}

std::shared_ptr<NetClient> NetClientPool::Find(int key) {
    auto& clients = State().clients;
    auto found = clients.find(key);
    return found == clients.end() ? nullptr : found->second;
}

void NetClientPool::ConnentSocketServer(int key) {
    auto client = Find(key);
    if (!client) {
        engine::Debug::LogError("pooled client: no client registered under key " + std::to_string(key));
        return;
    }
    if (client->IsSocketOk()) {
        engine::Debug::LogError("pooled client " + client->ToString() + " is already connected");
        return;
    }
    client->Connect();
}

void NetClientPool::SendToSocketServer(int key, int id, const google::protobuf::MessageLite* record) {
    auto client = Find(key);
    if (!client) return;
    if (!client->IsSocketOk()) {
        engine::Debug::LogError("pooled client " + client->ToString() + ": not connected, the request is not sent");
        return;
    }
    client->SendToSocketServer(id, record);
}

void NetClientPool::Close(int key) {
    if (auto client = Find(key)) client->Close();
}

void NetClientPool::CloseAll() {
    for (auto& [key, client] : State().clients) client->Close();
}

void NetClientPool::QueueEvent(int eventId, std::weak_ptr<NetClient> client) {
    PoolState& s = State();
    std::lock_guard lock(s.eventLock);
    s.events.emplace_back(eventId, std::move(client));
}

void NetClientPool::Update() {
    PoolState& s = State();
    std::deque<std::pair<int, std::weak_ptr<NetClient>>> events;
    {
        std::lock_guard lock(s.eventLock);
        events.swap(s.events);
    }
    // Locked outside eventLock: should a lock here be a client's last
    // reference, its destructor joins a channel thread that may be waiting
    // in QueueEvent for that lock. A client that is gone is told nothing.
    for (auto& [eventId, weak] : events) {
        std::shared_ptr<NetClient> client = weak.lock();
        if (client) MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, false, 0.0f, client);
    }
}

}  // namespace zt
