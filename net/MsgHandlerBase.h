#pragma once

#include <memory>
#include <type_traits>

#include "net/NetManager.h"

namespace zt {

// Base of every feature message handler: it binds the server messages of its
// feature in RegisterMessageHandler and sends its requests through the facade.
class MsgHandlerBase {
public:
    MsgHandlerBase() = default;
    virtual ~MsgHandlerBase() = default;

    virtual void RegisterMessageHandler() {}

    // The untyped send: the same as NetManager::Send; always true.
    template <class T>
        requires std::is_base_of_v<google::protobuf::Message, T>
    static bool SendToServer(int id, std::shared_ptr<T> record) {
        MonoBehaviourSingle<NetManager>::GetInstance()->Send<T>(id, std::move(record));
        return true;
    }
    template <class T>
        requires std::is_base_of_v<google::protobuf::Message, T>
    static bool SendToServer(int id, const T& record) {
        MonoBehaviourSingle<NetManager>::GetInstance()->Send<T>(id, record);
        return true;
    }
};

}  // namespace zt
