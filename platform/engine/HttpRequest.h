#pragma once

#include <cstdint>
#include <memory>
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
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}
    // Asks for the bytes from `from` to the end.
    void AddRange(int64_t from) { rangeFrom_ = from; }
    // Sent as "name: value" with the request (an If-Range, say).
    void AddHeader(const std::string& name, const std::string& value) { headers_.push_back(name + ": " + value); }
    // Performs the request; throws HttpException when no answer came or the
    // status is an error (400 or more), with that status and Content-Range.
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
    // What a 416 says of the whole length ("bytes */N"); empty when absent.
    const std::string& ContentRange() const { return contentRange_; }

private:
    int status_;
    std::string contentRange_;
};

class HttpResponse {
public:
    static constexpr size_t MaxReadBytes = 65536;

    // How the end of the body was known.
    enum class BodyEnd {
        Length,   // Content-Length
        Framing,  // chunks, or HTTP/2's and HTTP/3's frames
        Close,    // the server closed the connection
    };

    // The length of the body the server announced (-1 when it gave none).
    int64_t ContentLength() const { return contentLength_; }
    // The bytes of the body received (all of it is read before the answer is
    // handed out).
    int64_t BodyLength() const { return static_cast<int64_t>(body_.size()); }
    BodyEnd Delimited() const { return delimited_; }
    // False when the body was cut: short of its length, or before its last
    // chunk. A body that the close ended always ends in order, whole or
    // not: nothing tells its end from a cut.
    bool EndedInOrder() const { return endedInOrder_; }
    int StatusCode() const { return status_; }
    const std::string& ResponseUri() const { return url_; }
    // The first header of that name (case-insensitive) of the final answer
    // after redirects, or empty.
    std::string Header(const std::string& name) const;
    // Up to `count` bytes (at most 64 KiB) of the body; 0 once it is all read.
    // A body that ended short simply ends: compare with the length.
    size_t Read(char* buffer, size_t count);

private:
    friend class HttpRequest;
    std::string url_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> headers_;
    size_t position_ = 0;
    int64_t contentLength_ = -1;
    int status_ = 0;
    BodyEnd delimited_ = BodyEnd::Length;
    bool endedInOrder_ = true;
};

}  // namespace engine
