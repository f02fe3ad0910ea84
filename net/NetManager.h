#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/GameSession.h"
#include "core/MonoBehaviourSingle.h"
#include "net/ISimpleNet.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Judges a response's return code: true for success (code 0); any other code
// is presented to the player and answered with false.
using HandleReturnCodeDelegate = runtime::Delegate<bool(int code, const runtime::BoxArray& args)>;

// The one way the game reaches its game server. Lives on its own persistent
// object under the manager root; its Update is the network pump: the
// connection event of the frame, then every message decoded since the last.
// A connection belongs to the session (GameSession) in which Connect opened
// it: once that session has ended, nothing of it reaches the game and
// nothing is sent on it. Main thread only.
class NetManager : public MonoBehaviourSingle<NetManager> {
public:
    // Installed by the return-code presenter at start-up; empty until then.
    static HandleReturnCodeDelegate returnCodeHandler;

    NetManager();
    ~NetManager() override;

    // Quietly closes any earlier connection, in order (and forgets its
    // disconnect callback), then connects; `onConnected` hears the result on a later frame.
    // The first connect of a new session drops whatever an earlier one left queued.
    void Connect(const std::string& host, int port, ConnectCallback onConnected);
    // The way back to login, once the session has ended: closes the
    // connection quietly and in order, once what the session sent is written,
    // and drops what it received and queued, including the rest of a batch
    // being dispatched. Until the next Connect nothing is delivered or sent.
    // The close drains on the I/O thread; nothing here waits for it.
    void EndSession();
    // The connection (or the client before its first) belongs to the session that goes on.
    bool SessionGoesOn() const { return session_ == GameSession::Current(); }
    // Quiet: no callback follows, the disconnect callback is forgotten, and a
    // link that is up ends in order. Loud: closed at once, and the disconnect
    // callback runs once on a later frame.
    void DisConnect(int reason, bool quiet);
    // None clears it.
    void RegisterDisconnectDelegate(DisconnectCallback callback);

    // Queues the record; what becomes of it is the processing thread's affair.
    template <class T>
        requires std::is_base_of_v<google::protobuf::Message, T>
    void Send(int id, std::shared_ptr<T> record) {
        if (SessionGoesOn()) client_->Send(id, std::move(record));
    }
    template <class T>
        requires std::is_base_of_v<google::protobuf::Message, T>
    void Send(int id, const T& record) {
        if (SessionGoesOn()) client_->Send(id, std::make_shared<T>(record));
    }
    template <class T>
    void Register(int id, const MsgPBCallbackDelegate<T>& callback) {
        client_->template Register<T>(id, callback);
    }
    template <class T>
    void UnRegister(int id, const MsgPBCallbackDelegate<T>& callback) {
        client_->template UnRegister<T>(id, callback);
    }

    const NetSendDelegate& netSendDelegate() const { return client_->DoNetSend(); }
    void set_netSendDelegate(NetSendDelegate hook) { client_->SetDoNetSend(std::move(hook)); }
    int ReceiveCount() const { return client_->ReceivedCount(); }
    int SendCount() const { return client_->SentCount(); }
    // The server's sequence reset is not applied on this connection.
    void setMsgCount(int /*count*/) {}

    // Drops the processing state before a reconnection; the socket stays as it is.
    void OnReConnect() override;
    // Stops the processing thread and drops its queues.
    void Clear() override;

    void Update() override;
    // Both close at once.
    void OnApplicationQuit() override;
    void OnDestroy() override;

    ISimpleNet* client() { return client_.get(); }

private:
    std::unique_ptr<ISimpleNet> client_;
    int session_ = GameSession::Current();
};

}  // namespace zt
