#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zt::testing {

// A plain-HTTP/1.1 server on 127.0.0.1 and an ephemeral port, answering each
// path the way a test scripted it and recording every request it read. One
// request per connection (it answers with "Connection: close").
//   LoopbackHttpServer server;
//   server.Answer("/list", "a,b");
//   server.Silent("/notice");
//   ... server.Url("/list?x=1") ...
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;  // path and query, as sent
        std::string path;
        std::string query;   // without the question mark
        std::string body;
        // In the order sent, names as sent.
        std::vector<std::pair<std::string, std::string>> headers;
        // The first header of that name (case-insensitive), or empty.
        std::string Header(const std::string& name) const;
        // The first query parameter of that name, percent-decoded as a
        // server would ('+' stays '+'); empty when there is none.
        std::string Param(const std::string& name) const;
        // Seconds of real time from the server's start to the request's arrival.
        double seconds = 0.0;
        // Requests being answered when this one arrived, itself included.
        int inFlight = 0;
    };

    // What a handler answers: a status and body after an optional delay, or
    // no answer at all (silent: the connection is held; reset: it is closed
    // at once without a reply).
    struct Reply {
        int status = 200;
        std::string body;
        double delaySeconds = 0.0;
        bool silent = false;
        bool reset = false;
        // Sent as the Content-Range header when set (a 206).
        std::string contentRange;
        // Sent after the server's own headers, names and values as given.
        std::vector<std::pair<std::string, std::string>> headers;
        // When set, written as it is in place of the whole answer (status,
        // headers, body), then the connection is closed: a body in chunks,
        // one that the close ends, one cut early, a redirect.
        std::string raw;
    };
    // Runs on the connection's thread, outside the server's lock. One that
    // throws is answered 500 and logged.
    using Handler = std::function<Reply(const Request&)>;

    // The most the server keeps of a request it has not yet understood: a
    // head (request line, headers and blank line) over MaxRequestHeadBytes is
    // answered 431, a Content-Length over MaxRequestBodyBytes 413 before any
    // of the body is read, and the connection is then ended in order, so the
    // client reads the answer rather than a reset.
    static constexpr size_t MaxRequestHeadBytes = size_t{64} << 10;
    static constexpr size_t MaxRequestBodyBytes = size_t{4} << 20;

    // The ETag of a file answer: a hash of the bytes and their length, so a
    // file replaced by another of the same length within a second changes it.
    static std::string ETagOf(const std::string& bytes);

    // Percent-decodes `text`; a '%' without two hex digits stays as it is.
    static std::string Unescape(const std::string& text);

    LoopbackHttpServer();
    ~LoopbackHttpServer();  // Stop()
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port><pathAndQuery>"
    std::string Url(const std::string& pathAndQuery) const;

    // 200 with `body`.
    void Answer(const std::string& path, std::string body);
    // 500 with `body`.
    void Fail(const std::string& path, std::string body = "failure");
    // 200 with `body` after `delaySeconds` of real time.
    void Slow(const std::string& path, double delaySeconds, std::string body);
    // Reads the request and never answers (the connection stays open until Stop).
    void Silent(const std::string& path);
    // Every request of `path` is answered by `handler`; a path ending in '/'
    // also answers the paths below it that have no route of their own.
    void Handle(const std::string& path, Handler handler);
    // Takes the route of `path` away, waiting only for the calls already
    // inside its handler (never from that handler, then): once it returns,
    // no call reaches what the handler uses. A request that took the route
    // but has not entered its handler yet (one held, say) is refused with a
    // 404. Not waiting for held requests, as nothing might release them.
    void Remove(const std::string& path);
    // `status` with an empty body.
    void Status(const std::string& path, int status);
    // The connection is closed without a reply.
    void Reset(const std::string& path);
    // Unscripted paths are files below `root` (GET and HEAD), with their
    // length, ETagOf(bytes) and their Last-Modified, and a "Range: bytes=N-"
    // request gets 206 with the rest (416 with "Content-Range: bytes */<size>"
    // when N is at or past the end, or too large to read); any other range,
    // any range of an empty file, and any range with an If-Range that is
    // neither the ETag nor the Last-Modified, is ignored (200, the whole
    // file). Without a file tree, or for a name that is not there, 404.
    void ServeFiles(const std::string& root);
    // Requests of `path` (scripted or a file; a path ending in '/' also
    // holds the paths below it) wait until Release(path) or Stop, and at most
    // `guardSeconds` when it is above 0 (logged: a test that never released
    // them). A check that work runs at once holds it here until all of it has
    // been asked for, rather than hope the scheduler overlaps the links.
    void Hold(const std::string& path, double guardSeconds = 0.0);
    void Release(const std::string& path);
    // `path` announces its whole length but sends only the first `bytes`.
    void CutShort(const std::string& path, size_t bytes);
    // `path` sends the first `bytes` of its body, then holds the link, neither
    // writing nor closing, until the client leaves, the server stops or
    // `guardSeconds` have passed (a guard for a client that never leaves).
    // std::string::npos: the whole body again.
    void StallAfter(const std::string& path, size_t bytes, double guardSeconds = 60.0);
    // Stalled answers whose client left while the link was held.
    size_t StallsLeftByClient() const;
    // `path` (scripted or a file) sends its body in pieces of `bytesPerPiece`
    // with `secondsBetweenPieces` of real time after each, for a body that
    // keeps arriving; a stall still comes after its bytes. The wait ends at
    // once when the client leaves or the server stops. 0 bytes: sent whole.
    void Pace(const std::string& path, size_t bytesPerPiece, double secondsBetweenPieces);
    // The most requests answered at once so far.
    int MaxInFlight() const;
    // Calls of Remove waiting for their handler to be left: a test releases
    // a handler once its removal is known to wait.
    int RemovalsWaiting() const;

    std::vector<Request> Requests() const;
    // Counts every request read, kept or not.
    size_t RequestCount() const;
    // Bytes of requests read off every connection so far, refused ones' too
    // (not what a refusal drops after its answer): a test that sends a
    // request in pieces waits on it to know a piece has been read.
    size_t RequestBytesRead() const;
    // Off: requests are counted but not kept (Requests() stays empty), for a
    // server that runs long with nobody reading them. On by default.
    void SetRecordRequests(bool record);
    // Connections accepted so far, answered or not.
    size_t ConnectionCount() const;
    // Connections whose peer has gone (closed by the client) or that were answered.
    size_t ClosedCount() const;
    // Accepts that failed (out of descriptors, say); each is followed by a
    // pause that doubles from `first` up to `cap` while they keep failing,
    // which a Stop ends at once.
    size_t FailedAcceptCount() const;
    void SetAcceptBackOff(std::chrono::milliseconds first, std::chrono::milliseconds cap);

    // Stops listening, drops open connections and joins every thread; idempotent.
    void Stop();

private:
    // A handler's calls, so that Remove can wait for those already inside it.
    struct HandlerCalls {
        Handler handler;
        int inside = 0;
        bool removed = false;
    };
    struct Route {
        int status = 200;
        std::string body;
        double delaySeconds = 0.0;
        bool silent = false;
        std::shared_ptr<HandlerCalls> handler;
    };

    // A connection's thread; `done` is its last step, under mutex_, after
    // which it may be joined.
    struct ConnectionThread {
        std::thread thread;
        bool done = false;
    };

    // One connection's request and how far its answer got.
    struct Exchange {
        int fd = -1;
        Request request;
        bool counted = false;  // in inFlight_
        bool replied = false;  // answered, reset or held: no 500 after it
    };
    // Leaves a handler's calls on every way out of it.
    struct HandlerLeave {
        LoopbackHttpServer& server;
        HandlerCalls& calls;
        ~HandlerLeave();
    };

    void AcceptLoop();
    // Starts the thread that serves `fd`; without one, the connection is closed.
    void StartConnection(int fd);
    // Waits out the pause after a failed accept; false when the stop came first.
    bool PauseAfterFailedAccept(int error, std::chrono::milliseconds& pause);
    void Serve(int fd, ConnectionThread& self);
    void Respond(Exchange& exchange);
    // Logs what failed and answers 500 unless an answer was begun.
    void Refuse(Exchange& exchange, const std::string& what);
    // Writes all of `data` unless the peer leaves or the server stops first.
    bool SendAll(int fd, const std::string& data);
    // The body, or the part of it before its path's stall, then the stall;
    // in its path's pace.
    void SendBody(int fd, const std::string& path, const std::string& body);
    struct Pacing {
        size_t bytesPerPiece = 0;
        double secondsBetweenPieces = 0.0;
    };
    // Writes `data` in `pacing`'s pieces; false when the client left or the
    // server stopped first.
    bool SendPaced(int fd, const std::string& data, const Pacing& pacing);
    enum class PauseEnd { Over, ClientLeft, Stopped };
    // Holds the link for `seconds`, writing nothing and dropping what the
    // client sends, unless the client leaves or the server stops first.
    PauseEnd PauseOnLink(int fd, double seconds);
    // Reads one whole request off `fd`; false when the peer left or the server
    // stopped first, or when the request passes a bound (`refusal` is then the
    // status to answer).
    bool ReadRequest(int fd, Request& request, int& refusal);
    // Answers `status` to a request left unread, then shuts the sending side
    // and drops what the client still sends, for a bounded time and amount and
    // never past the stop, before the caller closes.
    void RefuseUnread(int fd, int status);
    // Waits for readability (writability) of `fd` or the stop signal; false on stop.
    bool WaitReadable(int fd);
    bool WaitWritable(int fd);
    bool WaitReady(int fd, short events);
    void SetRoute(const std::string& path, Route route);
    // The file's reply for `request`, or 404.
    Reply FileReply(const Request& request) const;

    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    uint16_t port_ = 0;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();

    mutable std::mutex mutex_;
    std::condition_variable stopSignal_;
    // A handler's last call inside it has returned.
    std::condition_variable handlerLeft_;
    std::map<std::string, Route> routes_;
    std::vector<Request> requests_;
    size_t requestCount_ = 0;
    size_t requestBytesRead_ = 0;
    bool recordRequests_ = true;
    std::string filesRoot_;
    // Held paths and their guards in seconds (0: none).
    std::map<std::string, double> held_;
    std::map<std::string, size_t> cutShort_;
    struct Stall {
        size_t afterBytes = 0;
        double guardSeconds = 0.0;
    };
    std::map<std::string, Stall> stalls_;
    std::map<std::string, Pacing> paces_;
    size_t stallsLeftByClient_ = 0;
    int inFlight_ = 0;
    int maxInFlight_ = 0;
    int removalsWaiting_ = 0;
    size_t connections_ = 0;
    size_t closed_ = 0;
    size_t failedAccepts_ = 0;
    std::chrono::milliseconds firstRetryPause_{4};
    std::chrono::milliseconds retryPauseCap_{1000};
    std::thread acceptThread_;
    // Stable addresses: each thread marks its own entry done.
    std::list<ConnectionThread> connectionThreads_;
};

}  // namespace zt::testing
