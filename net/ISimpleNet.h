#pragma once

#include <cstdint>
#include <string>

#include "net/MessageDataFactory.h"
#include "net/MessagePackage.h"
#include "platform/runtime/Delegate.h"

namespace zt {

using ConnectCallback = runtime::Delegate<void(bool connected)>;
using DisconnectCallback = runtime::Delegate<void()>;
// The send hook: one outgoing frame and its length.
using NetSendDelegate = runtime::Delegate<void(const std::uint8_t* bytes, int length)>;

// The game connection's client as the facade reaches it.
class ISimpleNet {
public:
    virtual ~ISimpleNet() = default;

    // Bytes received by, and handed to, the socket since the client was made.
    virtual int ReceivedCount() const = 0;
    virtual int SentCount() const = 0;
    // Runs when the connection closes without having been asked to close quietly.
    virtual const DisconnectCallback& OnDisconnected() const = 0;
    virtual void SetOnDisconnected(DisconnectCallback callback) = 0;
    // Stored and handed back; this client never calls it.
    virtual const NetSendDelegate& DoNetSend() const = 0;
    virtual void SetDoNetSend(NetSendDelegate hook) = 0;

    virtual void Connect(const std::string& host, int port, ConnectCallback callback) = 0;
    // A quiet close ends a link that is up in order: what was written reaches
    // the peer, then the end of the stream. A loud one, a failure's, closes at once.
    virtual void DisConnect(int reason, bool quiet) = 0;
    // Quietly and at once: the application is going.
    virtual void Abort() = 0;
    virtual void Send(int id, RecordPtr record) = 0;
    // Blocks until what was sent is written to the connected socket (a guard
    // of seconds); nothing received is dispatched meanwhile.
    virtual void WaitUntilSent() = 0;
    virtual void UpdateNetwork(float deltaTime) = 0;
    virtual void SetMsgCount(int count) = 0;
    virtual void ReConnect() = 0;
    virtual void Dispose() = 0;

    // The bindings live in the process-wide registry, whichever client is in use.
    template <class T>
    void Register(int id, const MsgPBCallbackDelegate<T>& callback) {
        MessageDataFactory::RegisterDeserializeDataType<T>(id, callback);
    }
    template <class T>
    void UnRegister(int id, const MsgPBCallbackDelegate<T>& callback) {
        MessageDataFactory::UnRegisterDeserializeDataType<T>(id, callback);
    }
};

}  // namespace zt
