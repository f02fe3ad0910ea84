#pragma once

#include <algorithm>

#include "core/MonoBehaviourSingle.h"
#include "net/NetManager.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

// A ping on the game's connection: its key comes back in the answer.
inline void SendPing(int key) {
    pb::PBMsgC2SPingRequest request;
    request.set_key(key);
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(pb::ID_CORE_PING_REQUEST, request);
}

// Sends a ping of its own behind what the client has sent and waits until
// the server has it. Frames of one connection arrive in order, so whatever
// was sent before is in too: a count taken now is exact, and a test learns
// that nothing more was sent without waiting out a bound.
inline bool SettleSends(FakeGameServer& server) {
    static int serial = 0;
    const int key = 0x5e7700 + ++serial;
    SendPing(key);
    return server.WaitUntil([&] {
        const auto pings = server.ReceivedAs<pb::PBMsgC2SPingRequest>(pb::ID_CORE_PING_REQUEST);
        return std::any_of(pings.begin(), pings.end(), [&](const auto& ping) { return ping.key() == key; });
    });
}

}  // namespace zt::testing
