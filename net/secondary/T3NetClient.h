/*
 * Forwards a client's operations to one T3Net that is created on first use. The send and
 * disconnect hooks belong to the whole process, so setting them through one client changes them
 * for the others. Connect results and messages are delivered from UpdateNetwork.
 */
#pragma once

#include <memory>
#include <string>

#include "net/secondary/T3Net.h"

namespace zt::T3 {

// The threaded client behind the same operations as the game's live client.
class T3NetClient {
public:
    void Connect(const std::string& host, int port, ConnectCallback done) {
        // Ends an earlier connection or an attempt still under way, which would otherwise make the
        // new one be refused. LocalClose keeps the disconnect hook from running.
        Net().Disconnected(LocalClose);
        Net().Connect(host, port, std::move(done));
    }
    void DisConnect(int reason, bool /*quiet*/) {
        // Cleared before closing, so nobody hears this close whatever the reason. It must be set
        // again to hear later ones.
        T3Net::OnDisconnectedHook() = DisconnectCallback();
        Net().Disconnected(static_cast<NetState>(reason));
    }
    template <class T>
    bool Send(int id, const T& record) {
        return Net().Send(id, record);
    }
    void UpdateNetwork(float /*deltaTime*/) { Net().UpdateConnection(); }
    template <class T>
    void Register(int id, const MsgPBCallbackDelegate<T>& callback) {
        Net().Register<T>(id, callback);
    }
    template <class T>
    void UnRegister(int, const MsgPBCallbackDelegate<T>&) {}
    void SetMsgCount(int) {}
    void Dispose() {}
    void ReConnect() {}
    int ReceivedCount() const { return 0; }
    int SentCount() const { return 0; }
    const NetSendDelegate& DoNetSend() const { return ThreadReviceConnection::DoNetSend(); }
    void SetDoNetSend(NetSendDelegate hook) { ThreadReviceConnection::DoNetSend() = std::move(hook); }
    const DisconnectCallback& OnDisconnected() const { return T3Net::OnDisconnectedHook(); }
    void SetOnDisconnected(DisconnectCallback callback) { T3Net::OnDisconnectedHook() = std::move(callback); }

    T3Net& Net() {
        // The object is never replaced, so the returned reference stays good for the client's
        // lifetime.
        if (!t3NetMgr_) t3NetMgr_ = std::make_unique<T3Net>();
        return *t3NetMgr_;
    }

private:
    std::unique_ptr<T3Net> t3NetMgr_;
};

}  // namespace zt::T3
