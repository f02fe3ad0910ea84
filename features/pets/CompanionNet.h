#pragma once

#include <memory>

#include "net/NetManager.h"

namespace zt::companion {

// What the mount and pet handlers share: a request handed to the network
// manager, and a static receiver bound to its identifier.
template <class T>
void Send(int id, const T& record) {
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(id, record);
}

template <class T>
void Bind(NetManager* net, int id, void (*handler)(int, const std::shared_ptr<T>&)) {
    net->Register<T>(id, MsgPBCallbackDelegate<T>(handler));
}

}  // namespace zt::companion
