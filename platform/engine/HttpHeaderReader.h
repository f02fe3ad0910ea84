#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Reads the header lines libcurl hands to a transfer's header callback
// (status lines and the blank line of each block included) the way libcurl
// itself acts on them, for every reader of an answer over libcurl: the
// engine's request, WWW and the platform's HTTP client. libcurl frames a
// body from single lines (the last Content-Length line, any Transfer-Encoding
// line naming chunked) and tells nobody which framing it chose, so an answer
// whose lines could say another framing than libcurl's reading of them is
// refused whole, before any of its body is handed over. Every such reader
// follows redirects: a 3xx with a Location is never the answer.
//   HttpHeaderReader reader;
//   for each line: if (!reader.Line(line)) stop the transfer;  // reader.Refusal() says why
//   once reader.Final(): reader.Status(), reader.Header("ETag"), ...
class HttpHeaderReader {
public:
    // Lines of the final answer's block kept; a line past them is dropped and
    // leaves what its field says unknown.
    static constexpr size_t MaxLines = 256;
    // Names of dropped lines remembered; past them every field is unknown.
    static constexpr size_t MaxDroppedNames = 32;

    using Headers = std::vector<std::pair<std::string, std::string>>;

    // One line with its line end. False once the answer is refused: the caller
    // ends the transfer (its header callback returns 0).
    bool Line(std::string_view line);

    // The final answer's block has ended: what libcurl hands over next is
    // its body, and any header line after it is a trailer, which is ignored.
    bool Final() const { return final_; }
    // Why the answer is refused; empty while it is not.
    const std::string& Refusal() const { return refusal_; }
    bool Refused() const { return !refusal_.empty(); }

    // Of the answer being read (the final one once Final()).
    int Status() const { return status_; }
    // "1.1", "2".
    const std::string& Version() const { return version_; }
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

private:
    void StartAnswer(std::string_view statusLine);
    void EndBlock();
    void Drop(std::string_view name);
    bool Dropped(std::string_view name) const;
    void Refuse(std::string why);
    void ReadLength(std::string_view value);

    bool final_ = false;
    // A status line is due: at the start, and after an interim or followed answer.
    bool statusDue_ = true;
    std::string refusal_;
    // What makes the answer being read refused, should it be the final one.
    std::string problem_;

    int status_ = 0;
    std::string version_;
    std::string statusText_;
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
