/*
 * Scripts an HTTP server for tests out of plain sockets and threads. The accept loop gives each
 * accepted link its own thread, which reads one request, picks its answer, writes it and closes
 * the link. The answer comes from a route, a handler or a file tree; holds, delays, cuts, stalls
 * and pacing then shape when and how much of it leaves. Test threads change these tables while
 * links are being served, so both sides meet under mutex_. Blocking waits watch either a wake pipe
 * or a condition variable, so that Stop can end them and then join the threads.
 */
#include "testing/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>
#include <stdexcept>

namespace zt::testing {

namespace {

// A status outside this list still goes out with its number: Status(path, 302) gives "HTTP/1.1 302
// Status". Add a case only where the phrase matters to a test.
const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 206: return "Partial Content";
        case 416: return "Range Not Satisfiable";
        case 404: return "Not Found";
        case 413: return "Content Too Large";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// The entry of `path`, or else of the longest key ending in '/' that it lies below.
template <typename Map>
auto EntryFor(Map& entries, const std::string& path) {
    // An exact key wins over any prefix. With keys "/a/" and "/a/b/", the path "/a/b/c" matches
    // both and takes "/a/b/", the longer one; a key "/a" matches "/a" alone, since only keys
    // ending in '/' cover what lies below them.
    auto it = entries.find(path);
    if (it != entries.end()) return it;
    // `it` is still end() here, so the first fitting key is taken whatever its length, and later
    // ones must be longer to replace it.
    for (auto e = entries.begin(); e != entries.end(); ++e)
        if (!e->first.empty() && e->first.back() == '/' && path.starts_with(e->first) &&
            (it == entries.end() || e->first.size() > it->first.size()))
            it = e;
    return it;
}

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// The head of every answer: one request per connection.
std::string ResponseHead(int status, size_t length, const std::string& contentRange = {}, const HeaderList& extra = {}) {
    // The length is the caller's figure, not measured from what is sent: a cut or stalled body
    // relies on announcing more than it delivers. Extra headers are appended without looking for
    // duplicates, so a handler that gives its own Content-Type sends two.
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
                       "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(length) + "\r\n" +
                       (contentRange.empty() ? "" : "Content-Range: " + contentRange + "\r\n");
    for (const auto& [name, value] : extra) head += name + ": " + value + "\r\n";
    return head + "Connection: close\r\n\r\n";
}

// A file's modification time as an HTTP date, as Last-Modified gives it; empty when unknown.
std::string LastModifiedOf(const std::string& path) {
    // The text has whole seconds only, so two writes of a file within one second give the same
    // date; the ETag is what tells them apart.
    struct stat status {};
    tm time{};
    char text[64];
    if (::stat(path.c_str(), &status) != 0 || !::gmtime_r(&status.st_mtime, &time) ||
        std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &time) == 0)
        return {};
    return text;
}

// What is read and dropped after a request refused unread, before the close.
constexpr size_t kDrainBytes = size_t{64} << 10;
// Time and amount both bound the drain, and whichever runs out first ends it, so a client that
// keeps sending cannot keep the thread.
constexpr std::chrono::seconds kDrainTime{1};

// "bytes=N-", the only form the client sends; any other range is none.
bool IsOpenRange(const std::string& range) {
    // The shortest valid form is "bytes=0-", 8 characters; testing the size first also keeps
    // back() off an empty string. The loop checks what lies between "bytes=" and the last '-', so
    // "bytes=1-2-" fails on its inner dash and "bytes=5-9" on its last character.
    if (range.size() < 8 || !range.starts_with("bytes=") || range.back() != '-') return false;
    for (size_t i = 6; i + 1 < range.size(); ++i)
        if (range[i] < '0' || range[i] > '9') return false;
    return true;
}

}  // namespace

// The accept thread is started last because it uses the wake pipe and the listening socket from
// its first step. Clients can connect as soon as listen() succeeds: the kernel queues their links
// until the loop takes them.
LoopbackHttpServer::LoopbackHttpServer() {
    if (::pipe2(wakeFds_, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, so servers of parallel tests do not collide;
    // getsockname below reads the choice back.
    address.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, 64) != 0)
        throw std::runtime_error("bind/listen failed");
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

std::string LoopbackHttpServer::Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

// Replaces the whole route and waits for nobody: a request that already copied the old route still
// answers with it, and may still enter its handler. Remove is the call that waits.
void LoopbackHttpServer::SetRoute(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

void LoopbackHttpServer::Answer(const std::string& path, std::string body) { SetRoute(path, {200, std::move(body)}); }
void LoopbackHttpServer::Fail(const std::string& path, std::string body) { SetRoute(path, {500, std::move(body)}); }
void LoopbackHttpServer::Slow(const std::string& path, double delaySeconds, std::string body) {
    SetRoute(path, {200, std::move(body), delaySeconds});
}
// The 200 is a placeholder, as a silent route sends no status line.
void LoopbackHttpServer::Silent(const std::string& path) { SetRoute(path, {200, {}, 0.0, true}); }
// The calls live behind a shared_ptr because Respond works on a copy of the route: the copies must
// count into the same `inside` and see the same `removed`.
void LoopbackHttpServer::Handle(const std::string& path, Handler handler) {
    Route route;
    route.handler = std::make_shared<HandlerCalls>();
    route.handler->handler = std::move(handler);
    SetRoute(path, std::move(route));
}

// Erasing the route stops new requests from finding it, and `removed` turns back those that copied
// it earlier but have not entered. Only calls counted in `inside` are left to wait for. Without a
// route, or with one that has no handler, it returns at once.
void LoopbackHttpServer::Remove(const std::string& path) {
    std::unique_lock lock(mutex_);
    auto it = routes_.find(path);
    if (it == routes_.end()) return;
    // Moved out before the erase, so the counters outlive the route while this call waits on them.
    std::shared_ptr<HandlerCalls> calls = std::move(it->second.handler);
    routes_.erase(it);
    if (!calls) return;
    calls->removed = true;
    ++removalsWaiting_;
    // The wait gives up mutex_, which the leaving handler needs in order to lower `inside`. The
    // flag and the waiting count were set under the same lock, so a test that sees
    // RemovalsWaiting() above 0 knows the route is already gone.
    handlerLeft_.wait(lock, [&] { return calls->inside == 0; });
    --removalsWaiting_;
}

void LoopbackHttpServer::Status(const std::string& path, int status) { SetRoute(path, {status, {}}); }

// Built on a handler because only a Reply can ask for a reset; a Route has no such field.
void LoopbackHttpServer::Reset(const std::string& path) {
    Handle(path, [](const Request&) {
        Reply reply;
        reply.reset = true;
        return reply;
    });
}

void LoopbackHttpServer::ServeFiles(const std::string& root) {
    std::lock_guard lock(mutex_);
    filesRoot_ = root;
}

// A request reads its guard when it starts to wait, so changing the guard later affects only
// requests that arrive afterwards.
void LoopbackHttpServer::Hold(const std::string& path, double guardSeconds) {
    std::lock_guard lock(mutex_);
    held_[path] = guardSeconds;
}

// Only the exact key is erased. If "/a/" and "/a/b" are both held, a request for "/a/b" stays held
// until both are released, because waiters look up the table afresh each time they wake.
void LoopbackHttpServer::Release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        held_.erase(path);
    }
    // Holds and delays share this signal, so all waiters are woken and each checks its own
    // condition again.
    stopSignal_.notify_all();
}

void LoopbackHttpServer::CutShort(const std::string& path, size_t bytes) {
    std::lock_guard lock(mutex_);
    cutShort_[path] = bytes;
}

// 0 bytes is a real setting, unlike in Pace: the head is sent and the link then stalls before the
// first body byte.
void LoopbackHttpServer::StallAfter(const std::string& path, size_t bytes, double guardSeconds) {
    std::lock_guard lock(mutex_);
    if (bytes == std::string::npos)
        stalls_.erase(path);
    else
        stalls_[path] = {bytes, guardSeconds};
}

void LoopbackHttpServer::Pace(const std::string& path, size_t bytesPerPiece, double secondsBetweenPieces) {
    std::lock_guard lock(mutex_);
    if (bytesPerPiece == 0)
        paces_.erase(path);
    else
        paces_[path] = {bytesPerPiece, secondsBetweenPieces};
}

size_t LoopbackHttpServer::StallsLeftByClient() const {
    std::lock_guard lock(mutex_);
    return stallsLeftByClient_;
}

int LoopbackHttpServer::MaxInFlight() const {
    std::lock_guard lock(mutex_);
    return maxInFlight_;
}

int LoopbackHttpServer::RemovalsWaiting() const {
    std::lock_guard lock(mutex_);
    return removalsWaiting_;
}

// The caller must hold mutex_, since filesRoot_ is read here; taking the lock inside would
// deadlock, as the mutex is not recursive.
LoopbackHttpServer::Reply LoopbackHttpServer::FileReply(const Request& request) const {
    Reply reply{404, "not found"};
    // Two dots anywhere in the path give a 404, even inside a name such as "a..b". A NUL is turned
    // away because the system calls would end the file name there. The path is used as sent, so a
    // "%20" is looked up literally.
    if (filesRoot_.empty() || request.path.find("..") != std::string::npos || request.path.find('\0') != std::string::npos)
        return reply;
    const std::string path = filesRoot_ + request.path;
    std::error_code error;
    // The error_code overload reports a missing name as false rather than throwing; a directory
    // ends here as a 404 too.
    if (!std::filesystem::is_regular_file(path, error)) return reply;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    reply.status = 200;
    reply.body = bytes.str();
    const std::string etag = ETagOf(reply.body);
    const std::string lastModified = LastModifiedOf(path);
    // Set before the range is looked at, so that the 200, the 206 and the 416 all carry the same
    // validators.
    reply.headers = {{"ETag", etag}};
    if (!lastModified.empty()) reply.headers.emplace_back("Last-Modified", lastModified);
    // A range of another version of the file is no range: the whole file is
    // answered, as a server does for an If-Range that does not match.
    const std::string ifRange = request.Header("If-Range");
    // Both validators are compared as text. The ETag's quotes are part of it, and a date must be
    // spelled exactly as Last-Modified was sent.
    const bool sameFile = ifRange.empty() || ifRange == etag || (!lastModified.empty() && ifRange == lastModified);
    // Any other range is ignored and the whole file answered, as HTTP
    // allows; so is every range of an empty file, which has no byte to start at.
    const std::string range = request.Header("Range");
    if (sameFile && IsOpenRange(range) && !reply.body.empty()) {
        size_t from = 0;
        // Parses between "bytes=" and the closing '-'. IsOpenRange has left only digits there, so
        // the one possible error is a number too large for size_t, which is treated like a start
        // past the end.
        const auto parsed = std::from_chars(range.data() + 6, range.data() + range.size() - 1, from);
        if (parsed.ec != std::errc() || from >= reply.body.size()) {
            // No byte at or past the end: refused, with the whole length.
            Reply refused{416, {}};
            refused.headers = reply.headers;
            refused.contentRange = "bytes */" + std::to_string(reply.body.size());
            return refused;
        }
        reply.status = 206;
        reply.contentRange = "bytes " + std::to_string(from) + "-" + std::to_string(reply.body.size() - 1) + "/" +
                             std::to_string(reply.body.size());
        reply.body = reply.body.substr(from);
    }
    return reply;
}

std::string LoopbackHttpServer::ETagOf(const std::string& bytes) {
    // FNV-1a, 64 bits.
    uint64_t hash = 14695981039346656037ull;
    // Unsigned arithmetic wraps modulo 2^64, as the hash requires. Reading through unsigned char
    // keeps bytes above 0x7F from being sign-extended into the upper bits.
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    char text[40];
    std::snprintf(text, sizeof text, "\"%016llx-%zx\"", static_cast<unsigned long long>(hash), bytes.size());
    return text;
}

std::string LoopbackHttpServer::Request::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

// Names are compared after decoding, and a name without '=' yields the same empty string as a
// missing one. For "x=1&y=a%20b" and "y", the first pair "x=1" does not match, start moves to 4,
// and "a%20b" is returned as "a b".
std::string LoopbackHttpServer::Request::Param(const std::string& name) const {
    size_t start = 0;
    // start may equal the size, after a trailing '&' or in an empty query; substr accepts that and
    // gives an empty pair. The step past the last pair makes start size + 1, which ends the loop.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (Unescape(pair.substr(0, equals)) == name)
            return equals == std::string::npos ? std::string() : Unescape(pair.substr(equals + 1));
        start = end + 1;
    }
    return {};
}

std::string LoopbackHttpServer::Unescape(const std::string& text) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so "%41%4" becomes "A%4". The output is not
        // scanned again: "%2541" becomes "%41", not "A".
        if (text[i] == '%' && i + 2 < text.size() && digit(text[i + 1]) >= 0 && digit(text[i + 2]) >= 0) {
            out += static_cast<char>(digit(text[i + 1]) * 16 + digit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Returns a copy, as connection threads may append to the list while the caller reads.
std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}
size_t LoopbackHttpServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requestCount_;
}
size_t LoopbackHttpServer::RequestBytesRead() const {
    std::lock_guard lock(mutex_);
    return requestBytesRead_;
}
// Switching off does not clear the requests already kept.
void LoopbackHttpServer::SetRecordRequests(bool record) {
    std::lock_guard lock(mutex_);
    recordRequests_ = record;
}
size_t LoopbackHttpServer::ConnectionCount() const {
    std::lock_guard lock(mutex_);
    return connections_;
}
size_t LoopbackHttpServer::ClosedCount() const {
    std::lock_guard lock(mutex_);
    return closed_;
}
size_t LoopbackHttpServer::FailedAcceptCount() const {
    std::lock_guard lock(mutex_);
    return failedAccepts_;
}
void LoopbackHttpServer::SetAcceptBackOff(std::chrono::milliseconds first, std::chrono::milliseconds cap) {
    std::lock_guard lock(mutex_);
    firstRetryPause_ = first;
    // A cap below the first pause is raised to it, so the doubling never shortens a pause.
    retryPauseCap_ = std::max(first, cap);
}

bool LoopbackHttpServer::WaitReadable(int fd) { return WaitReady(fd, POLLIN); }
bool LoopbackHttpServer::WaitWritable(int fd) { return WaitReady(fd, POLLOUT); }

// Waits without a time limit. The stop wins when both descriptors are ready. Any event on `fd`
// counts as ready, errors and hang-ups included, so the recv, send or accept that follows is what
// discovers them.
bool LoopbackHttpServer::WaitReady(int fd, short events) {
    pollfd fds[2] = {{fd, events, 0}, {wakeFds_[0], POLLIN, 0}};
    for (;;) {
        int n = ::poll(fds, 2, -1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (fds[1].revents & POLLIN)) return false;
        if (fds[0].revents) return true;
    }
}

void LoopbackHttpServer::AcceptLoop() {
    std::chrono::milliseconds pause{0};
    while (WaitReadable(listenFd_)) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // Copied at once, because later calls may overwrite errno.
            const int error = errno;
            // A link the peer dropped before its accept leaves nothing waiting.
            if (error == EINTR || error == ECONNABORTED || error == EAGAIN || error == EWOULDBLOCK) continue;
            // Out of descriptors the link stays queued and the listener
            // readable: without a pause the loop would spin on it.
            if (!PauseAfterFailedAccept(error, pause)) break;
            continue;
        }
        // A successful accept ends the burst: the next failure is logged again and starts from the
        // first pause.
        pause = std::chrono::milliseconds(0);
        StartConnection(fd);
    }
}

// `pause` belongs to the accept loop and carries the back-off between calls, 0 meaning that no
// burst is running. With the default settings a burst waits 4, 8, 16 and so on up to 512 ms, then
// 1000 ms each time, as 1024 is over the cap.
bool LoopbackHttpServer::PauseAfterFailedAccept(int error, std::chrono::milliseconds& pause) {
    const bool burstBegins = pause.count() == 0;
    {
        std::lock_guard lock(mutex_);
        ++failedAccepts_;
        pause = burstBegins ? firstRetryPause_ : std::min(pause * 2, retryPauseCap_);
    }
    // Once per burst: out of descriptors, every retry fails alike.
    if (burstBegins)
        std::clog << ("LoopbackHttpServer: accept failed: " + std::error_code(error, std::generic_category()).message() +
                      "; retrying\n");
    // The wake pipe, never a sleep: a stop ends the pause at once.
    pollfd wake{wakeFds_[0], POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&wake, 1, static_cast<int>(pause.count()));
        if (ready < 0 && errno == EINTR) continue;
        // Only the wake pipe ends the loop; a poll that failed just ends the pause.
        return ready <= 0;
    }
}

void LoopbackHttpServer::StartConnection(int fd) {
    std::list<ConnectionThread> finished;
    {
        // Threads past their last use of the lock are joined outside it, so
        // the server's mappings follow its open connections.
        std::lock_guard lock(mutex_);
        for (auto it = connectionThreads_.begin(); it != connectionThreads_.end();) {
            // The next position is taken first, because splice moves the node into the other list
            // and the iterator goes with it.
            const auto next = std::next(it);
            if (it->done) finished.splice(finished.end(), connectionThreads_, it);
            it = next;
        }
    }
    // Before the new thread: their stacks may be the room it needs.
    for (auto& done : finished) done.thread.join();
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        // A link accepted while the server stops is closed without entering either connection
        // count.
        if (stopping_) {
            ::close(fd);
            return;
        }
        ++connections_;
        // The entry needs its final address before the thread starts, as the thread keeps a
        // reference to it. Its `done` is set under mutex_, held here, so nobody can see it set
        // before `thread` has been assigned.
        ConnectionThread& entry = connectionThreads_.emplace_back();
        try {
            entry.thread = std::thread([this, fd, &entry] { Serve(fd, entry); });
        } catch (const std::system_error& error) {
            // Only this connection is lost: it was counted, so it is closed too.
            connectionThreads_.pop_back();
            ::close(fd);
            ++closed_;
            failure = error.what();
        }
    }
    if (!failure.empty()) std::clog << ("LoopbackHttpServer: cannot serve a connection: " + failure + "\n");
}

bool LoopbackHttpServer::ReadRequest(int fd, Request& request, int& refusal) {
    // The header block and the body may come in any number of segments: the
    // headers are parsed once, when their blank line is in, and the body is
    // read until Content-Length bytes are there.
    std::string data;
    char chunk[4096];
    // Returns false on the stop, the peer's end and a receive error alike; ReadRequest then leaves
    // `refusal` at 0 and Serve closes without an answer.
    auto readMore = [&] {
        if (!WaitReadable(fd)) return false;
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        data.append(chunk, static_cast<size_t>(n));
        std::lock_guard lock(mutex_);
        requestBytesRead_ += static_cast<size_t>(n);
        return true;
    };
    size_t headerEnd;
    for (size_t searched = 0; (headerEnd = data.find("\r\n\r\n", searched)) == std::string::npos;) {
        // A head that does not end within the bound is kept no further.
        if (data.size() >= MaxRequestHeadBytes) {
            refusal = 431;
            return false;
        }
        // Steps back 3 bytes because the blank line may be split between two reads: if 10 bytes
        // end in "\r\n\r", the next search starts at 7 and finds the mark once "\n" arrives.
        searched = data.size() < 3 ? 0 : data.size() - 3;
        if (!readMore()) return false;
    }
    // The last read can pass the bound and complete the head together. From 65000 bytes, still
    // under 65536, one more read may put the end of the head at 66004, which the test in the loop
    // does not catch.
    if (headerEnd + 4 > MaxRequestHeadBytes) {
        refusal = 431;
        return false;
    }
    const std::string headers = data.substr(0, headerEnd);
    size_t contentLength = 0;
    // Starting at the first line break skips the request line. The last header has no break after
    // it; the count passed to substr is then huge and is clipped to the end of the string.
    for (size_t at = headers.find("\r\n"); at != std::string::npos; at = headers.find("\r\n", at + 2)) {
        std::string line = headers.substr(at + 2, headers.find("\r\n", at + 2) - at - 2);
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        size_t valueAt = line.find_first_not_of(' ', colon + 1);
        std::string value = valueAt == std::string::npos ? "" : line.substr(valueAt);
        // With several Content-Length headers the last one counts, and text that is no number
        // reads as 0. The body is measured by this header alone, so a request without it has an
        // empty body.
        if (strcasecmp(line.substr(0, colon).c_str(), "content-length") == 0)
            contentLength = std::strtoul(value.c_str(), nullptr, 10);
        request.headers.emplace_back(line.substr(0, colon), std::move(value));
    }
    // Refused before a byte of it is read; a negative length reads as a huge one.
    if (contentLength > MaxRequestBodyBytes) {
        refusal = 413;
        return false;
    }
    const size_t bodyAt = headerEnd + 4;
    // Part of the body may have arrived with the head. Bytes beyond the announced length are left
    // out of request.body.
    while (data.size() < bodyAt + contentLength)
        if (!readMore()) return false;
    std::string requestLine = headers.substr(0, headers.find("\r\n"));
    // "GET /list?x=1 HTTP/1.1" has its spaces at 3 and 13, giving the 9-character target
    // "/list?x=1", the path "/list" and the query "x=1". In a line without spaces, first + 1 wraps
    // to 0 and the whole line becomes both method and target, without an exception.
    size_t first = requestLine.find(' ');
    size_t second = requestLine.find(' ', first + 1);
    request.method = requestLine.substr(0, first);
    request.target = requestLine.substr(first + 1, second - first - 1);
    size_t question = request.target.find('?');
    request.path = request.target.substr(0, question);
    request.query = question == std::string::npos ? "" : request.target.substr(question + 1);
    request.body = data.substr(bodyAt, contentLength);
    // Taken after the body is in, so a request sent slowly is stamped with its end, not its
    // beginning.
    request.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    return true;
}

// Owns `fd` and closes it on every path, as both catch clauses lead on to the close.
void LoopbackHttpServer::Serve(int fd, ConnectionThread& self) {
    Exchange exchange;
    exchange.fd = fd;
    // Nothing leaves a connection's thread: what the server cannot handle is
    // answered 500 and logged, and the next request is served as before.
    try {
        int refusal = 0;
        if (ReadRequest(fd, exchange.request, refusal)) Respond(exchange);
        else if (refusal != 0) RefuseUnread(fd, refusal);
    } catch (const std::exception& error) {
        Refuse(exchange, error.what());
    } catch (...) {
        Refuse(exchange, "an unknown exception");
    }
    ::close(fd);
    // The counts change after the close, so a test that sees ClosedCount() rise knows the
    // descriptor is gone. For the same reason a client may already have its answer while its
    // request still counts as in flight.
    std::lock_guard lock(mutex_);
    if (exchange.counted) --inFlight_;
    ++closed_;
    // The last step: from here the thread touches nothing of the server.
    self.done = true;
}

void LoopbackHttpServer::RefuseUnread(int fd, int status) {
    std::clog << ("LoopbackHttpServer: a request over the server's bounds answered " + std::to_string(status) + "\n");
    const std::string body = status == 431 ? "request head too large" : "request body too large";
    SendAll(fd, ResponseHead(status, body.size()) + body);
    // Closed with the client's bytes unread, the link would be reset, and
    // the client might lose the answer with it.
    ::shutdown(fd, SHUT_WR);
    const auto deadline = std::chrono::steady_clock::now() + kDrainTime;
    char chunk[4096];
    for (size_t drained = 0; drained < kDrainBytes;) {
        // Rounded up, so a remaining fraction of a millisecond becomes 1 and poll sleeps instead
        // of spinning on a zero timeout.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return;
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        const int ready = ::poll(fds, 2, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || (fds[1].revents & POLLIN)) return;
        const ssize_t n = ::recv(fd, chunk, std::min(sizeof chunk, kDrainBytes - drained), MSG_DONTWAIT);
        if (n > 0) {
            drained += static_cast<size_t>(n);
        } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            return;  // the client's end, or its reset
        }
    }
}

void LoopbackHttpServer::Refuse(Exchange& exchange, const std::string& what) {
    const Request& request = exchange.request;
    std::clog << ("LoopbackHttpServer: " + request.method + " " + request.target + " failed: " + what + "\n");
    // A second head in the middle of a begun answer would corrupt it, so the failure is then only
    // logged.
    if (exchange.replied) return;
    exchange.replied = true;
    const std::string body = "server error";
    SendAll(exchange.fd, ResponseHead(500, body.size()) + body);
}

// Works in a fixed order: count and record the request, copy its route, wait out a hold, produce
// the answer, wait out a delay, send. The lock is taken for short steps and dropped while the
// handler runs or bytes are sent, so a handler may call the server's own methods.
void LoopbackHttpServer::Respond(Exchange& exchange) {
    const int fd = exchange.fd;
    Request& request = exchange.request;
    char chunk[4096];
    Route route{404, "not found"};
    bool scripted = false;
    size_t cut = std::string::npos;
    {
        std::lock_guard lock(mutex_);
        // Counted and recorded before the hold, so held requests already show in MaxInFlight() and
        // Requests(); that lets a test see them overlap before releasing them. The number is set
        // before the copy is stored, so the record carries it.
        request.inFlight = ++inFlight_;
        exchange.counted = true;
        maxInFlight_ = std::max(maxInFlight_, inFlight_);
        ++requestCount_;
        if (recordRequests_) requests_.push_back(request);
        auto it = EntryFor(routes_, request.path);
        if (it != routes_.end()) {
            route = it->second;
            scripted = true;
        }
        // Cuts, stalls and paces are looked up by exact path; the '/' prefix rule covers only
        // routes and holds.
        if (auto c = cutShort_.find(request.path); c != cutShort_.end()) cut = c->second;
    }
    std::clog << ("LoopbackHttpServer: " + request.method + " " + request.target + " (" +
                  std::to_string(request.inFlight) + " in flight)\n");
    {
        std::unique_lock lock(mutex_);
        // Looks the hold up afresh each time, since an iterator kept across the wait could point
        // to an erased entry.
        const auto released = [&] { return stopping_ || EntryFor(held_, request.path) == held_.end(); };
        if (auto held = EntryFor(held_, request.path); held != held_.end() && held->second > 0) {
            // False means that the time ran out with the path still held. A release or a stop
            // gives true and is not logged.
            if (!stopSignal_.wait_for(lock, std::chrono::duration<double>(held->second), released)) {
                lock.unlock();
                std::clog << ("LoopbackHttpServer: " + request.method + " " + request.target +
                              " let go by its hold's guard\n");
            }
        } else {
            stopSignal_.wait(lock, released);
        }
    }
    std::string contentRange;
    HeaderList headers;
    std::string raw;
    // The file is read after the hold, so a change made while the request waited is served. The
    // route was fixed before it, so a script set meanwhile does not apply.
    if (!scripted) {
        std::lock_guard lock(mutex_);
        Reply file = FileReply(request);
        route.status = file.status;
        route.body = std::move(file.body);
        contentRange = file.contentRange;
        headers = std::move(file.headers);
    }
    bool answer = true;
    bool entered = false;
    if (route.handler) {
        // Checking `removed` and raising `inside` under one lock leaves no gap for Remove: it
        // either sees this call and waits for it, or has already turned it away.
        std::lock_guard lock(mutex_);
        if (route.handler->removed) {
            route = Route{404, "not found"};
        } else {
            ++route.handler->inside;
            entered = true;
        }
    }
    if (entered) {
        Reply reply;
        {
            // Left on every way out, a throw included, so a Remove returns.
            const HandlerLeave leave{*this, *route.handler};
            reply = route.handler->handler(request);
        }
        // The handler has been left by now, so a Remove does not wait for the reply's delay or for
        // its sending.
        route.status = reply.status;
        route.body = std::move(reply.body);
        route.delaySeconds = reply.delaySeconds;
        route.silent = reply.silent;
        contentRange = std::move(reply.contentRange);
        headers = std::move(reply.headers);
        raw = std::move(reply.raw);
        if (reply.reset) {
            // A zero linger makes the close a reset: the client sees the connection drop.
            linger hard{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            answer = false;
            exchange.replied = true;
            route.silent = false;
            route.delaySeconds = 0;
        }
    }
    // Whatever the client still sends is read and dropped, because unread bytes would keep the
    // socket readable and hide the client's leaving.
    if (answer && route.silent) {
        // Hold the connection until the client gives up or the server stops.
        while (WaitReadable(fd)) {
            if (::recv(fd, chunk, sizeof chunk, 0) <= 0) break;
        }
        answer = false;
        exchange.replied = true;
    } else if (answer && route.delaySeconds > 0) {
        std::unique_lock lock(mutex_);
        // Unlike a stall, this wait watches only for the stop, not for the client's leaving. A
        // stop closes the link without an answer.
        answer = !stopSignal_.wait_for(lock, std::chrono::duration<double>(route.delaySeconds),
                                       [this] { return stopping_; });
    }
    // Raw bytes skip SendBody, so no cut, stall or pace applies to them.
    if (answer && !raw.empty()) {
        exchange.replied = true;
        SendAll(fd, raw);
    } else if (answer) {
        exchange.replied = true;
        // The head announces the full length even when the body is cut: 10 bytes cut at 4 go out
        // as "Content-Length: 10" with 4 bytes, and then the link closes.
        if (SendAll(fd, ResponseHead(route.status, route.body.size(), contentRange, headers)))
            SendBody(fd, request.path, cut == std::string::npos ? route.body : route.body.substr(0, cut));
    }
}

// The settings are copied once, as the body starts, so later changes do not touch an answer under
// way. A stall beyond the end of the body still holds the link, after the whole body has gone out.
void LoopbackHttpServer::SendBody(int fd, const std::string& path, const std::string& body) {
    std::optional<Stall> stall;
    Pacing pacing;
    {
        std::lock_guard lock(mutex_);
        if (auto it = stalls_.find(path); it != stalls_.end()) stall = it->second;
        if (auto it = paces_.find(path); it != paces_.end()) pacing = it->second;
    }
    if (!SendPaced(fd, stall ? body.substr(0, stall->afterBytes) : body, pacing) || !stall) return;
    // Held until the client leaves, the server stops or the guard passes.
    if (PauseOnLink(fd, stall->guardSeconds) == PauseEnd::ClientLeft) {
        std::lock_guard lock(mutex_);
        ++stallsLeftByClient_;
    }
}

// 10 bytes in pieces of 4 go out as 4, 4 and 2 with two pauses, none following the last piece. An
// empty body sends nothing and returns true.
bool LoopbackHttpServer::SendPaced(int fd, const std::string& data, const Pacing& pacing) {
    if (pacing.bytesPerPiece == 0) return SendAll(fd, data);
    for (size_t at = 0; at < data.size(); at += pacing.bytesPerPiece) {
        if (!SendAll(fd, data.substr(at, pacing.bytesPerPiece))) return false;
        if (at + pacing.bytesPerPiece >= data.size()) break;
        if (PauseOnLink(fd, pacing.secondsBetweenPieces) != PauseEnd::Over) return false;
    }
    return true;
}

LoopbackHttpServer::PauseEnd LoopbackHttpServer::PauseOnLink(int fd, double seconds) {
    // The wake pipe and the link, never a sleep: a stop or the client's
    // leaving ends the pause at once.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                              std::chrono::duration<double>(seconds));
    char chunk[4096];
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0) return PauseEnd::Over;
        // Capped at one second per poll, which keeps a long guard within poll's int; the loop then
        // works out the time left again.
        const int n = ::poll(fds, 2, static_cast<int>(std::min<long long>(left, 1000)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (fds[1].revents & POLLIN)) return PauseEnd::Stopped;
        if (!fds[0].revents) continue;
        // MSG_DONTWAIT keeps the thread from blocking here, beyond the reach of the wake pipe, if
        // the readiness proves false.
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        // The client's end, or its reset.
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return PauseEnd::ClientLeft;
    }
}

// All waiters are woken because Removes of different handlers share this condition, and waking
// just one might pick the wrong one.
LoopbackHttpServer::HandlerLeave::~HandlerLeave() {
    {
        std::lock_guard lock(server.mutex_);
        --calls.inside;
    }
    server.handlerLeft_.notify_all();
}

bool LoopbackHttpServer::SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // A plain blocking send to a client that does not read could not be ended by Stop, so a
        // full buffer is waited out in WaitWritable. MSG_NOSIGNAL makes a vanished peer an error
        // here instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (!(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitWritable(fd))) {
            return false;
        }
    }
    return true;
}

// Must not be called from a handler, as it would then wait for its own thread. The accept thread
// is joined first, so no connection can be added once the list is taken.
void LoopbackHttpServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    stopSignal_.notify_all();
    // Nobody reads this byte, so the pipe stays readable and one write wakes every thread that
    // polls it, now or later.
    char byte = 1;
    (void)!::write(wakeFds_[1], &byte, 1);
    if (acceptThread_.joinable()) acceptThread_.join();
    std::list<ConnectionThread> threads;
    {
        std::lock_guard lock(mutex_);
        threads.swap(connectionThreads_);
    }
    // Joined without the lock, because each thread needs mutex_ for its last step. The descriptors
    // are closed only afterwards, since the threads poll the wake pipe until they end.
    for (auto& entry : threads) entry.thread.join();
    ::close(listenFd_);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
}

}  // namespace zt::testing
