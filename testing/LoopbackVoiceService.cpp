/*
 * Serves voice uploads and downloads from memory. Both constructors end in Install, which routes
 * kPath to Serve. Serve records the request and copies the mode and delay under the lock, lets a
 * failure mode answer first, then looks up a GET by its query or parses a POST form and hands it
 * to Store. The test's knobs and readers take the same mutex, so they can be used while requests
 * are being served.
 */
#include "testing/LoopbackVoiceService.h"

#include <cctype>

namespace zt::testing {
namespace {

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The digits are checked before std::stoi, which would throw on others; a '%' without two
        // hex digits after it stays as it is. "a%20b+c" becomes "a b c".
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i] == '+' ? ' ' : text[i]);
        }
    }
    return out;
}

std::string QueryValue(const std::string& query, const std::string& key) {
    std::size_t at = 0;
    // `at` may equal the size: an empty query or a trailing '&' then gives one empty pair, which
    // has no '=' and is passed over, and the next `at` ends the loop.
    while (at <= query.size()) {
        std::size_t end = query.find('&', at);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(at, end - at);
        const std::size_t eq = pair.find('=');
        // The first matching key wins, and only its value is decoded. For "file" in
        // "act=sendVoice&file=7_1" the first pair ends at 13, the second starts at 14 and gives
        // "7_1".
        if (eq != std::string::npos && pair.substr(0, eq) == key) return PercentDecode(pair.substr(eq + 1));
        at = end + 1;
    }
    return {};
}

// The value of `name` among the `;`-separated parameters of a header line.
std::string HeaderParameter(const std::string& line, const std::string& name) {
    const std::string key = name + "=";
    std::size_t at = line.find(key);
    if (at == std::string::npos) return {};
    at += key.size();
    // A quoted value runs to the next quote and may hold spaces or semicolons; one whose quote is
    // never closed counts as absent.
    if (at < line.size() && line[at] == '"') {
        const std::size_t end = line.find('"', at + 1);
        return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
    }
    std::size_t end = line.find_first_of("; \r\n", at);
    return line.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

}  // namespace

// server_ points into own_, so own_ has to stay declared before it: members are initialized in
// declaration order.
LoopbackVoiceService::LoopbackVoiceService() : own_(std::in_place), server_(&*own_) { Install(); }

LoopbackVoiceService::LoopbackVoiceService(LoopbackHttpServer& server) : server_(&server) { Install(); }

LoopbackVoiceService::~LoopbackVoiceService() {
    // own_ is filled only by the default constructor; a server passed in keeps running and loses
    // just this route.
    if (own_)
        own_->Stop();
    else
        server_->Remove(kPath);
}

void LoopbackVoiceService::Install() {
    server_->Handle(kPath, [this](const LoopbackHttpServer::Request& request) { return Serve(request); });
}

void LoopbackVoiceService::SetMode(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

void LoopbackVoiceService::SetDelay(double seconds) {
    std::lock_guard lock(mutex_);
    delay_ = seconds;
}

void LoopbackVoiceService::Put(const std::string& name, std::string bytes) {
    std::lock_guard lock(mutex_);
    Store(name, std::move(bytes));
}

void LoopbackVoiceService::AnswerDownload(const std::string& name, std::string body) {
    std::lock_guard lock(mutex_);
    downloadAnswers_[name] = std::move(body);
}

std::optional<std::string> LoopbackVoiceService::Voice(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(name);
    if (it == voices_.end()) return std::nullopt;
    return it->second;
}

// Takes no lock itself: Put and Serve already hold the mutex, and std::mutex cannot be locked
// twice by one thread.
void LoopbackVoiceService::Store(const std::string& name, std::string bytes) {
    // insert_or_assign reports true only for a new key, so a repeated name gets the new bytes but
    // keeps its single, first place in order_.
    if (voices_.insert_or_assign(name, std::move(bytes)).second) order_.push_back(name);
}

std::vector<std::string> LoopbackVoiceService::Names() const {
    std::lock_guard lock(mutex_);
    return order_;
}

std::size_t LoopbackVoiceService::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

LoopbackHttpServer::Request LoopbackVoiceService::LastRequest() const {
    std::lock_guard lock(mutex_);
    return last_;
}

// `bytes` must not contain a line break followed by the delimiter, or ParseMultipart would end the
// file part there.
std::string LoopbackVoiceService::UploadRequest(const std::string& name, const std::string& bytes) {
    const std::string boundary = "voice-form-boundary";
    const std::string body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\n" + name +
                             "\r\n--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"voice.amr\"\r\n\r\n" +
                             bytes + "\r\n--" + boundary + "--\r\n";
    return std::string("POST ") + kPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; boundary=" +
           boundary + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

bool LoopbackVoiceService::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    // unsigned char matters here: std::isalnum is undefined for negative values, which a plain
    // char above 127 can give.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

std::optional<std::map<std::string, std::string>> LoopbackVoiceService::ParseMultipart(const std::string& body,
                                                                                    const std::string& boundary) {
    if (boundary.empty()) return std::nullopt;
    const std::string delimiter = "--" + boundary;
    std::map<std::string, std::string> fields;
    std::size_t at = body.find(delimiter);
    if (at != 0) return std::nullopt;
    for (;;) {
        // Each pass starts with `at` on a delimiter. If the body ends right after it, `at` equals
        // the size, both compares see an empty string, and the form is refused.
        at += delimiter.size();
        if (body.compare(at, 2, "--") == 0) return fields;  // the closing delimiter
        if (body.compare(at, 2, "\r\n") != 0) return std::nullopt;
        at += 2;
        const std::size_t headersEnd = body.find("\r\n\r\n", at);
        if (headersEnd == std::string::npos) return std::nullopt;
        const std::string headers = body.substr(at, headersEnd - at);
        const std::size_t contentStart = headersEnd + 4;
        // The line break before a delimiter belongs to the delimiter, so the content keeps its own
        // breaks and may be empty. With content "abc" at 100, `next` is 103, three bytes are
        // taken, and `at` moves to 105, on the dashes.
        const std::size_t next = body.find("\r\n" + delimiter, contentStart);
        if (next == std::string::npos) return std::nullopt;
        const std::string name = HeaderParameter(headers, "name");
        if (name.empty()) return std::nullopt;
        // A repeated field name keeps the last content.
        fields[name] = body.substr(contentStart, next - contentStart);
        at = next + 2;
    }
}

LoopbackHttpServer::Reply LoopbackVoiceService::Serve(const LoopbackHttpServer::Request& request) {
    Mode mode;
    LoopbackHttpServer::Reply reply;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the mode is looked at, so LastRequest also shows requests that are
        // failed, left hanging or dropped. The delay is likewise set for all modes.
        last_ = request;
        mode = mode_;
        reply.delaySeconds = delay_;
    }
    switch (mode) {
        case Mode::Fail500: reply.status = 500; reply.body = "failure"; return reply;
        case Mode::Hang: reply.silent = true; return reply;
        case Mode::Drop: reply.reset = true; return reply;
        case Mode::Normal: break;
    }
    if (request.method == "GET") {
        const std::string name = QueryValue(request.query, "file");
        std::lock_guard lock(mutex_);
        // A set answer goes before both the stored voice and the name check.
        if (auto it = downloadAnswers_.find(name); it != downloadAnswers_.end()) {
            reply.body = it->second;
            return reply;
        }
        auto it = voices_.find(name);
        // Put does not check names, so a voice stored under an invalid one is still answered with
        // "error" here. The status is left as it was.
        reply.body = IsValidName(name) && it != voices_.end() ? it->second : "error";
        return reply;
    }
    if (request.method != "POST") {
        reply.status = 405;
        return reply;
    }
    if (request.body.size() > kMaxBodyBytes) {
        reply.status = 413;
        return reply;
    }
    // A Content-Type without a boundary yields an empty string, which ParseMultipart refuses, so
    // the upload ends in 400.
    const auto fields = ParseMultipart(request.body, HeaderParameter(request.Header("Content-Type"), "boundary"));
    if (!fields || !fields->count("name") || !fields->count("file") || !IsValidName(fields->at("name"))) {
        reply.status = 400;
        reply.body = "error";
        return reply;
    }
    // Locked only now, so parsing a large form does not hold up the test's calls.
    std::lock_guard lock(mutex_);
    Store(fields->at("name"), fields->at("file"));
    reply.body = "ok";
    return reply;
}

}  // namespace zt::testing
