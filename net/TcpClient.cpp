#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include "net/TcpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <thread>

#include <asio.hpp>

#include "platform/engine/Debug.h"

namespace zt {

namespace {

long long TickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Tick() { return " (tick " + std::to_string(TickCount()) + ")"; }

// Names under the reserved top-level domain never resolve; answering at once
// spares the name service (and the caller's time).
bool IsReservedInvalidName(const std::string& host) {
    std::string lower(host);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    while (!lower.empty() && lower.back() == '.') lower.pop_back();
    if (lower == "invalid") return true;
    constexpr std::string_view suffix = ".invalid";
    return lower.size() > suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

struct TcpClient::IoService {
    asio::io_context context;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
};

// One socket with its buffers, made per connection so a late completion of
// an old socket can never touch the buffers of a new one.
struct TcpClient::Connection {
    explicit Connection(asio::io_context& context) : socket(context), resolver(context), drainTimer(context) {}

    asio::ip::tcp::socket socket;
    asio::ip::tcp::resolver resolver;
    asio::steady_timer drainTimer;
    // The socket reports connected: set by the connect completion, cleared by Close.
    std::atomic<bool> connected{false};
    // Set by an orderly close (under the state lock) before its drain is posted.
    std::atomic<bool> inOrder{false};
    int generation = 0;
    // I/O thread only.
    bool reading = false;
    bool writing = false;
    bool draining = false;
    bool writeShut = false;
    bool peerEnded = false;
    bool finished = false;
    std::array<std::uint8_t, ReceiveBufferSize> receiveBuffer{};
    std::array<std::uint8_t, SendBufferSize> sendBuffer{};
};

TcpClient::TcpClient()
    : io_(std::make_unique<IoService>()), stopOnReset_([this] { StopThread(); }) {
    // Made while process state resets: the thread would run beside the
    // hooks, so it waits for the first Connect after the reset.
    if (!engine::StaticState::Resetting()) StartThread();
}

TcpClient::~TcpClient() { StopThread(); }

void TcpClient::StartThread() {
    if (io_->thread.joinable()) return;
    io_->context.restart();
    io_->work.emplace(io_->context.get_executor());
    io_->thread = std::thread([io = io_.get()] {
        for (;;) {
            try {
                io->context.run();
                return;
            } catch (const std::exception& error) {
                // A handler must not end the I/O thread of every later connection.
                engine::Debug::LogError(std::string("TcpClient: ") + error.what());
            }
        }
    });
}

void TcpClient::StopThread() {
    if (!io_->thread.joinable()) return;
    Close(true, 0);
    // A drain would hold the join up to its bound: cut it. Posted behind every
    // drain already asked for, so none starts after the cut.
    asio::post(io_->context, [this] {
        const std::vector<ConnectionPtr> drains = drains_;
        for (const ConnectionPtr& connection : drains) FinishDrain(connection);
    });
    io_->work.reset();
    io_->thread.join();
}

bool TcpClient::IsCurrent(const ConnectionPtr& connection) const {
    std::lock_guard lock(stateLock_);
    return connection_ == connection;
}

bool TcpClient::IsConnected() const {
    std::lock_guard lock(stateLock_);
    return status_.load() == Connected && connection_ && connection_->connected.load();
}

bool TcpClient::IsSending() const { return sending_.load() == 1 || status_.load() == Connecting; }

void TcpClient::Connect(const std::string& host, int port) {
    Close(true, 1, CloseMode::InOrder);
    if (engine::StaticState::Resetting()) {
        // The reset ended the thread or is about to: as a connect that fails
        // to start, no notification follows and the caller's time-out decides.
        engine::Debug::LogWarning("TcpClient: no connection starts while the process state resets (" + host + ":" +
                                  std::to_string(port) + ")");
        return;
    }
    // A reset ended the thread; the object is in use again.
    StartThread();
    sending_.store(0);
    try {
        if (port < 0 || port > 65535) throw std::invalid_argument("port " + std::to_string(port) + " is out of range");
        if (host.empty() || IsReservedInvalidName(host)) throw std::runtime_error("host '" + host + "' cannot be resolved");
        auto connection = std::make_shared<Connection>(io_->context);
        {
            std::lock_guard lock(stateLock_);
            connection_ = connection;
            status_.store(Connecting);
            resultNotified_.store(false);
        }
        engine::Debug::Log("TcpClient: connecting to " + host + ":" + std::to_string(port) + Tick());
        asio::post(io_->context, [this, connection, host, port] { StartConnect(connection, host, port); });
    } catch (const std::exception& error) {
        // Nothing was started: no notification follows, the caller's time-out decides.
        engine::Debug::LogError(std::string("TcpClient: connect failed to start: ") + error.what());
        Close(false, 2);
    }
}

void TcpClient::StartConnect(const ConnectionPtr& connection, const std::string& host, int port) {
    if (!IsCurrent(connection)) return;
    auto abandon = [this, connection](const std::string& why) {
        engine::Debug::LogError("TcpClient: connect failed to start: " + why);
        std::lock_guard lock(stateLock_);
        if (connection_ != connection) return;
        // As if the start had thrown: the attempt goes without any notification.
        connection_.reset();
        status_.store(Idle);
        ReleaseSocket(connection, false);
    };
    auto connectTo = [this, connection, abandon](const asio::ip::tcp::endpoint& endpoint) {
        asio::error_code error;
        connection->socket.open(asio::ip::tcp::v4(), error);
        if (!error) connection->socket.set_option(asio::socket_base::send_buffer_size(SocketSendBufferSize), error);
        if (!error) connection->socket.set_option(asio::socket_base::receive_buffer_size(SocketReceiveBufferSize), error);
        if (error) {
            abandon(error.message());
            return;
        }
        connection->socket.async_connect(endpoint, [this, connection](const asio::error_code& result) {
            OnConnected(connection, !result, result.message());
        });
    };

    asio::error_code parseError;
    const auto address = asio::ip::make_address_v4(host, parseError);
    if (!parseError) {
        connectTo(asio::ip::tcp::endpoint(address, static_cast<unsigned short>(port)));
        return;
    }
    // Resolved here, off the main thread, so a slow name service never stalls a frame.
    connection->resolver.async_resolve(
        asio::ip::tcp::v4(), host, std::to_string(port),
        [this, connection, host, abandon, connectTo](const asio::error_code& error,
                                                    const asio::ip::tcp::resolver::results_type& results) {
            if (!IsCurrent(connection)) return;
            if (error || results.empty()) {
                abandon("host '" + host + "' cannot be resolved: " + error.message());
                return;
            }
            connectTo(results.begin()->endpoint());
        });
}

void TcpClient::OnConnected(const ConnectionPtr& connection, bool succeeded, const std::string& error) {
    try {
        std::lock_guard lock(stateLock_);
        // Closed or replaced while connecting: nothing more to report for it.
        if (connection_ != connection || status_.load() != Connecting) return;
        // Logged before the status changes, so the line precedes the notification.
        if (succeeded) {
            engine::Debug::Log("TcpClient: connected" + Tick());
            connection->connected.store(true);
            connection->generation = connectionGeneration_.fetch_add(1) + 1;
            if (startedNotify_) startedNotify_();
            StartReceive(connection);
            status_.store(Connected);
        } else {
            engine::Debug::LogError("TcpClient: connect failed: " + error + Tick());
            status_.store(ConnectFailed);
        }
    } catch (const std::exception&) {
        // The status stays connecting on purpose: the caller's time-out decides.
    }
}

void TcpClient::StartReceive(const ConnectionPtr& connection) {
    const int generation = connection->generation;
    connection->reading = true;
    connection->socket.async_read_some(
        asio::buffer(connection->receiveBuffer),
        [this, connection, generation](const asio::error_code& error, std::size_t count) {
            OnReceived(connection, generation, error, count);
        });
}

void TcpClient::OnReceived(const ConnectionPtr& connection, int generation, const std::error_code& error,
                           std::size_t count) {
    connection->reading = false;
    // Before the generation: the next connection may be up while this one drains.
    if (connection->inOrder.load()) {
        OnDrainReceived(connection, error);
        return;
    }
    if (generation != connectionGeneration_.load()) return;
    if (error == asio::error::operation_aborted) return;
    // The peer's orderly close is the zero-byte receive.
    const bool peerClosed = error == asio::error::eof;
    if (error && !peerClosed) {
        if (status_.load() == Connected && IsCurrent(connection)) {
            engine::Debug::LogError("TcpClient: socket error " + std::to_string(error.value()) + " (" +
                                    error.message() + ")" + Tick());
            CloseConnection(connection, false, 3);
        }
        return;
    }
    const int received = peerClosed ? 0 : static_cast<int>(count);
    receivedCount_.fetch_add(static_cast<std::uint32_t>(received));
    bool goOn = false;
    try {
        goOn = ParseReceiveData(connection, connection->receiveBuffer.data(), received);
    } catch (const std::exception& failure) {
        engine::Debug::LogError(std::string("TcpClient: received bytes failed: ") + failure.what());
        CloseConnection(connection, false, 5);
        return;
    }
    if (!goOn) return;
    std::lock_guard lock(stateLock_);
    if (connection_ == connection && status_.load() == Connected) StartReceive(connection);
}

bool TcpClient::ParseReceiveData(const ConnectionPtr& connection, const std::uint8_t* bytes, int count) {
    int closeReason = 0;
    {
        // Held over the check and the hand-over, so bytes of a connection
        // that Close has replaced never follow the close.
        std::lock_guard handOver(handOverLock_);
        if (!IsCurrent(connection)) return false;
        if (count == 0 || !connection->connected.load()) {
            closeReason = 7;
        } else if (onReceiveDataNotify_ && !onReceiveDataNotify_(bytes, count)) {
            closeReason = 8;
        }
    }
    if (closeReason == 0) return true;
    CloseConnection(connection, false, closeReason);
    return false;
}

void TcpClient::SendData(const std::uint8_t* bytes, int length) {
    ConnectionPtr connection;
    {
        std::lock_guard lock(stateLock_);
        connection = connection_;
    }
    // Frames wait while the connection is being made (IsSending); one that
    // still arrives then belongs to no connection yet and goes without
    // failing the attempt. After a failed attempt the socket that never
    // connected is closed loudly, so the send does not vanish unnoticed.
    if (status_.load() == Connecting) return;
    if (!connection || !connection->connected.load() || status_.load() != Connected) {
        CloseConnection(connection, false, 9);
        return;
    }
    if (bytes == nullptr || length <= 0) return;
    if (length > SendBufferSize) {
        engine::Debug::LogError("TcpClient: a frame of " + std::to_string(length) + " bytes exceeds the send buffer of " +
                                std::to_string(SendBufferSize) + " bytes and is dropped");
        return;
    }
    int idle = 0;
    if (!sending_.compare_exchange_strong(idle, 1)) return;
    try {
        std::memcpy(connection->sendBuffer.data(), bytes, static_cast<std::size_t>(length));
        sentCount_.fetch_add(static_cast<std::uint32_t>(length));
        const int generation = connection->generation;
        asio::post(io_->context, [this, connection, generation, length] {
            // A frame handed over before an orderly close still goes, ahead of the end of the stream.
            if (connection->finished || connection->writeShut) return;
            if (!IsCurrent(connection) && !connection->inOrder.load()) return;
            connection->writing = true;
            // The composed write: a short write can never tear a frame.
            asio::async_write(connection->socket,
                              asio::buffer(connection->sendBuffer.data(), static_cast<std::size_t>(length)),
                              [this, connection, generation](const asio::error_code& error, std::size_t) {
                                  OnSent(connection, generation, error);
                              });
        });
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("TcpClient: send failed: ") + error.what());
        CloseConnection(connection, false, 9);
    }
}

void TcpClient::OnSent(const ConnectionPtr& connection, int generation, const std::error_code& error) {
    connection->writing = false;
    if (connection->inOrder.load()) {
        OnDrainWritten(connection, error);
        return;
    }
    if (generation != connectionGeneration_.load()) return;
    if (error) {
        if (error == asio::error::operation_aborted) return;
        if (status_.load() == Connected && IsCurrent(connection)) {
            engine::Debug::LogError("TcpClient: socket error " + std::to_string(error.value()) + " (" +
                                    error.message() + ")" + Tick());
            CloseConnection(connection, false, 3);
        }
        return;
    }
    sending_.store(0);
    if (sendCompletedNotify_) sendCompletedNotify_();
}

void TcpClient::Close(bool quiet, int reason, CloseMode mode) {
    bool closed = false;
    {
        // A hand-over of received bytes under way ends first: once Close
        // returns, nothing of the closed connection reaches the receiver.
        std::lock_guard handOver(handOverLock_);
        std::lock_guard lock(stateLock_);
        closed = CloseCurrentLocked(quiet, mode);
    }
    if (closed) LogClosed(quiet, reason);
}

void TcpClient::CloseConnection(const ConnectionPtr& connection, bool quiet, int reason) {
    bool closed = false;
    {
        std::lock_guard handOver(handOverLock_);
        std::lock_guard lock(stateLock_);
        // Decided before the lock: the main thread may have closed this
        // connection and connected again meanwhile, and the next one is not
        // this close's to end.
        if (connection_ != connection) return;
        closed = CloseCurrentLocked(quiet);
    }
    if (closed) LogClosed(quiet, reason);
}

bool TcpClient::CloseCurrentLocked(bool quiet, CloseMode mode) {
    if (!connection_) return false;
    ConnectionPtr connection = std::move(connection_);
    connection_.reset();
    if (status_.load() == Idle) {
        ReleaseSocket(connection, false);
        return false;
    }
    status_.store(quiet ? Idle : ClosedPending);
    resultNotified_.store(false);
    sending_.store(0);
    const bool wasConnected = connection->connected.exchange(false);
    if (wasConnected && mode == CloseMode::InOrder) {
        connection->inOrder.store(true);
        draining_.fetch_add(1);
        asio::post(io_->context, [this, connection] { BeginDrain(connection); });
    } else {
        ReleaseSocket(connection, wasConnected);
    }
    return true;
}

void TcpClient::LogClosed(bool quiet, int reason) {
    // Outside the lock: a log listener may ask this client about its state.
    engine::Debug::Log("TcpClient: closed, reason " + std::to_string(reason) + (quiet ? " (quiet)" : "") + Tick());
}

void TcpClient::ReleaseSocket(const ConnectionPtr& connection, bool shutdown) {
    // The socket is only ever touched on the I/O thread.
    asio::post(io_->context, [connection, shutdown] {
        asio::error_code error;
        connection->resolver.cancel();
        if (shutdown) {
            connection->socket.shutdown(asio::ip::tcp::socket::shutdown_both, error);
            if (error && error != asio::error::not_connected) {
                engine::Debug::LogWarning("TcpClient: shutdown: " + error.message());
            }
        }
        connection->socket.close(error);
        if (error) engine::Debug::LogWarning("TcpClient: close: " + error.message());
    });
}

void TcpClient::BeginDrain(const ConnectionPtr& connection) {
    // The peer may have ended its stream before the drain was posted.
    if (connection->finished) return;
    connection->draining = true;
    drains_.push_back(connection);
    // A write still in flight (the sender's wait ran out) shuts it once through.
    if (!connection->writing) ShutWriteSide(connection);
    if (connection->finished) return;
    connection->drainTimer.expires_after(DrainBound);
    connection->drainTimer.async_wait([this, connection](const asio::error_code& error) {
        if (error || connection->finished) return;
        engine::Debug::Log("TcpClient: the peer did not end its stream within " + std::to_string(DrainBound.count()) +
                           " ms of an orderly close; closed" + Tick());
        FinishDrain(connection);
    });
    // The receive loop stops at a close: read on, or the next byte resets the link.
    if (!connection->reading) StartReceive(connection);
}

void TcpClient::OnDrainReceived(const ConnectionPtr& connection, const std::error_code& error) {
    if (connection->finished) return;
    if (!error) {
        // Dropped: an ended connection hands nothing on.
        StartReceive(connection);
        return;
    }
    // The peer's end of the stream, or a failure: nothing more to wait for,
    // but a write still in flight goes first.
    connection->peerEnded = true;
    if (!connection->writing) FinishDrain(connection);
}

void TcpClient::OnDrainWritten(const ConnectionPtr& connection, const std::error_code& error) {
    if (connection->finished) return;
    if (error || connection->peerEnded) {
        FinishDrain(connection);
        return;
    }
    // Before the drain began, the drain shuts the side itself.
    if (connection->draining && !connection->writeShut) ShutWriteSide(connection);
}

void TcpClient::ShutWriteSide(const ConnectionPtr& connection) {
    connection->writeShut = true;
    asio::error_code error;
    connection->socket.shutdown(asio::ip::tcp::socket::shutdown_send, error);
    if (!error) return;
    if (error != asio::error::not_connected) engine::Debug::LogWarning("TcpClient: shutdown: " + error.message());
    FinishDrain(connection);
}

void TcpClient::FinishDrain(const ConnectionPtr& connection) {
    if (connection->finished) return;
    connection->finished = true;
    asio::error_code error;
    connection->drainTimer.cancel();
    connection->socket.close(error);
    if (error) engine::Debug::LogWarning("TcpClient: close: " + error.message());
    const auto found = std::find(drains_.begin(), drains_.end(), connection);
    if (found != drains_.end()) drains_.erase(found);
    draining_.fetch_sub(1);
}

void TcpClient::DoFrameUpdate() { CheckConnectionState(); }

void TcpClient::CheckConnectionState() {
    bool notifyResult = false;
    bool connected = false;
    bool notifyClosed = false;
    {
        std::lock_guard lock(stateLock_);
        const int status = status_.load();
        if (connection_) {
            if (!resultNotified_.load() && (status == Connected || status == ConnectFailed)) {
                resultNotified_.store(true);
                notifyResult = true;
                connected = status == Connected;
            }
        } else if (status != Idle) {
            // Reset before the callback runs: a failing callback is told once,
            // and one that connects again keeps its new status.
            status_.store(Idle);
            notifyClosed = true;
        }
    }
    if (notifyResult && connectedNotify_) connectedNotify_(connected);
    if (notifyClosed && closedNotify_) {
        try {
            closedNotify_();
        } catch (const std::exception& error) {
            engine::Debug::LogException(error);
        }
    }
}

}  // namespace zt
