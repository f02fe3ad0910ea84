#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpResponse;

// A blocking web request of the runtime (http and https only), for the few
// places that read a response as a stream: a GET, optionally of a byte range.
class HttpRequest {
public:
    static constexpr double DefaultHeaderTimeout = 30.0;
    static constexpr double DefaultReadTimeout = 30.0;
    static constexpr long MaxRedirects = 10;

    // Seconds GetResponse waits for the final answer's headers, and a Read
    // for the next byte of the body. Process-wide, since the callers make
    // their requests themselves; back to the defaults at every state reset.
    static double headerTimeout;
    static double readTimeout;

    explicit HttpRequest(std::string url) : url_(std::move(url)) {}
    // Asks for the bytes from `from` to the end.
    void AddRange(int64_t from) { rangeFrom_ = from; }
    // Sent as "name: value" with the request (an If-Range, say).
    void AddHeader(const std::string& name, const std::string& value) { headers_.push_back(name + ": " + value); }
    // Sends the request and returns once the final answer's headers are in
    // (redirects followed, at most MaxRedirects), its body still to come;
    // throws HttpException when no answer came in time or the status is an
    // error (400 or more), with that status and Content-Range, and with
    // status 0 when the answer is refused because libcurl could read its
    // lines otherwise than they say (see HttpHeaderReader).
    std::unique_ptr<HttpResponse> GetResponse();
    const std::string& url() const { return url_; }

private:
    std::string url_;
    int64_t rangeFrom_ = -1;
    std::vector<std::string> headers_;
};

class HttpException : public std::runtime_error {
public:
    explicit HttpException(const std::string& what, int status = 0, std::string contentRange = {})
        : std::runtime_error(what), status_(status), contentRange_(std::move(contentRange)) {}
    // The final status after redirects; 0 when the exchange itself failed.
    int StatusCode() const { return status_; }
    // What a 416 says of the whole length ("bytes */N"); empty when absent
    // or unknown.
    const std::string& ContentRange() const { return contentRange_; }

private:
    int status_;
    std::string contentRange_;
};

// An answer whose body is read as it arrives. At most a few reads' worth of
// it is held at once: the transfer waits while the reader is behind.
// Destroying the response ends the transfer.
class HttpResponse {
public:
    static constexpr size_t MaxReadBytes = 65536;
    // Bytes held for the reader before the transfer waits.
    static constexpr size_t HeldBytes = 2 * MaxReadBytes;

    // How the end of the body is known.
    enum class BodyEnd {
        Length,   // Content-Length
        Framing,  // chunks, or HTTP/2's and HTTP/3's frames
        Close,    // the server closes the connection
    };

    HttpResponse();
    ~HttpResponse();
    HttpResponse(const HttpResponse&) = delete;
    HttpResponse& operator=(const HttpResponse&) = delete;

    // The length of the body the server announced (-1 when it gave none).
    int64_t ContentLength() const { return contentLength_; }
    BodyEnd Delimited() const { return delimited_; }
    // Facts of the body's end, known once Read has returned 0: the bytes of
    // the body received, and whether it ended in order. A body cut short of
    // its length, or before its last chunk, did not. A body that the close
    // ended always ends in order, whole or not: nothing tells its end from a cut.
    int64_t BodyLength() const;
    bool EndedInOrder() const;
    int StatusCode() const { return status_; }
    const std::string& ResponseUri() const { return url_; }
    // The headers of the final answer after redirects, names in any case; a
    // folded line goes on with the one before. The first line of that name,
    // or empty: for a field that may repeat.
    std::string Header(const std::string& name) const;
    // A list header (Content-Encoding, say): the values of every line of
    // that name, in order, joined by ", "; empty when there is none, and no
    // value when a line of it came past the cap of header lines, so that
    // what it says is unknown.
    std::optional<std::string> HeaderList(const std::string& name) const;
    // A field of one value (Content-Range, ETag, Last-Modified, Date): empty
    // when absent, no value when it is unknown, because its lines disagree
    // or one came past the cap.
    std::optional<std::string> HeaderValue(const std::string& name) const;
    // That field as an HTTP date, in seconds since 1970: -1 when it is
    // absent or no date, no value when it is unknown.
    std::optional<int64_t> HeaderDate(const std::string& name) const;
    // Up to `count` bytes (at most 64 KiB) of the body, waiting for at least
    // one byte or the body's end; 0 once it has ended. Throws HttpException
    // when no byte came within HttpRequest::readTimeout, or when the transfer
    // failed otherwise than by ending short; a body that ended short simply
    // ends (compare with the length).
    size_t Read(char* buffer, size_t count);

private:
    friend class HttpRequest;
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
    std::string url_;
    int64_t contentLength_ = -1;
    int status_ = 0;
    BodyEnd delimited_ = BodyEnd::Length;
};

}  // namespace engine
