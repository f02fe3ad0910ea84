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

// libcurl's white space: space, tab, LF, VT, FF and CR.
bool CurlSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A Location line libcurl acts on: the name at once followed by its colon, and
// a value that is not empty once libcurl's white space is skipped (it reads
// the value only up to a NUL).
bool FollowedLocation(std::string_view line) {
    constexpr std::string_view name = "Location:";
    if (line.size() < name.size() || strncasecmp(line.data(), name.data(), name.size()) != 0) return false;
    for (const char c : line.substr(name.size()))
        if (!CurlSpace(c)) return c != '\0';
    return false;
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

void HttpHeaderReader::Attach(CURL* easy, long maxRedirects) {
    easy_ = easy;
    // Addresses come from downloaded configuration: nothing but the web.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    // A proxy's answer to CONNECT is not the site's.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpHeaderReader::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
}

size_t HttpHeaderReader::OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<HttpHeaderReader*>(user);
    return self->Line(std::string_view(data, size * count)) ? size * count : 0;
}

bool HttpHeaderReader::Body() {
    if (Refused()) return false;
    return final_ || RefuseNow("its body began before its header block ended");
}

void HttpHeaderReader::Ended() {
    if (!Refused() && !final_) RefuseNow("it ended before its header block did");
}

bool HttpHeaderReader::Line(std::string_view line) {
    if (Refused()) return false;
    long redirects = 0;
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_REDIRECT_COUNT, &redirects);
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    // libcurl moves its count only once it goes on to the next answer.
    if (final_) return redirects == redirects_ || RefuseNow("libcurl went on to another answer after it");
    if (followed_) {
        // The followed redirect's trailers.
        if (redirects == redirects_) return true;
        followed_ = false;
        statusDue_ = true;
    } else if (!statusDue_ && redirects != redirects_) {
        return RefuseNow("libcurl went on to another answer before its header block ended");
    }
    if (statusDue_) {
        redirects_ = redirects;
        StartAnswer(line, code);
        return !Refused();
    }
    if (line.empty()) return true;
    // libcurl ends a block at any line that begins with CR or LF, and takes
    // the rest of the line for nothing: what follows is the body.
    if (line.front() == '\r' || line.front() == '\n') {
        if (line != "\r\n" && line != "\n")
            return RefuseNow("a line of its header block begins with a carriage return");
        EndBlock();
        return !Refused();
    }
    HeaderLine(line);
    return true;
}

void HttpHeaderReader::HeaderLine(std::string_view line) {
    const bool folded = line.front() == ' ' || line.front() == '\t';
    const bool overCap = ++lines_ > MaxLines;
    if (folded) {
        // libcurl reads the line before alone.
        if (framingBefore_) Problem("its " + headers_.back().first + " line is folded");
        framingBefore_ = false;
        // A folded line goes on with the line before; with that one dropped,
        // or none before it, it goes too.
        if (!continuable_) return;
        auto& [key, value] = headers_.back();
        if (overCap) {
            Drop(key);
            continuable_ = false;
            return;
        }
        const std::string_view more = Trimmed(line);
        if (!more.empty()) {
            if (!value.empty()) value += ' ';
            value += more;
        }
        return;
    }
    continuable_ = false;
    framingBefore_ = false;
    // Followed whatever the cap, as libcurl keeps no count.
    if (status_ >= 300 && status_ < 400 && FollowedLocation(line)) location_ = true;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    // libcurl matches a name only when the colon follows it at once.
    if (const size_t end = name.find_last_not_of(" \t") + 1; end < name.size()) {
        const std::string bare(name.substr(0, end));
        if (ActedOn(bare)) Problem("it has white space before the colon of " + bare);
    }
    if (FramesTheBody(name)) {
        if (overCap) Problem("its " + std::string(name) + " line comes past the cap of " + std::to_string(MaxLines) +
                             " header lines");
        else if (SameName(name, "Content-Length")) ReadLength(value);
        else ReadCodings(value);
    }
    if (overCap) {
        Drop(name);
        return;
    }
    headers_.emplace_back(std::string(name), std::string(value));
    continuable_ = true;
    framingBefore_ = FramesTheBody(name);
}

void HttpHeaderReader::StartAnswer(std::string_view statusLine, long code) {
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
    statusText_.clear();
    framedLink_ = false;
    // libcurl reads any case of the label, and a lower-case one as a 200.
    if (!statusLine.starts_with("HTTP/")) {
        RefuseNow("its status line does not begin with HTTP/");
        return;
    }
    const std::string_view line = Trimmed(statusLine);
    const size_t space = line.find(' ');
    if (space != std::string_view::npos) {
        statusText_ = Trimmed(line.substr(space + 1));
        std::from_chars(statusText_.data(), statusText_.data() + statusText_.size(), status_);
    }
    if (status_ != code) {
        RefuseNow("libcurl reads its status line as status " + std::to_string(code));
        return;
    }
    // libcurl takes a 101 it did not ask for as the answer, and what follows as its body.
    if (status_ == 101) {
        RefuseNow("it switches protocols, which was not asked");
        return;
    }
    // Only a link of frames gives libcurl the status as a pseudo-header.
    curl_header* pseudo = nullptr;
    framedLink_ = curl_easy_header(easy_, ":status", 0, CURLH_PSEUDO, -1, &pseudo) == CURLHE_OK;
}

void HttpHeaderReader::EndBlock() {
    // An interim answer, or a redirect libcurl follows: another answer comes.
    if (status_ >= 100 && status_ < 200) {
        statusDue_ = true;
        return;
    }
    if (status_ >= 300 && status_ < 400 && location_) {
        followed_ = true;
        return;
    }
    final_ = true;
    if (!problem_.empty()) refusal_ = std::string(RefusalPrefix) + problem_;
}

void HttpHeaderReader::Problem(std::string why) {
    if (problem_.empty()) problem_ = std::move(why);
}

bool HttpHeaderReader::RefuseNow(const std::string& why) {
    if (refusal_.empty()) refusal_ = std::string(RefusalPrefix) + why;
    return false;
}

void HttpHeaderReader::ReadLength(std::string_view value) {
    ForEachElement(value, [this](std::string_view element) {
        uint64_t length = 0;
        const char* end = element.data() + element.size();
        const auto parsed = std::from_chars(element.data(), end, length);
        if (element.empty() || parsed.ec != std::errc() || parsed.ptr != end || length > INT64_MAX) {
            Problem("its Content-Length is not a length");
        } else if (length_ && *length_ != length) {
            Problem("its Content-Length lines disagree");
        } else {
            length_ = length;
        }
    });
}

void HttpHeaderReader::ReadCodings(std::string_view value) {
    // libcurl undoes every transfer coding it is sent, asked or not: the body
    // it hands over would not be the one sent.
    ForEachElement(value, [this](std::string_view coding) {
        if (!coding.empty() && !SameName(coding, "chunked"))
            Problem("its Transfer-Encoding names " + std::string(coding));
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
