#pragma once

#include <google/protobuf/message_lite.h>

#include <map>
#include <memory>
#include <string>

#include "net/secondary/NetClient.h"

namespace zt {

// The pooled connections by key. Their connected and closed events are
// queued from the channel threads, each with a weak reference to its client,
// and pushed as client events by Update(), which SerializationManager::Update
// (the owner's per-frame call on the main thread) runs first; an event of a
// client that is gone by then is dropped.
class NetClientPool {
public:
    static std::shared_ptr<NetClient> RigisterSocketServer(const std::string& ip, int port, int key);
    static void ConnentSocketServer(int key);
    static void ReConnectSocketServer(int key) { ConnentSocketServer(key); }
    static void SendToSocketServer(int key, int id, const google::protobuf::MessageLite* record);
    static void Close(int key);
    static void CloseAll();
    static std::shared_ptr<NetClient> Find(int key);

    static void QueueEvent(int eventId, std::weak_ptr<NetClient> client);
    static void Update();
};

}  // namespace zt
