#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "net/MessageDataFactory.h"
#include "net/MsgPingMgrHandler.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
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

// The settle markers (MarkerPingKey pings) that the servers have received.
inline std::size_t MarkersAt(const std::vector<const FakeGameServer*>& servers) {
    std::size_t markers = 0;
    for (const FakeGameServer* server : servers)
        for (const auto& ping : server->ReceivedAs<pb::PBMsgC2SPingRequest>(pb::ID_CORE_PING_REQUEST))
            markers += ping.key() == FakeGameServer::MarkerPingKey;
    return markers;
}

// Sends a marker ping behind what the client has sent and waits until the
// server has it. Frames of one connection arrive in order, so whatever was
// sent before is in too: a count taken now is exact, and a test learns that
// nothing more was sent without waiting out a bound. Only the marker's
// arrival counts: the server leaves it unanswered (MarkerPingKey), so the
// game's ping watchdog never takes it for an answer.
//
// The marker may be looked for at several servers (a client that may have
// moved on from one to the next, after what it sent the first), and sent
// another way than the game's (a link the game no longer sends on).
inline bool SettleSends(const std::vector<const FakeGameServer*>& servers,
                        const std::function<void()>& sendMarker = [] { SendPing(FakeGameServer::MarkerPingKey); }) {
    const std::size_t before = MarkersAt(servers);
    sendMarker();
    return servers.front()->WaitUntil([&] { return MarkersAt(servers) > before; });
}
inline bool SettleSends(FakeGameServer& server) { return SettleSends({&server}); }

// The fixture's own frame loop: runs frames until the condition holds, false
// once its real-time guard ran out.
using PumpUntilFn = std::function<bool(const std::function<bool()>&)>;

// Both ways settled: pings once, runs frames until the client has handled
// the server's answer to it, runs one frame more (for what a handler leaves
// to the next frame), then settles the sends. Frames of one connection come
// in order each way and the loopback server answers in the order it reads,
// so every frame the server sent before the ping, the answers to what the
// client had sent included, has been handled, and what was sent until then,
// by those handlers too, is at the server: a check that nothing (more) was
// sent or that an answer changed nothing reads an exact state. The answer
// is caught by a ping handler put in place of the game's: its keys are
// negative, apart from the game's (milliseconds; SettleSends' markers get
// no answer), and every other answer goes on to the game's handler, so the
// watchdog sees what it saw before. A fixture with a ping handler of its own
// loses it.
inline bool SettleExchange(FakeGameServer& server, const PumpUntilFn& pumpUntil) {
    static int serial = 0;
    const int key = -++serial;
    auto answered = std::make_shared<bool>(false);
    MonoBehaviourSingle<NetManager>::GetInstance()->Register<pb::PBMsgS2CPingResponse>(
        pb::ID_CORE_PING_RESPONSE,
        MsgPBCallbackDelegate<pb::PBMsgS2CPingResponse>(
            [key, answered](int id, const std::shared_ptr<pb::PBMsgS2CPingResponse>& record) {
                if (record && record->key() < 0) {
                    *answered = *answered || record->key() == key;
                    return;
                }
                MsgPingMgrHandler::OnMsgPingResponse(id, record);
            }));
    SendPing(key);
    if (!pumpUntil([&] { return *answered; })) return false;
    pumpUntil([once = false]() mutable { return std::exchange(once, true); });
    return SettleSends(server);
}

// The same over the loopback pump, with frames of `frameSeconds` (0 holds the game clock).
inline bool SettleExchange(FakeGameServer& server, FrameStepper& frames,
                           float frameSeconds = FrameStepper::DefaultFrame) {
    return SettleExchange(server, [&](const std::function<bool()>& done) {
        return PumpUntil(frames, done, LoopbackWait, frameSeconds);
    });
}

}  // namespace zt::testing
