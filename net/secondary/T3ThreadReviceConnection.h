#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/ISimpleNet.h"
#include "net/secondary/T3SafeQueue.h"
#include "net/secondary/t3/BitMemStream.h"
#include "platform/engine/StaticState.h"

namespace zt::T3 {

enum NetState : int32_t {
    Idle = 0,
    Connecting = 1,
    Connected = 2,
    ConnectFailed = 4,
    RemoteClosed = 16,
    ReceiveFailed = 32,
    SendFailed = 64,
    LocalClose = 256,
};
const char* NetStateName(NetState state);

using MsgPtr = std::unique_ptr<BitMemStream>;

// A TCP socket read by a receive thread of its own; complete server frames
// travel to the main thread through lock-free rings of pooled streams.
class ThreadReviceConnection {
public:
    static constexpr int32_t RecvQueueCapacity = 400;
    static constexpr int32_t FreePoolCapacity = 100;
    static constexpr int32_t BufferSize = 10240;
    // A server frame is at least its length and identifier; the upper bound
    // keeps a corrupt or hostile length from sizing our buffers.
    static constexpr int32_t MinFrameLength = 8;
    static constexpr int32_t MaxFrameLength = 1 << 20;

    ThreadReviceConnection();
    virtual ~ThreadReviceConnection();
    ThreadReviceConnection(const ThreadReviceConnection&) = delete;
    ThreadReviceConnection& operator=(const ThreadReviceConnection&) = delete;

    virtual void OnConnectedServer() {}
    virtual void OnConnectedServerFailed() {}
    virtual void OnDisconnected(NetState /*reason*/) {}
    virtual void OnNewMessage(BitMemStream& /*msg*/) {}
    virtual void Disconnected(NetState reason);
    virtual void DisconnectServer();

    // Only IPv4 (AF_INET) and IPv6 (AF_INET6) are meaningful families.
    bool BeginConnectServer(const std::string& host, int port, int addressFamily);
    bool UpdateConnection();
    void InformDisconnected(NetState reason);
    void SetNetState(NetState state);
    NetState GetNetState() const { return state_.load(); }
    bool IsConnected() const;
    int32_t GetTotalRecvLength() const { return totalRecvLength_.load(); }
    int32_t GetTotalSendLength() const { return totalSendLength_; }
    bool SendSockMsg(BitMemStream& msg);
    // The connect completion. Taken up by the next update, so every callback
    // still runs on the main thread; an earlier call only takes it up sooner.
    void ConnectCallback();
    // The oldest complete message, if any (main thread).
    bool GetOneMessage(MsgPtr& msg);
    BitMemStream& GetSendMsg();
    void ResetCacheQueue();
    bool ReceiveThreadRunning() const { return recvThread_.joinable(); }
    bool IsDisconnectPending() const { return disconnectPending_.load(); }

    static NetSendDelegate& DoNetSend();

protected:
    MsgPtr GetRecvMsg();
    void ReturnRecvMsg(MsgPtr& msg);
    void CloseAndJoin();
    void InitConnection();

private:
    void ReceiveMsg();
    // One pass over the readable bytes; false when the pass ended the connection.
    void ReceivePass();
    void CloseSocket();
    void StopReceiveThread();

    std::mutex lock_;
    SafeQueue<MsgPtr> recvQueue_{RecvQueueCapacity};
    SafeQueue<MsgPtr> freePool_{FreePoolCapacity};
    MsgPtr sendMsg_;
    int32_t totalSendLength_ = 0;
    std::atomic<int32_t> totalRecvLength_{0};
    std::atomic<int> socket_{-1};
    bool pendingConnect_ = false;
    std::atomic<NetState> state_{Idle};
    std::atomic<bool> disconnectPending_{false};
    NetState disconnectReason_ = Idle;
    std::atomic<bool> closing_{false};
    std::thread recvThread_;
    std::atomic<bool> stopRecv_{false};
    int32_t recvOffset_ = 0;
    bool expectingHeader_ = true;
    int32_t bytesWanted_ = 4;
    secondary::Bytes recvBuffer_;
    bool connectedNotified_ = true;

    // The receive thread logs and fills the pooled streams: a reset ends it
    // before its hooks run (the next connection starts it again).
    engine::StopOnReset stopOnReset_{[this] { StopReceiveThread(); }};
};

}  // namespace zt::T3
