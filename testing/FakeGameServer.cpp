#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include "testing/FakeGameServer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>
#include <map>
#include <system_error>

#include <asio.hpp>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace zt::testing {

namespace {

void PutLe32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

std::int32_t GetLe32(const std::uint8_t* at) {
    return static_cast<std::int32_t>(std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
                                     std::uint32_t{at[3]} << 24);
}

// A ping record of the marker key, as the client encodes it: field 1, a varint.
const std::string& MarkerPingBody() {
    static const std::string body = [] {
        std::string out(1, '\x08');
        auto bits = static_cast<std::uint32_t>(FakeGameServer::MarkerPingKey);
        for (; bits >= 0x80; bits >>= 7) out.push_back(static_cast<char>((bits & 0x7F) | 0x80));
        out.push_back(static_cast<char>(bits));
        return out;
    }();
    return body;
}

}  // namespace

struct FakeGameServer::Session : std::enable_shared_from_this<Session> {
    Session(FakeGameServer& owner, asio::ip::tcp::socket socketIn, int numberIn)
        : server(owner), socket(std::move(socketIn)), number(numberIn) {}

    void Start() { Read(); }

    void Read() {
        auto self = shared_from_this();
        socket.async_read_some(asio::buffer(chunk), [self](const asio::error_code& error, std::size_t count) {
            // A read that completed before its session was dropped (by a
            // close or the stop) is not handled: nothing it asks is answered.
            if (!self->open) return;
            if (error) {
                // As a server does: the client's end of the stream ends this side too.
                self->Drop();
                return;
            }
            self->pending.insert(self->pending.end(), self->chunk.begin(), self->chunk.begin() + count);
            self->server.OnBytes(count);
            if (!self->CutFrames()) return;
            self->Read();
        });
    }

    // False when the connection was dropped for a malformed header.
    bool CutFrames() {
        std::size_t at = 0;
        while (pending.size() - at >= static_cast<std::size_t>(ClientHeaderSize)) {
            const std::uint8_t* header = pending.data() + at;
            const std::int32_t total = GetLe32(header);
            if (total < ClientHeaderSize || total > MaxClientFrame) {
                server.OnMalformed();
                Drop();
                return false;
            }
            if (pending.size() - at < static_cast<std::size_t>(total)) break;
            ReceivedFrame frame;
            frame.connection = number;
            frame.id = GetLe32(header + 4);
            frame.flag = header[8];
            frame.sequence = static_cast<std::uint16_t>(header[9] | header[10] << 8);
            frame.body.assign(reinterpret_cast<const char*>(header + ClientHeaderSize),
                              static_cast<std::size_t>(total - ClientHeaderSize));
            at += static_cast<std::size_t>(total);
            server.OnFrame(*this, std::move(frame));
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }

    // I/O thread. Whole writes keep the order of everything sent; a peer
    // that takes nothing more keeps it waiting only until the stop begins.
    void Write(std::string_view bytes) {
        if (!open) return;
        const int fd = socket.native_handle();
        while (!bytes.empty()) {
            const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(sent));
            } else if (sent < 0 && errno == EINTR) {
                continue;
            } else if (!(sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && server.AwaitWritable(fd))) {
                Drop();
                return;
            }
        }
    }

    void Drop() {
        if (!open) return;
        asio::error_code ignored;
        socket.close(ignored);
        Closed();
    }

    void Closed() {
        if (!open) return;
        open = false;
        server.OnClosed();
    }

    FakeGameServer& server;
    asio::ip::tcp::socket socket;
    int number;
    bool open = true;
    std::array<std::uint8_t, 4096> chunk{};
    std::vector<std::uint8_t> pending;
};

struct FakeGameServer::Impl {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    asio::ip::tcp::acceptor acceptor{context};
    // The pause before an accept that failed is tried again.
    asio::steady_timer retryTimer{context};
    std::thread thread;
    // Readable once a stop has begun: a write waiting on its peer gives up.
    int stopWake = -1;

    // I/O thread only. In the order of accepts: Latest() and the connection
    // numbers rely on it.
    std::vector<std::shared_ptr<Session>> sessions;
    bool prunePosted = false;
    // The pause of the accept retry now pending or next; zero while accepts succeed.
    std::chrono::milliseconds retryPause{0};
    // Set by the stop's handler: what is accepted after it is refused, even
    // an accept that completed just before that handler ran.
    bool stopped = false;

    // Shared with the callers' threads.
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    std::vector<ReceivedFrame> received;
    std::size_t receivedBytes = 0;
    int accepted = 0;
    int open = 0;
    // The listening socket's descriptor while it is open (-1 after), for the
    // kernel's count of links that wait to be accepted.
    int listening = -1;
    int malformed = 0;
    int failedAccepts = 0;
    // sessions.size(), for the callers' threads.
    int held = 0;
    std::chrono::milliseconds firstRetryPause{4};
    std::chrono::milliseconds retryPauseCap{1000};
    bool recordFrames = true;
    bool answerPings = true;
    bool silent = false;
    // Shared, so a responder runs outside the lock while it may be replaced.
    std::map<std::int32_t, std::shared_ptr<const Responder>> responders;

    ~Impl() {
        if (stopWake >= 0) ::close(stopWake);
    }

    // I/O thread. A pending retry goes too: its timer would keep the stop
    // waiting for the pause to end.
    void CloseAcceptor() {
        retryTimer.cancel();
        std::lock_guard guard(lock);
        listening = -1;
        asio::error_code ignored;
        acceptor.close(ignored);
    }

    void SetHeld() {
        std::lock_guard guard(lock);
        held = static_cast<int>(sessions.size());
    }

    std::shared_ptr<Session> Latest() const {
        for (auto it = sessions.rbegin(); it != sessions.rend(); ++it)
            if ((*it)->open) return *it;
        return nullptr;
    }
};

FakeGameServer::FakeGameServer() : impl_(std::make_unique<Impl>()) {
    impl_->stopWake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (impl_->stopWake < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    port_ = impl_->acceptor.local_endpoint().port();
    impl_->listening = impl_->acceptor.native_handle();

    auto accept = std::make_shared<std::function<void()>>();
    *accept = [this, weak = std::weak_ptr<std::function<void()>>(accept)] {
        impl_->acceptor.async_accept([this, weak](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error) {
                if (auto next = weak.lock()) RetryAccept(error, *next);
                return;
            }
            impl_->retryPause = std::chrono::milliseconds(0);
            asio::error_code ignored;
            if (impl_->stopped) {
                // Accepted as the stop began: closed, not served nor counted.
                socket.close(ignored);
                return;
            }
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            int number = 0;
            {
                std::lock_guard guard(impl_->lock);
                number = ++impl_->accepted;
                ++impl_->open;
            }
            auto session = std::make_shared<Session>(*this, std::move(socket), number);
            impl_->sessions.push_back(session);
            impl_->SetHeld();
            session->Start();
            Notify();
            if (auto next = weak.lock()) (*next)();
        });
    };
    impl_->thread = std::thread([this, accept] {
        (*accept)();
        impl_->context.run();
    });
}

FakeGameServer::~FakeGameServer() { Stop(); }

void FakeGameServer::Stop() {
    if (!impl_->thread.joinable()) return;
    // Frames posted before the stop are still written, as far as their peers
    // take them; a write its peer has stopped taking gives up from now on.
    const std::uint64_t one = 1;
    (void)!::write(impl_->stopWake, &one, sizeof one);
    asio::post(impl_->context, [this] {
        impl_->stopped = true;
        impl_->CloseAcceptor();
        for (auto& session : impl_->sessions) session->Drop();
        impl_->sessions.clear();
        impl_->SetHeld();
    });
    impl_->work.reset();
    impl_->thread.join();
}

bool FakeGameServer::AwaitWritable(int fd) const {
    pollfd fds[2] = {{fd, POLLOUT, 0}, {impl_->stopWake, POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || (fds[1].revents & POLLIN)) return false;
        if (fds[0].revents) return true;
    }
}

void FakeGameServer::Notify() const {
    std::lock_guard guard(impl_->lock);
    impl_->changed.notify_all();
}

void FakeGameServer::SetAnswerPings(bool answer) {
    std::lock_guard guard(impl_->lock);
    impl_->answerPings = answer;
}

void FakeGameServer::AnswerRequest(std::int32_t requestId, std::int32_t responseId, std::string responseBody) {
    AnswerRequest(requestId, [responseId, body = std::move(responseBody)](const ReceivedFrame&) {
        return std::vector<OutFrame>{{responseId, body}};
    });
}

void FakeGameServer::AnswerRequest(std::int32_t requestId, Responder responder) {
    auto shared = std::make_shared<const Responder>(std::move(responder));
    std::lock_guard guard(impl_->lock);
    impl_->responders[requestId] = std::move(shared);
}

void FakeGameServer::SetRecordFrames(bool record) {
    std::lock_guard guard(impl_->lock);
    impl_->recordFrames = record;
}

void FakeGameServer::SetSilent(bool silent) {
    std::lock_guard guard(impl_->lock);
    impl_->silent = silent;
}

void FakeGameServer::OnBytes(std::size_t count) {
    std::lock_guard guard(impl_->lock);
    impl_->receivedBytes += count;
}

void FakeGameServer::OnMalformed() {
    std::lock_guard guard(impl_->lock);
    ++impl_->malformed;
    impl_->changed.notify_all();
}

void FakeGameServer::OnClosed() {
    {
        std::lock_guard guard(impl_->lock);
        --impl_->open;
        impl_->changed.notify_all();
    }
    // Released by a handler of its own: the caller may be walking `sessions`.
    if (impl_->prunePosted) return;
    impl_->prunePosted = true;
    asio::post(impl_->context, [this] { PruneSessions(); });
}

void FakeGameServer::PruneSessions() {
    impl_->prunePosted = false;
    std::erase_if(impl_->sessions, [](const std::shared_ptr<Session>& session) { return !session->open; });
    impl_->SetHeld();
    Notify();
}

void FakeGameServer::RetryAccept(const std::error_code& error, const std::function<void()>& accept) {
    // Closed by the stop or StopListening: nothing to retry.
    if (error == asio::error::operation_aborted || !impl_->acceptor.is_open() || impl_->stopped) return;
    std::chrono::milliseconds first, cap;
    {
        std::lock_guard guard(impl_->lock);
        ++impl_->failedAccepts;
        first = impl_->firstRetryPause;
        cap = impl_->retryPauseCap;
        impl_->changed.notify_all();
    }
    // Once per burst of failures: out of descriptors, every retry fails alike.
    if (impl_->retryPause.count() == 0)
        std::clog << ("FakeGameServer: accept failed: " + error.message() + "; retrying\n");
    impl_->retryPause = impl_->retryPause.count() == 0 ? first : std::min(impl_->retryPause * 2, cap);
    impl_->retryTimer.expires_after(impl_->retryPause);
    impl_->retryTimer.async_wait([this, &accept](const asio::error_code& waited) {
        if (waited || impl_->stopped || !impl_->acceptor.is_open()) return;
        accept();
    });
}

void FakeGameServer::OnFrame(Session& session, ReceivedFrame frame) {
    std::shared_ptr<const Responder> responder;
    bool answerPing = false;
    {
        std::lock_guard guard(impl_->lock);
        if (!impl_->silent) {
            auto scripted = impl_->responders.find(frame.id);
            if (scripted != impl_->responders.end())
                responder = scripted->second;
            else
                answerPing = frame.id == PingRequestId && impl_->answerPings && frame.body != MarkerPingBody();
        }
    }
    // Outside the lock: a responder takes its script's own lock, whose holder
    // may be calling this server at the same time.
    std::vector<OutFrame> answers;
    if (responder) {
        answers = (*responder)(frame);
    } else if (answerPing) {
        // The answer has the request's shape: the body goes back as it came.
        answers.push_back({PingResponseId, frame.body});
    }
    {
        // Recorded once its responder has returned: a test that waits for
        // the frame reads what the responder changed.
        std::lock_guard guard(impl_->lock);
        if (impl_->recordFrames) impl_->received.push_back(std::move(frame));
        impl_->changed.notify_all();
    }
    for (const OutFrame& answer : answers) {
        const std::string bytes = ServerFrame(answer.id, answer.body);
        if (answer.to == ToRequester) {
            session.Write(bytes);
            continue;
        }
        for (auto& other : impl_->sessions) {
            if (!other->open) continue;
            const bool self = other.get() == &session;
            if (answer.to == ToEveryone || (answer.to == ToOthers && !self) || answer.to == other->number)
                other->Write(bytes);
        }
    }
}

bool FakeGameServer::SendTo(int connection, std::int32_t id, std::string_view body) {
    if (OpenCount() == 0) return false;
    asio::post(impl_->context, [this, connection, data = ServerFrame(id, body)] {
        for (auto& session : impl_->sessions)
            if (session->open && (connection == ToEveryone || session->number == connection)) session->Write(data);
    });
    return true;
}

bool FakeGameServer::SendToAll(std::int32_t id, std::string_view body) { return SendTo(ToEveryone, id, body); }

bool FakeGameServer::Send(std::int32_t id, std::string_view body) { return SendRaw(ServerFrame(id, body)); }

bool FakeGameServer::SendMany(const std::vector<OutFrame>& frames) {
    std::string bytes;
    for (const OutFrame& frame : frames) bytes += ServerFrame(frame.id, frame.body);
    return SendRaw(bytes);
}

bool FakeGameServer::SendRaw(std::string_view bytes) {
    if (OpenCount() == 0) return false;
    asio::post(impl_->context, [this, data = std::string(bytes)] {
        if (auto session = impl_->Latest()) session->Write(data);
    });
    return true;
}

bool FakeGameServer::SendSplit(std::int32_t id, std::string_view body, std::vector<std::size_t> offsets,
                               std::chrono::milliseconds pause) {
    if (OpenCount() == 0) return false;
    std::string frame = ServerFrame(id, body);
    std::sort(offsets.begin(), offsets.end());
    asio::post(impl_->context, [this, frame = std::move(frame), offsets = std::move(offsets), pause] {
        auto session = impl_->Latest();
        if (!session) return;
        std::size_t from = 0;
        for (std::size_t offset : offsets) {
            if (offset <= from || offset >= frame.size()) continue;
            session->Write(std::string_view(frame).substr(from, offset - from));
            from = offset;
            // The server's own thread pauses so the pieces arrive apart.
            std::this_thread::sleep_for(pause);
        }
        session->Write(std::string_view(frame).substr(from));
    });
    return true;
}

void FakeGameServer::CloseGracefully() {
    asio::post(impl_->context, [this] {
        for (auto& session : impl_->sessions) {
            if (!session->open) continue;
            asio::error_code ignored;
            session->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            session->Drop();
        }
    });
}

void FakeGameServer::CloseAbruptly() {
    asio::post(impl_->context, [this] {
        for (auto& session : impl_->sessions) {
            if (!session->open) continue;
            asio::error_code ignored;
            // Linger 0: the close sends a reset instead of the end of the stream.
            session->socket.set_option(asio::socket_base::linger(true, 0), ignored);
            session->Drop();
        }
    });
}

void FakeGameServer::StopListening() {
    std::mutex done;
    std::condition_variable signal;
    bool closed = false;
    asio::post(impl_->context, [&] {
        impl_->CloseAcceptor();
        std::lock_guard guard(done);
        closed = true;
        signal.notify_all();
    });
    // Returns only once no connect can be accepted any more.
    std::unique_lock wait(done);
    signal.wait(wait, [&] { return closed; });
}

std::vector<FakeGameServer::ReceivedFrame> FakeGameServer::Received() const {
    std::lock_guard guard(impl_->lock);
    return impl_->received;
}

std::vector<FakeGameServer::ReceivedFrame> FakeGameServer::ReceivedWithId(std::int32_t id) const {
    std::lock_guard guard(impl_->lock);
    std::vector<ReceivedFrame> found;
    for (const auto& frame : impl_->received)
        if (frame.id == id) found.push_back(frame);
    return found;
}

std::size_t FakeGameServer::ReceivedCount() const {
    std::lock_guard guard(impl_->lock);
    return impl_->received.size();
}

std::size_t FakeGameServer::ReceivedBytes() const {
    std::lock_guard guard(impl_->lock);
    return impl_->receivedBytes;
}

int FakeGameServer::AcceptedCount() const {
    std::lock_guard guard(impl_->lock);
    return impl_->accepted;
}

int FakeGameServer::OpenCount() const {
    std::lock_guard guard(impl_->lock);
    return impl_->open;
}

int FakeGameServer::WaitingToBeAccepted() const {
    std::lock_guard guard(impl_->lock);
    if (impl_->listening < 0) return 0;
    // For a listening socket the kernel reports its accept queue's length here.
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(impl_->listening, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return 0;
    return static_cast<int>(info.tcpi_unacked);
}

int FakeGameServer::OpenOrWaitingCount() const {
    // The queue first: a link leaves it before the server counts it open, so
    // read the other way round it could be in neither.
    const int waiting = WaitingToBeAccepted();
    return waiting + OpenCount();
}

int FakeGameServer::MalformedCount() const {
    std::lock_guard guard(impl_->lock);
    return impl_->malformed;
}

int FakeGameServer::FailedAcceptCount() const {
    std::lock_guard guard(impl_->lock);
    return impl_->failedAccepts;
}

void FakeGameServer::SetAcceptBackOff(std::chrono::milliseconds first, std::chrono::milliseconds cap) {
    std::lock_guard guard(impl_->lock);
    impl_->firstRetryPause = first;
    impl_->retryPauseCap = std::max(first, cap);
}

int FakeGameServer::HeldSessionCount() const {
    std::lock_guard guard(impl_->lock);
    return impl_->held;
}

bool FakeGameServer::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (done()) return true;
        std::unique_lock guard(impl_->lock);
        // Short waits: `done` may look at things the server does not signal.
        if (impl_->changed.wait_until(guard, std::min(deadline, std::chrono::steady_clock::now() +
                                                                    std::chrono::milliseconds(10))) ==
                std::cv_status::timeout &&
            std::chrono::steady_clock::now() >= deadline) {
            guard.unlock();
            return done();
        }
    }
}

std::string FakeGameServer::ServerFrame(std::int32_t id, std::string_view body) {
    std::string frame = ServerHeader(static_cast<std::int32_t>(ServerHeaderSize + body.size()), id);
    frame.append(body);
    return frame;
}

std::string FakeGameServer::ServerHeader(std::int32_t totalLength, std::int32_t id) {
    std::string header;
    PutLe32(header, totalLength);
    PutLe32(header, id);
    return header;
}

std::string FakeGameServer::ClientFrame(std::int32_t id, std::uint16_t sequence, std::string_view body,
                                        std::uint8_t flag) {
    std::string frame;
    PutLe32(frame, static_cast<std::int32_t>(ClientHeaderSize + body.size()));
    PutLe32(frame, id);
    frame.push_back(static_cast<char>(flag));
    frame.push_back(static_cast<char>(sequence & 0xFF));
    frame.push_back(static_cast<char>(sequence >> 8));
    frame.append(body);
    return frame;
}

}  // namespace zt::testing
