/*
 * Writes numbered requests to the threaded connection and passes arriving messages to the handlers
 * of their identifier. The base class calls the On... methods as it updates or disconnects, and
 * the connect result goes from there to the stored callback. The observers and the disconnect hook
 * are static, shared by all instances and emptied by a process reset.
 */
#include "net/secondary/T3Net.h"

#include <sys/socket.h>

#include "platform/engine/StaticState.h"

namespace zt::T3 {

namespace {

struct Hooks {
    DisconnectCallback onDisconnected;
    RecordObserver sendObserver;
    RecordObserver recvObserver;
};

Hooks& State() {
    static Hooks hooks;
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] { State() = Hooks(); });
        return true;
    }();
    (void)registered;
    return hooks;
}

}  // namespace

DisconnectCallback& T3Net::OnDisconnectedHook() { return State().onDisconnected; }
RecordObserver& T3Net::SendObserver() { return State().sendObserver; }
RecordObserver& T3Net::RecvObserver() { return State().recvObserver; }

T3Net::~T3Net() = default;

void T3Net::Connect(const std::string& host, int port, zt::ConnectCallback done) {
    // Stored before the attempt starts, because even an immediate failure is told through it by a
    // later update. It is kept after use; the next Connect replaces it.
    connectCallback_ = std::move(done);
    BeginConnectServer(host, port, AF_INET);
}

bool T3Net::SendEncoded(int id, const std::string& body) {
    // The number is used up even if the send fails, and after 65535 comes 0. It is copied to a
    // local because Serial takes a reference.
    uint16_t seq = msgCount_;
    msgCount_ = static_cast<uint16_t>(msgCount_ + 1);
    BitMemStream& msg = GetSendMsg();
    int32_t msgId = id;
    msg.Serial(msgId);
    msg.Serial(flag_);
    msg.Serial(seq);
    msg.SerialMemoryStream(body);
    return SendSockMsg(msg);
}

void T3Net::Register(int id, const MsgStreamCallbackDelegate& callback) {
    // Empty callbacks are kept out, so OnNewMessage can call each stored one without a test.
    if (!callback) return;
    handlers_[id].push_back(callback);
}

std::unique_ptr<ActionGeneric> T3Net::GetActionGeneric() {
    std::unique_ptr<ActionGeneric> action;
    if (actionPool_.Pop(action) && action) {
        action->Reset();
        return action;
    }
    return ActionGeneric::create();
}

bool T3Net::ReturnActionGeneric(std::unique_ptr<ActionGeneric> action) { return actionPool_.Push(action); }

void T3Net::Reset() {
    counterA_ = 0;
    counterB_ = 0;
}

void T3Net::OnConnectedServer() {
    if (!connectCallback_) return;
    // An exception stopped here lets the base class go on to start its receive thread.
    try {
        connectCallback_(true);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("T3 net: the connect callback failed: ") + e.what());
    }
}

void T3Net::OnConnectedServerFailed() {
    if (!connectCallback_) return;
    try {
        connectCallback_(false);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("T3 net: the connect callback failed: ") + e.what());
    }
}

void T3Net::OnDisconnected(NetState reason) {
    counterA_ = 0;
    counterB_ = 0;
    // A close requested with LocalClose does not run the hook; other reasons do. By this point the
    // base class has closed the socket and emptied the queue, so the hook may start a new
    // connection.
    if (reason != LocalClose) {
        engine::Debug::LogWarning(std::string("T3 net: disconnected: ") + NetStateName(reason));
        if (OnDisconnectedHook()) {
            try {
                OnDisconnectedHook()();
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("T3 net: the disconnect hook failed: ") + e.what());
            }
        }
    }
    engine::Debug::Log(std::string("T3 net: connection closed (") + NetStateName(reason) + ")");
}

void T3Net::OnNewMessage(BitMemStream& msg) {
    int32_t id = 0;
    // Reading the identifier first leaves the stream at the message's content for the callback.
    // Messages without a handler are dropped silently.
    msg.Serial(id);
    auto found = handlers_.find(id);
    if (found == handlers_.end()) return;
    // A callback may register more for this identifier; the list is copied first.
    auto callbacks = found->second;
    for (auto& callback : callbacks) callback(id, msg);
}

void T3Net::DisconnectServer() {
    try {
        // The base version closes without calling OnDisconnected, so the hook is not run on this
        // path.
        ThreadReviceConnection::DisconnectServer();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("T3 net: closing failed: ") + e.what());
    }
}

}  // namespace zt::T3
