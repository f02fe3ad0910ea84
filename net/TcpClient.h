#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "net/ISocketSender.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Takes the received bytes; false refuses them (and closes the connection).
using DataProcess = runtime::Delegate<bool(const std::uint8_t* bytes, int count)>;
using ConnectedNotifyDelegate = runtime::Delegate<void(bool connected)>;
using ConnectionClosedNotifyDelegate = runtime::Delegate<void()>;
using SendCompletedNotifyDelegate = runtime::Delegate<void()>;
using ConnectionStartedNotifyDelegate = runtime::Delegate<void()>;

// The one TCP socket of the game connection. Completions run on the client's
// own I/O thread, which is also the only thread that touches the socket: the
// main thread and the processing thread hand it work. Completions only change
// the state; the main thread turns it into the connected or closed
// notification in DoFrameUpdate, once per frame.
class TcpClient : public ISocketSender {
public:
    enum StatusValue : int {
        Idle = 0,
        Connecting = 1,
        Connected = 2,
        ConnectFailed = 3,
        ClosedPending = 4,
    };

    static constexpr int ReceiveBufferSize = 4096;
    static constexpr int SendBufferSize = 16384;
    static constexpr int SocketSendBufferSize = 0x20000;
    static constexpr int SocketReceiveBufferSize = 0x40000;

    // How a close ends a connection that is up. In order: the write side is
    // shut once the last write is through, so what was written reaches the
    // peer followed by the end of the stream, and the socket reads on,
    // dropping what comes, until the peer ends its stream too (or DrainBound
    // runs out) before it closes. A close at once shuts both sides and closes:
    // a byte still unread or arriving later then resets the link, and the
    // peer loses what had not reached it yet.
    enum class CloseMode { AtOnce, InOrder };
    static constexpr std::chrono::milliseconds DrainBound{5000};

    TcpClient();
    ~TcpClient() override;
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Main thread. Quietly replaces any earlier connection, closing it in
    // order. While process state resets it starts nothing (and logs).
    void Connect(const std::string& host, int port);
    // Any thread. A quiet close notifies nothing; a loud one notifies once.
    // Either way nothing the closed connection reads afterwards is handed on;
    // an orderly close goes on draining on the I/O thread, and the next
    // Connect need not wait for it.
    void Close(bool quiet, int reason, CloseMode mode = CloseMode::AtOnce);
    // Processing thread; see ISocketSender.
    void SendData(const std::uint8_t* bytes, int length) override;
    // A send is in flight, or the connection is still being made (frames
    // then wait in the processing queue instead of failing the attempt).
    bool IsSending() const override;
    // Main thread, once per frame.
    void DoFrameUpdate();

    int Status() const { return status_.load(); }
    bool IsConnected() const;
    // Over all connections of this object; wraps as a 32-bit int.
    int ReceivedCount() const { return static_cast<int>(receivedCount_.load()); }
    int SentCount() const { return static_cast<int>(sentCount_.load()); }
    // Connections closed in order whose drain has not ended yet.
    int DrainingCount() const { return draining_.load(); }

    // Set by the owner before the first Connect.
    void SetConnectedNotify(ConnectedNotifyDelegate notify) { connectedNotify_ = std::move(notify); }
    void SetConnectionClosedNotify(ConnectionClosedNotifyDelegate notify) { closedNotify_ = std::move(notify); }
    void SetOnReceiveDataNotify(DataProcess notify) { onReceiveDataNotify_ = std::move(notify); }
    // I/O thread: a send finished, so the next frame may go.
    void SetSendCompletedNotify(SendCompletedNotifyDelegate notify) { sendCompletedNotify_ = std::move(notify); }
    // I/O thread: a connection is up and its first receive is about to start,
    // so nothing of an earlier connection can reach the receive callback any more.
    void SetConnectionStartedNotify(ConnectionStartedNotifyDelegate notify) { startedNotify_ = std::move(notify); }

private:
    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;

    void CheckConnectionState();
    void StartConnect(const ConnectionPtr& connection, const std::string& host, int port);
    void OnConnected(const ConnectionPtr& connection, bool succeeded, const std::string& error);
    void StartReceive(const ConnectionPtr& connection);
    void OnReceived(const ConnectionPtr& connection, int generation, const std::error_code& error, std::size_t count);
    void OnSent(const ConnectionPtr& connection, int generation, const std::error_code& error);
    // False when the receive loop must stop.
    bool ParseReceiveData(const ConnectionPtr& connection, const std::uint8_t* bytes, int count);
    bool IsCurrent(const ConnectionPtr& connection) const;
    // A close decided for `connection`: it ends that connection only, never
    // one that replaced it before the close ran.
    void CloseConnection(const ConnectionPtr& connection, bool quiet, int reason);
    // Both locks held; true when a connection that was not idle closed.
    bool CloseCurrentLocked(bool quiet, CloseMode mode = CloseMode::AtOnce);
    void LogClosed(bool quiet, int reason);
    void ReleaseSocket(const ConnectionPtr& connection, bool shutdown);
    // I/O thread: the steps of an orderly close.
    void BeginDrain(const ConnectionPtr& connection);
    void OnDrainReceived(const ConnectionPtr& connection, const std::error_code& error);
    void OnDrainWritten(const ConnectionPtr& connection, const std::error_code& error);
    void ShutWriteSide(const ConnectionPtr& connection);
    void FinishDrain(const ConnectionPtr& connection);

    // Main thread. The I/O thread runs from construction (unless made while
    // process state resets); a reset ends it (cutting any drain) and the
    // next Connect after the reset starts it again.
    void StartThread();
    void StopThread();

    struct IoService;
    std::unique_ptr<IoService> io_;

    // Guards `connection_` and every status change that goes with it.
    mutable std::mutex stateLock_;
    // Held by the I/O thread while it hands received bytes over, and by
    // every close; taken before stateLock_.
    std::mutex handOverLock_;
    ConnectionPtr connection_;
    std::atomic<int> status_{Idle};
    std::atomic<int> connectionGeneration_{1};
    std::atomic<bool> resultNotified_{false};
    std::atomic<int> sending_{0};
    std::atomic<std::uint32_t> receivedCount_{0};
    std::atomic<std::uint32_t> sentCount_{0};
    std::atomic<int> draining_{0};
    // I/O thread only: what the destructor cuts before it joins that thread.
    std::vector<ConnectionPtr> drains_;

    ConnectedNotifyDelegate connectedNotify_;
    ConnectionClosedNotifyDelegate closedNotify_;
    DataProcess onReceiveDataNotify_;
    SendCompletedNotifyDelegate sendCompletedNotify_;
    ConnectionStartedNotifyDelegate startedNotify_;

    engine::StopOnReset stopOnReset_;
};

}  // namespace zt
