/*
 * Runs one non-blocking TCP connection, with a thread that reads and an owner that does the rest.
 * BeginConnectServer starts the attempt; UpdateConnection notices its completion, reports it and
 * starts the thread. The thread cuts the byte stream into length-prefixed frames and queues them,
 * and UpdateConnection delivers them and returns the buffers for reuse. A receive failure is only
 * recorded by the thread, and the next update closes the connection. Closing stops the thread
 * first, then the socket, and then the queue can be emptied.
 */
#include "net/secondary/T3ThreadReviceConnection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace zt::T3 {

namespace {

// One hook serves all connections; a process reset replaces it with an empty one.
NetSendDelegate& SendHook() {
    static NetSendDelegate hook;
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] { SendHook() = NetSendDelegate(); });
        return true;
    }();
    (void)registered;
    return hook;
}

std::string ErrorText(int error) { return std::strerror(error); }

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

const char* NetStateName(NetState state) {
    switch (state) {
        case Idle: return "Idle";
        case Connecting: return "Connecting";
        case Connected: return "Connected";
        case ConnectFailed: return "ConnectFailed";
        case RemoteClosed: return "RemoteClosed";
        case ReceiveFailed: return "ReceiveFailed";
        case SendFailed: return "SendFailed";
        case LocalClose: return "LocalClose";
    }
    // Reached by a value outside the enumeration, which a cast from int can produce.
    return "Unknown";
}

NetSendDelegate& ThreadReviceConnection::DoNetSend() { return SendHook(); }

ThreadReviceConnection::ThreadReviceConnection() : recvBuffer_(BufferSize) {}

ThreadReviceConnection::~ThreadReviceConnection() {
    // Set first, so the thread does not record a disconnect while it is being stopped. The join
    // has to happen before the members go, since destroying a joinable std::thread ends the
    // process.
    closing_ = true;
    StopReceiveThread();
    CloseSocket();
}

bool ThreadReviceConnection::BeginConnectServer(const std::string& host, int port, int addressFamily) {
    // An attempt under way is left running, and this call is refused.
    if (state_ == Connecting) return false;
    // A connection already reported is ended the full way, with OnDisconnected told Idle.
    if (state_ == Connected && connectedNotified_) Disconnected(Idle);
    if (socket_ >= 0) {
        // Connected but not reported yet: that connection goes quietly, its
        // descriptor with it, and its result is never told.
        CloseAndJoin();
        ResetCacheQueue();
        // Without this the next update would take the dropped connection for one still to be
        // reported.
        connectedNotified_ = true;
    }
    SetNetState(Connecting);

    if (engine::StaticState::Resetting()) {
        // Its receive thread would start beside the reset's hooks: failed
        // as a socket that cannot be made, and the next update tells it.
        engine::Debug::LogWarning("T3 connection: no connection to " + host + ":" + std::to_string(port) +
                                  " starts while the process state resets");
        SetNetState(ConnectFailed);
        return false;
    }
    // Non-blocking, so connect below returns without waiting for the peer; the close-on-exec flag
    // keeps the descriptor out of programs started by exec.
    int fd = ::socket(addressFamily, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        engine::Debug::LogError("T3 connection: cannot create a socket: " + ErrorText(errno));
        SetNetState(ConnectFailed);
        return false;
    }
    socket_ = fd;
    engine::Debug::Log("T3 connection: connecting to " + host + ":" + std::to_string(port));

    addrinfo hints{};
    hints.ai_family = addressFamily;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    // The name lookup is synchronous, so a slow resolver holds up the caller here. Only the first
    // address found is tried.
    int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    std::string error;
    if (rc != 0 || found == nullptr) {
        error = rc != 0 ? ::gai_strerror(rc) : "no address";
    } else {
        // EINPROGRESS is the normal answer of a non-blocking connect and not a failure.
        if (::connect(fd, found->ai_addr, found->ai_addrlen) != 0 && errno != EINPROGRESS) error = ErrorText(errno);
        ::freeaddrinfo(found);
    }
    if (!error.empty()) {
        engine::Debug::LogWarning("T3 connection: connect to " + host + ":" + std::to_string(port) +
                                  " failed: " + error);
        // The state outlives the close below, and the next update turns it into Idle and calls
        // OnConnectedServerFailed.
        SetNetState(ConnectFailed);
        CloseAndJoin();
        return false;
    }
    pendingConnect_ = true;
    // The last close left this true. Until it is cleared, sends are refused and receive failures
    // are not recorded.
    closing_ = false;
    return true;
}

// The connect completes on the socket; its completion is taken up by the
// next update, so every callback still runs on the main thread.
void ThreadReviceConnection::ConnectCallback() {
    if (!pendingConnect_ || state_ != Connecting) return;
    int fd = socket_;
    pollfd p{fd, POLLOUT, 0};
    // A zero timeout only looks: while the attempt is unfinished this returns, and the next update
    // tries again.
    if (::poll(&p, 1, 0) <= 0) return;
    pendingConnect_ = false;
    int error = 0;
    socklen_t len = sizeof error;
    // Writable means that the attempt has ended, not that it succeeded; SO_ERROR holds the
    // outcome.
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0) error = errno;
    if (error != 0) {
        engine::Debug::LogWarning("T3 connection: connect failed: " + ErrorText(error));
        SetNetState(ConnectFailed);
        CloseAndJoin();
        return;
    }
    timeval recvTimeout{3, 0}, sendTimeout{5, 0};
    int sendBuffer = 32768;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &recvTimeout, sizeof recvTimeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    InitConnection();
}

void ThreadReviceConnection::InitConnection() {
    std::lock_guard lock(lock_);
    recvOffset_ = 0;
    // Parsing starts afresh, with the four length bytes of the first frame.
    bytesWanted_ = 4;
    totalSendLength_ = 0;
    totalRecvLength_ = 0;
    state_ = Connected;
    // Makes the UpdateConnection that is running report the connection straight away.
    connectedNotified_ = false;
    expectingHeader_ = true;
}

bool ThreadReviceConnection::UpdateConnection() {
    ConnectCallback();
    if (!connectedNotified_) {
        if (engine::StaticState::Resetting()) {
            // The receive thread starts with the notification: both wait for
            // the first update after the reset.
            engine::Debug::LogWarning("T3 connection: no receive thread starts while the process state resets");
            return true;
        }
        // Marked before the call, so an update made from inside the callback does not report it
        // twice.
        connectedNotified_ = true;
        OnConnectedServer();
        // Started after the callback, so the owner hears of the connection before any of its
        // messages. Assigning over a thread that is still joinable would end the process, hence
        // the test.
        if (!recvThread_.joinable()) recvThread_ = std::thread([this] { ReceiveMsg(); });
        return true;
    }
    if (state_ == ConnectFailed) {
        // Changed before the callback, so the failure is told once and a new attempt begun in the
        // callback keeps its own state.
        state_ = Idle;
        OnConnectedServerFailed();
        return false;
    }
    // At most ten messages a call, which bounds the work of one update: 25 waiting messages take
    // three calls.
    for (int i = 0; i < 10; ++i) {
        MsgPtr msg;
        if (!GetOneMessage(msg)) break;
        OnNewMessage(*msg);
        // The buffer goes back for reuse here, so a handler must not keep the reference it was
        // given.
        ReturnRecvMsg(msg);
    }
    if (disconnectPending_) {
        NetState reason;
        {
            // Flag and reason are taken and cleared together, before Disconnected runs any
            // callback, so that a connection begun there does not inherit them.
            std::lock_guard lock(lock_);
            reason = disconnectReason_;
            disconnectPending_ = false;
            disconnectReason_ = Idle;
        }
        Disconnected(reason);
        return false;
    }
    return true;
}

void ThreadReviceConnection::InformDisconnected(NetState reason) {
    // Called on the receive thread, so it only leaves a note: Disconnected joins that thread,
    // which cannot wait for itself.
    std::lock_guard lock(lock_);
    disconnectPending_ = true;
    disconnectReason_ = reason;
}

void ThreadReviceConnection::SetNetState(NetState state) {
    std::lock_guard lock(lock_);
    state_ = state;
}

bool ThreadReviceConnection::IsConnected() const {
    int fd = socket_;
    if (fd < 0) return false;
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    // Fails while the socket has no peer. It does not probe the link, so a peer that vanished
    // silently still counts as connected.
    return ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) == 0;
}

void ThreadReviceConnection::ReceiveMsg() {
    while (!stopRecv_) {
        if (state_ == Connected) ReceivePass();
        // This pause keeps an idle thread from spinning, and it is part of what a join may have to
        // wait for.
        SleepMs(10);
    }
}

void ThreadReviceConnection::ReceivePass() {
    int count = 0;
    auto fail = [this](NetState reason) {
        // A failure caused by closing on this side is not recorded, and one already pending keeps
        // its reason.
        if (!closing_ && !disconnectPending_) InformDisconnected(reason);
    };
    while (state_ == Connected && !stopRecv_ && !disconnectPending_) {
        int fd = socket_;
        // With the ring full nothing is read; the data stays in the system's buffers and TCP slows
        // the sender down.
        if (!recvQueue_.HasIdle() || fd < 0) return;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) return;
        // Asks for no more than the current part still lacks, so a read never runs into the next
        // frame. A 20-byte frame is read as 4 bytes and then 16.
        ssize_t n = ::recv(fd, recvBuffer_.data() + recvOffset_, static_cast<size_t>(bytesWanted_), MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
            engine::Debug::LogWarning("T3 connection: receive failed: " + ErrorText(errno));
            fail(ReceiveFailed);
            return;
        }
        if (n == 0) {
            fail(RemoteClosed);
            return;
        }
        recvOffset_ += static_cast<int32_t>(n);
        bytesWanted_ -= static_cast<int32_t>(n);
        totalRecvLength_ += static_cast<int32_t>(n) + 40;
        // After a short read the position stays in the members, so a later pass can resume in the
        // middle of a header or body.
        if (bytesWanted_ > 0) continue;
        if (expectingHeader_) {
            int32_t length = static_cast<int32_t>(uint32_t{recvBuffer_[0]} | (uint32_t{recvBuffer_[1]} << 8) |
                                                  (uint32_t{recvBuffer_[2]} << 16) | (uint32_t{recvBuffer_[3]} << 24));
            // Checked before the length is used for any size. It counts its own four bytes, which
            // is why 4 is taken off below.
            if (length < MinFrameLength || length > MaxFrameLength) {
                engine::Debug::LogError("T3 connection: the server announced a frame of " + std::to_string(length) +
                                        " bytes; closing the connection");
                fail(ReceiveFailed);
                return;
            }
            bytesWanted_ = length - 4;
            recvOffset_ = 0;
            expectingHeader_ = false;
            // The buffer grows for a large frame and keeps that size. Its old content may go, as
            // the length has already been read from it.
            if (static_cast<size_t>(length - 4) > recvBuffer_.size()) recvBuffer_.assign(static_cast<size_t>(length), 0);
        } else {
            MsgPtr msg = GetRecvMsg();
            msg->LoadBytes(recvBuffer_, 0, recvOffset_);
            // The ring had room when this pass began and only this thread fills it.
            recvQueue_.Push(msg);
            expectingHeader_ = true;
            bytesWanted_ = 4;
            recvOffset_ = 0;
            // Sleeps after the 1st, 21st, 41st frame and so on of one pass, so a steady stream
            // does not hold the processor.
            if (count++ % 20 == 0) SleepMs(10);
        }
    }
}

MsgPtr ThreadReviceConnection::GetRecvMsg() {
    MsgPtr msg;
    // Taken here on the receive thread, while the updating thread puts buffers back: one thread at
    // each end, in the opposite direction to recvQueue_.
    if (freePool_.Pop(msg) && msg) {
        msg->Reset();
        if (!msg->IsReading()) msg->Invert();
        return msg;
    }
    return std::make_unique<BitMemStream>(BufferSize, true);
}

void ThreadReviceConnection::ReturnRecvMsg(MsgPtr& msg) { freePool_.Push(msg); }

bool ThreadReviceConnection::GetOneMessage(MsgPtr& msg) { return recvQueue_.Pop(msg) && msg; }

BitMemStream& ThreadReviceConnection::GetSendMsg() {
    // One buffer serves all requests, so each must be filled and sent before the next GetSendMsg
    // clears it.
    if (!sendMsg_) sendMsg_ = std::make_unique<BitMemStream>(BufferSize, false);
    sendMsg_->Reset();
    if (sendMsg_->IsReading()) sendMsg_->Invert();
    sendMsg_->Clear();
    return *sendMsg_;
}

void ThreadReviceConnection::ResetCacheQueue() {
    // Callers join the receive thread first, which leaves this thread alone with the ring.
    MsgPtr msg;
    while (recvQueue_.Pop(msg)) ReturnRecvMsg(msg);
}

bool ThreadReviceConnection::SendSockMsg(BitMemStream& msg) {
    // A dropped request must not pass for a sent one.
    if (closing_ || disconnectPending_) return false;
    int fd = socket_;
    if (fd < 0 || state_ != Connected || !IsConnected()) return false;
    msg.FixMsg();
    // Length leaves out the four-byte prefix: a message of 30 goes out as 34 bytes.
    int32_t len = msg.Length();
    const uint8_t* bytes = msg.Buffer().data();
    // The hook sees the complete frame before the first send, so it also sees frames that then
    // fail.
    if (SendHook()) SendHook()(bytes, len + 4);
    int32_t sent = 0;
    // Limits the whole message and not each send. The caller is held meanwhile, in waits of at
    // most 100 ms; once the time is over, a full socket counts as a failure.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (sent < len + 4) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE,
        // which by default ends the process.
        ssize_t n = ::send(fd, bytes + sent, static_cast<size_t>(len + 4 - sent), MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) &&
            std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
            continue;
        }
        if (n < 0) {
            engine::Debug::LogError("T3 connection: send failed: " + ErrorText(errno));
            // Part of the frame may already be out, and the server could not find the next frame's
            // start, so the connection is closed. OnDisconnected runs before this returns false.
            Disconnected(SendFailed);
            return false;
        }
        if (n == 0) {
            engine::Debug::LogError("T3 connection: send returned 0");
            Disconnected(SendFailed);
            return false;
        }
        sent += static_cast<int32_t>(n);
    }
    totalSendLength_ += len + 44;
    return true;
}

void ThreadReviceConnection::Disconnected(NetState reason) {
    // States past Connected mean that it has already failed or closed, so OnDisconnected is not
    // called again for it.
    if (state_ > Connected) return;
    try {
        // The order matters: the new state ends the receive loop, the join frees the ring for
        // draining, and the callback comes last, when a new connection can be started from it.
        SetNetState(reason);
        CloseAndJoin();
        ResetCacheQueue();
        OnDisconnected(reason);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("T3 connection: disconnecting failed: ") + e.what());
    }
}

void ThreadReviceConnection::DisconnectServer() {
    // Unlike Disconnected, this acts in whatever state it finds and does not call OnDisconnected.
    SetNetState(LocalClose);
    CloseAndJoin();
    ResetCacheQueue();
}

void ThreadReviceConnection::StopReceiveThread() {
    if (!recvThread_.joinable()) return;
    stopRecv_ = true;
    // Must not be called on the receive thread, which cannot join itself. The flag is lowered
    // afterwards, or the next thread would leave at once.
    recvThread_.join();
    stopRecv_ = false;
}

void ThreadReviceConnection::CloseSocket() {
    // The exchange takes the descriptor out in one step, so it is closed once even if this is
    // called again.
    int fd = socket_.exchange(-1);
    if (fd < 0) return;
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    // Shutdown is tried only with a peer present; after a refused connect it would fail and log a
    // needless warning.
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) == 0 && ::shutdown(fd, SHUT_RDWR) != 0)
        engine::Debug::LogWarning("T3 connection: shutdown failed: " + ErrorText(errno));
    if (::close(fd) != 0) engine::Debug::LogWarning("T3 connection: close failed: " + ErrorText(errno));
}

// The receive thread is stopped before the socket goes, so it never reads a
// closed (or reused) descriptor; it starts again with the next connection.
void ThreadReviceConnection::CloseAndJoin() {
    // Stays set until BeginConnectServer gets its next attempt going.
    closing_ = true;
    StopReceiveThread();
    CloseSocket();
    pendingConnect_ = false;
}

}  // namespace zt::T3
