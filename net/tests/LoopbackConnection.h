#pragma once

#include "core/MonoBehaviourSingle.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/Object.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// Connects the game connection to the loopback server; true once the client
// has its result and the server has taken the connection (the client may
// see it first).
inline bool ConnectToLoopback(NetManager*& net, FrameStepper& frames, FakeGameServer& server) {
    net = MonoBehaviourSingle<NetManager>::GetInstance();
    bool connected = false;
    net->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
    return PumpUntil(frames, [&] { return connected; }) &&
           server.WaitUntil([&] { return server.OpenCount() >= 1; });
}

// Ends the connection of a test by destroying the game connection's object.
inline void DestroyNetManager() {
    if (MonoBehaviourSingle<NetManager>::HasInstance())
        engine::Object::DestroyImmediate(MonoBehaviourSingle<NetManager>::GetInstance()->gameObject());
}

}  // namespace zt::testing
