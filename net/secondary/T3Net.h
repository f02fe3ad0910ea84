/*
 * Adds typed protobuf sending and receiving to a threaded connection. Send encodes a record and
 * leaves the framing to SendEncoded, while the typed Register wraps a record callback in a stream
 * callback, so both kinds share one handler table. Callbacks for messages and connect results run
 * inside UpdateNetwork, which the owner has to keep calling.
 */
#pragma once

#include <google/protobuf/message_lite.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/MessageDataFactory.h"
#include "net/secondary/T3Action.h"
#include "net/secondary/T3ThreadReviceConnection.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/Delegate.h"

namespace zt::T3 {

using MsgStreamCallbackDelegate = runtime::Delegate<void(int id, BitMemStream& msg)>;
// Kept with the client's callback types; nothing calls it.
using UpdateChanges = runtime::Delegate<void()>;
using RecordObserver = std::function<void(int id, const google::protobuf::MessageLite& record)>;

// The game server's protocol over the threaded connection: 11-byte request
// headers out, identifiers and records dispatched in.
class T3Net : public ThreadReviceConnection {
public:
    T3Net() = default;
    ~T3Net() override;

    // The outcome is not returned: `done` hears true or false from a later UpdateNetwork.
    void Connect(const std::string& host, int port, zt::ConnectCallback done);
    void UpdateNetwork() { UpdateConnection(); }

    template <class T>
        requires std::is_base_of_v<google::protobuf::MessageLite, T>
    bool Send(int id, const T& record) {
        // The observer runs before encoding and sending, so it also sees records that then fail to
        // go out.
        if (SendObserver()) SendObserver()(id, record);
        // The member string is reused from one send to the next, so two threads must not send on
        // the same object at once.
        scratch_.clear();
        if (!record.SerializeToString(&scratch_)) throw runtime::Exception("the record could not be encoded");
        return SendEncoded(id, scratch_);
    }
    // Frames an already encoded record.
    bool SendEncoded(int id, const std::string& body);

    void Register(int id, const MsgStreamCallbackDelegate& callback);
    template <class T>
    void Register(int id, const MsgPBCallbackDelegate<T>& callback) {
        // The test has to be made here: the lambda built below is never empty, so the other
        // overload could not notice an empty callback inside it.
        if (!callback) return;
        Register(id, MsgStreamCallbackDelegate([callback](int msgId, BitMemStream& msg) {
                     std::shared_ptr<T> record;
                     try {
                         // A record that does not decode is logged and reaches neither the
                         // observer nor the callback. Letting the exception out would also skip
                         // the message's remaining handlers.
                         record = std::make_shared<T>(msg.ReadPB<T>());
                     } catch (const std::exception& e) {
                         engine::Debug::LogError("T3 net: message " + std::to_string(msgId) +
                                                 " could not be decoded: " + e.what());
                         return;
                     }
                     if (RecvObserver()) RecvObserver()(msgId, *record);
                     // A failing callback is logged here so that the handlers after it still get
                     // the message. The record is a shared_ptr, so a callback may keep it beyond
                     // the call.
                     try {
                         callback(msgId, record);
                     } catch (const std::exception& e) {
                         engine::Debug::LogError("T3 net: the callback of message " + std::to_string(msgId) +
                                                 " failed: " + e.what());
                     }
                 }));
    }
    // Drops every callback of the identifier, not only this one.
    template <class T>
    void UnRegister(int id, const MsgPBCallbackDelegate<T>& callback) {
        if (!callback) return;
        // Erasing is possible from within a callback, because dispatch walks a copy of the list;
        // handlers already copied still run for that message.
        handlers_.erase(id);
    }

    std::unique_ptr<ActionGeneric> GetActionGeneric();
    // False when the pool is full (the action is then dropped).
    bool ReturnActionGeneric(std::unique_ptr<ActionGeneric> action);
    void Reset();
    int32_t GetServerTick() const { return serverTick_; }
    uint16_t MsgCount() const { return msgCount_; }
    bool SpanningMode() const { return spanningMode_; }
    void SetSpanningMode(bool value) { spanningMode_ = value; }
    void InitGenericMsg() {}
    void SetCheckConnection(bool) {}
    void SetAdditionalPing(int) {}

    void OnConnectedServer() override;
    void OnConnectedServerFailed() override;
    void OnDisconnected(NetState reason) override;
    void OnNewMessage(BitMemStream& msg) override;
    void DisconnectServer() override;

    static DisconnectCallback& OnDisconnectedHook();
    static RecordObserver& SendObserver();
    static RecordObserver& RecvObserver();

private:
    uint8_t flag_ = 0;
    std::string scratch_;
    // Stays set after it is called and is told the result of each later attempt until replaced.
    zt::ConnectCallback connectCallback_;
    // Handlers of one identifier are called in the order they were registered.
    std::map<int, std::vector<MsgStreamCallbackDelegate>> handlers_;
    int32_t counterA_ = 0;
    int32_t counterB_ = 0;
    int32_t serverTick_ = 0;
    // Number of the next request. Neither Reset nor a disconnect clears it, so numbering continues
    // over a reconnect.
    uint16_t msgCount_ = 0;
    bool spanningMode_ = false;
    // The ring keeps one place free, so a capacity of 5 holds four spare actions.
    SafeQueue_ActionGeneric actionPool_{5};
};

}  // namespace zt::T3
