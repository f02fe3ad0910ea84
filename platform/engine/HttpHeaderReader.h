#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Reads the answers of one libcurl transfer for every reader of an answer
// over libcurl (the engine's request, WWW and the platform's HTTP client),
// as libcurl itself reads them. Which answer is final, its status and its
// framing are libcurl's: the reader takes libcurl's response code and
// redirect count at each header line, and the first byte of the body, and
// refuses the answer wherever its own reading of the lines could differ
// from libcurl's, or where libcurl's reading differs from what the lines
// say. libcurl frames a body from single lines (the last Content-Length
// line, any Transfer-Encoding line naming chunked) and tells nobody which
// framing it chose, so an answer whose lines could say another framing is
// refused too. A refused answer is refused whole, before any of its body is
// handed over. Every such reader follows redirects.
//   HttpHeaderReader reader;
//   reader.Attach(easy, 10);                   // the header callback, and how redirects are followed
//   body callback: if (!reader.Body()) return 0;  // ends the transfer
//   transfer ended well: reader.Ended();
//   reader.Refused() ? reader.Refusal() : reader.Status(), reader.Header("ETag"), ...
class HttpHeaderReader {
public:
    // Lines of the final answer's block kept; a line past them is dropped and
    // leaves what its field says unknown.
    static constexpr size_t MaxLines = 256;
    // Names of dropped lines remembered; past them every field is unknown.
    static constexpr size_t MaxDroppedNames = 32;

    using Headers = std::vector<std::pair<std::string, std::string>>;

    HttpHeaderReader() = default;
    HttpHeaderReader(const HttpHeaderReader&) = delete;
    HttpHeaderReader& operator=(const HttpHeaderReader&) = delete;

    // Makes this reader `easy`'s header callback (it must outlive the
    // transfer and stay where it is), and sets what every reader asks of
    // libcurl: http and https only, redirects followed (at most
    // `maxRedirects`), a proxy's answer to CONNECT kept from the callback.
    void Attach(CURL* easy, long maxRedirects);

    // libcurl hands over bytes of the body. False, and the answer refused,
    // while no final answer has been read: the body callback returns 0.
    bool Body();
    // The transfer ended well: the answer is refused unless it was read whole.
    void Ended();

    // The final answer's block has ended: what libcurl hands over next is
    // its body, and any header line after it is a trailer, which is ignored.
    bool Final() const { return final_; }
    // Why the answer is refused; empty while it is not. Every text begins
    // with RefusalPrefix.
    const std::string& Refusal() const { return refusal_; }
    bool Refused() const { return !refusal_.empty(); }
    static constexpr std::string_view RefusalPrefix = "the server's answer cannot be read as it was sent: ";

    // Of the answer being read (the final one once Final()).
    int Status() const { return status_; }
    // The status line after the version: "404 Not Found".
    const std::string& StatusText() const { return statusText_; }
    // The kept lines in order, names as sent, a folded line joined to the
    // one before after one space.
    const Headers& Lines() const { return headers_; }
    // The first line of that name (any case), or empty.
    std::string Header(std::string_view name) const;
    // Every line of that name joined by ", "; none when a line of it was dropped.
    std::optional<std::string> HeaderList(std::string_view name) const;
    // A field of one value: empty when absent, none when unknown (its lines
    // disagree, a Date, Last-Modified or Expires compared as a date, or a
    // line of it was dropped).
    std::optional<std::string> HeaderValue(std::string_view name) const;
    // That field as an HTTP date in seconds since 1970: -1 when absent or no
    // date, none when unknown.
    std::optional<int64_t> HeaderDate(std::string_view name) const;
    // libcurl reads the body in chunks.
    bool Chunked() const;
    // The body's end is framed: in chunks, or by the frames of an HTTP/2 or
    // HTTP/3 link (never by a status line's label alone).
    bool Framed() const { return framedLink_ || Chunked(); }

private:
    static size_t OnHeader(char* data, size_t size, size_t count, void* user);
    bool Line(std::string_view line);
    void StartAnswer(std::string_view statusLine, long code);
    void EndBlock();
    void HeaderLine(std::string_view line);
    void Drop(std::string_view name);
    bool Dropped(std::string_view name) const;
    // What refuses the answer being read, should it be the final one.
    void Problem(std::string why);
    // What refuses the whole exchange at once.
    bool RefuseNow(const std::string& why);
    void ReadLength(std::string_view value);
    void ReadCodings(std::string_view value);

    CURL* easy_ = nullptr;
    bool final_ = false;
    // A status line is due: at the start, and after an interim answer.
    bool statusDue_ = true;
    // A followed redirect's block has ended: its trailers come until
    // libcurl's redirect count moves, then the next answer's status line.
    bool followed_ = false;
    // libcurl's redirect count while the answer being read was read.
    long redirects_ = 0;
    std::string refusal_;
    std::string problem_;

    int status_ = 0;
    std::string statusText_;
    bool framedLink_ = false;
    Headers headers_;
    size_t lines_ = 0;
    // The line before was kept as the last of headers_: a folded one joins it.
    bool continuable_ = false;
    // The line before names a field libcurl frames the body by.
    bool framingBefore_ = false;
    std::vector<std::string> dropped_;
    bool namesLost_ = false;
    // A Location line libcurl follows on a 3xx.
    bool location_ = false;
    std::optional<uint64_t> length_;
};

}  // namespace engine
