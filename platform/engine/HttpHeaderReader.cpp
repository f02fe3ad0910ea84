#include "platform/engine/HttpHeaderReader.h"

#include <curl/curl.h>

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ctime>

namespace engine {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The fields libcurl or a reader acts on: a line of one of them that does not
// read as libcurl reads it leaves the answer unreadable.
bool ActedOn(std::string_view name) {
    for (std::string_view known : {"Content-Length", "Transfer-Encoding", "Content-Encoding", "Content-Range", "ETag",
                                   "Last-Modified", "Date", "Location"})
        if (SameName(name, known)) return true;
    return false;
}

bool FramesTheBody(std::string_view name) {
    return SameName(name, "Content-Length") || SameName(name, "Transfer-Encoding");
}

bool IsDateField(std::string_view name) {
    return SameName(name, "Date") || SameName(name, "Last-Modified") || SameName(name, "Expires");
}

int64_t DateOf(const std::string& text) {
    if (text.empty()) return -1;
    const time_t date = curl_getdate(text.c_str(), nullptr);
    return date < 0 ? -1 : static_cast<int64_t>(date);
}

// Two lines of a field of one value say the same: the same text, or for a
// date the same moment.
bool Agree(std::string_view name, const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (!IsDateField(name)) return false;
    const int64_t first = DateOf(a);
    return first >= 0 && first == DateOf(b);
}

// Each element of a comma list, trimmed; empty elements included.
template <class Each>
void ForEachElement(std::string_view list, Each each) {
    for (size_t at = 0;;) {
        const size_t end = std::min(list.find(',', at), list.size());
        each(Trimmed(list.substr(at, end - at)));
        if (end == list.size()) return;
        at = end + 1;
    }
}

}  // namespace

bool HttpHeaderReader::Line(std::string_view line) {
    if (Refused()) return false;
    if (final_) return true;
    if (statusDue_) {
        StartAnswer(line);
        return true;
    }
    if (line == "\r\n" || line == "\n") {
        EndBlock();
        return !Refused();
    }
    const bool folded = !line.empty() && (line.front() == ' ' || line.front() == '\t');
    const bool overCap = ++lines_ > MaxLines;
    if (folded) {
        // libcurl reads the line before alone.
        if (framingBefore_) Refuse("its " + headers_.back().first + " line is folded");
        framingBefore_ = false;
        // A folded line goes on with the line before; with that one dropped,
        // or none before it, it goes too.
        if (!continuable_) return true;
        auto& [key, value] = headers_.back();
        if (overCap) {
            Drop(key);
            continuable_ = false;
            return true;
        }
        const std::string_view more = Trimmed(line);
        if (!more.empty()) {
            if (!value.empty()) value += ' ';
            value += more;
        }
        return true;
    }
    continuable_ = false;
    framingBefore_ = false;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return true;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    // libcurl matches a name only when the colon follows it at once.
    if (const size_t end = name.find_last_not_of(" \t") + 1; end < name.size()) {
        const std::string bare(name.substr(0, end));
        if (ActedOn(bare)) Refuse("it has white space before the colon of " + bare);
    }
    // Followed whatever the cap, as libcurl keeps no count.
    if (status_ >= 300 && status_ < 400 && SameName(name, "Location") && !value.empty()) location_ = true;
    if (FramesTheBody(name)) {
        if (overCap) Refuse("its " + std::string(name) + " line comes past the cap of " + std::to_string(MaxLines) +
                            " header lines");
        else if (SameName(name, "Content-Length")) ReadLength(value);
    }
    if (overCap) {
        Drop(name);
        return true;
    }
    headers_.emplace_back(std::string(name), std::string(value));
    continuable_ = true;
    framingBefore_ = FramesTheBody(name);
    return true;
}

void HttpHeaderReader::StartAnswer(std::string_view statusLine) {
    statusDue_ = false;
    problem_.clear();
    headers_.clear();
    lines_ = 0;
    continuable_ = false;
    framingBefore_ = false;
    dropped_.clear();
    namesLost_ = false;
    location_ = false;
    length_.reset();
    status_ = 0;
    version_.clear();
    statusText_.clear();
    const std::string_view line = Trimmed(statusLine);
    const size_t space = line.find(' ');
    if (line.starts_with("HTTP/")) version_ = line.substr(5, space == std::string_view::npos ? space : space - 5);
    if (space == std::string_view::npos) return;
    statusText_ = Trimmed(line.substr(space + 1));
    std::from_chars(statusText_.data(), statusText_.data() + statusText_.size(), status_);
}

void HttpHeaderReader::EndBlock() {
    // An interim answer, or a redirect libcurl follows: another answer comes.
    const bool interim = status_ >= 100 && status_ < 200;
    const bool followed = status_ >= 300 && status_ < 400 && location_;
    if (interim || followed) {
        statusDue_ = true;
        return;
    }
    final_ = true;
    if (!problem_.empty()) refusal_ = "the server's answer cannot be read as it was sent: " + problem_;
}

void HttpHeaderReader::Refuse(std::string why) {
    if (problem_.empty()) problem_ = std::move(why);
}

void HttpHeaderReader::ReadLength(std::string_view value) {
    ForEachElement(value, [this](std::string_view element) {
        uint64_t length = 0;
        const char* end = element.data() + element.size();
        const auto parsed = std::from_chars(element.data(), end, length);
        if (element.empty() || parsed.ec != std::errc() || parsed.ptr != end || length > INT64_MAX) {
            Refuse("its Content-Length is not a length");
        } else if (length_ && *length_ != length) {
            Refuse("its Content-Length lines disagree");
        } else {
            length_ = length;
        }
    });
}

void HttpHeaderReader::Drop(std::string_view name) {
    if (Dropped(name)) return;
    if (dropped_.size() < MaxDroppedNames) dropped_.emplace_back(name);
    else namesLost_ = true;
}

bool HttpHeaderReader::Dropped(std::string_view name) const {
    if (namesLost_) return true;
    for (const std::string& lost : dropped_)
        if (SameName(lost, name)) return true;
    return false;
}

std::string HttpHeaderReader::Header(std::string_view name) const {
    for (const auto& [key, value] : headers_)
        if (SameName(key, name)) return value;
    return {};
}

std::optional<std::string> HttpHeaderReader::HeaderList(std::string_view name) const {
    if (Dropped(name)) return std::nullopt;
    std::string list;
    bool first = true;
    for (const auto& [key, value] : headers_) {
        if (!SameName(key, name)) continue;
        if (!first) list += ", ";
        list += value;
        first = false;
    }
    return list;
}

std::optional<std::string> HttpHeaderReader::HeaderValue(std::string_view name) const {
    if (Dropped(name)) return std::nullopt;
    const std::string* first = nullptr;
    for (const auto& [key, value] : headers_) {
        if (!SameName(key, name)) continue;
        if (!first) first = &value;
        else if (!Agree(name, *first, value)) return std::nullopt;
    }
    return first ? *first : std::string();
}

std::optional<int64_t> HttpHeaderReader::HeaderDate(std::string_view name) const {
    const std::optional<std::string> value = HeaderValue(name);
    if (!value) return std::nullopt;
    return DateOf(*value);
}

bool HttpHeaderReader::Chunked() const {
    bool chunked = false;
    for (const auto& [key, value] : headers_)
        if (SameName(key, "Transfer-Encoding"))
            ForEachElement(value, [&chunked](std::string_view coding) {
                chunked = chunked || SameName(coding, "chunked");
            });
    return chunked;
}

}  // namespace engine
