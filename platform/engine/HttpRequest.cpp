#include "platform/engine/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>

#include "platform/engine/HttpHeaderReader.h"
#include "platform/engine/StaticState.h"

namespace engine {

double HttpRequest::headerTimeout = HttpRequest::DefaultHeaderTimeout;
double HttpRequest::readTimeout = HttpRequest::DefaultReadTimeout;

namespace {

[[maybe_unused]] const bool timeoutsReset = [] {
    StaticState::AddResetHook([] {
        HttpRequest::headerTimeout = HttpRequest::DefaultHeaderTimeout;
        HttpRequest::readTimeout = HttpRequest::DefaultReadTimeout;
    });
    return true;
}();

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::string Seconds(double seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

struct HttpResponse::Transfer {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* requestHeaders = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    // The answers' header lines, as libcurl reads them.
    HttpHeaderReader reader;

    // What arrived of the body and is not read yet: `held` from `taken` on.
    std::string held;
    size_t taken = 0;
    int64_t received = 0;
    bool paused = false;
    bool done = false;
    CURLcode result = CURLE_OK;

    ~Transfer() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        curl_slist_free_all(requestHeaders);
    }

    size_t Held() const { return held.size() - taken; }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        // Before the hold, so the call that comes again after a pause finds
        // the reader final.
        if (!self->reader.Body()) return 0;
        // The reader is behind: the transfer waits, and this block comes again.
        if (self->Held() >= HeldBytes) {
            self->paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        if (self->taken > 0) {
            self->held.erase(0, self->taken);
            self->taken = 0;
        }
        self->held.append(data, size * count);
        self->received += static_cast<int64_t>(size * count);
        return size * count;
    }

    // Moves the transfer on until `ready` or `deadline`; false when the
    // deadline came first.
    template <class Ready>
    bool RunUntil(Ready ready, Clock::time_point deadline) {
        int running = 0;
        for (;;) {
            curl_multi_perform(multi, &running);
            Collect();
            if (done || ready()) return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            // libcurl shortens the wait to its own next timer.
            curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min<long long>(left, 1000)), nullptr);
        }
    }

    void Collect() {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            done = true;
            result = message->data.result;
        }
    }

    std::string Failure() const { return errorBuffer[0] ? errorBuffer : curl_easy_strerror(result); }
};

HttpResponse::HttpResponse() = default;
HttpResponse::~HttpResponse() = default;

std::unique_ptr<HttpResponse> HttpRequest::GetResponse() {
    auto response = std::make_unique<HttpResponse>();
    response->url_ = url_;
    response->transfer_ = std::make_unique<HttpResponse::Transfer>();
    HttpResponse::Transfer& transfer = *response->transfer_;
    transfer.easy = curl_easy_init();
    transfer.multi = curl_multi_init();
    if (!transfer.easy || !transfer.multi) throw HttpException("the request cannot start");
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    transfer.reader.Attach(easy, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpResponse::Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // libcurl keeps its own copy of option strings.
    if (rangeFrom_ >= 0) curl_easy_setopt(easy, CURLOPT_RANGE, (std::to_string(rangeFrom_) + "-").c_str());
    for (const std::string& header : headers_)
        transfer.requestHeaders = curl_slist_append(transfer.requestHeaders, header.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.requestHeaders);
    if (curl_multi_add_handle(transfer.multi, easy) != CURLM_OK) throw HttpException("the request cannot start");

    HttpHeaderReader& reader = transfer.reader;
    if (!transfer.RunUntil([&] { return reader.Final() || reader.Refused(); }, After(headerTimeout)))
        throw HttpException("no answer came within " + Seconds(headerTimeout) + " s");
    if (transfer.done && transfer.result == CURLE_OK) reader.Ended();
    // Nothing of a refused answer is handed over: not its status, nor its body.
    if (reader.Refused()) throw HttpException(reader.Refusal());
    if (!reader.Final())
        throw HttpException(transfer.done && transfer.result != CURLE_OK ? transfer.Failure() : "no answer came");
    response->status_ = reader.Status();
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    response->contentLength_ = length;
    if (reader.Framed())
        response->delimited_ = HttpResponse::BodyEnd::Framing;
    else if (length < 0)
        response->delimited_ = HttpResponse::BodyEnd::Close;
    // A Content-Range said twice over names no range: none is handed on.
    if (reader.Status() >= 400)
        throw HttpException("status " + std::to_string(reader.Status()), reader.Status(),
                            reader.HeaderValue("Content-Range").value_or(""));
    return response;
}

std::string HttpResponse::Header(const std::string& name) const {
    return transfer_ ? transfer_->reader.Header(name) : std::string();
}

std::optional<std::string> HttpResponse::HeaderList(const std::string& name) const {
    return transfer_ ? transfer_->reader.HeaderList(name) : std::string();
}

std::optional<std::string> HttpResponse::HeaderValue(const std::string& name) const {
    return transfer_ ? transfer_->reader.HeaderValue(name) : std::string();
}

std::optional<int64_t> HttpResponse::HeaderDate(const std::string& name) const {
    return transfer_ ? transfer_->reader.HeaderDate(name) : int64_t{-1};
}

int64_t HttpResponse::BodyLength() const { return transfer_ ? transfer_->received : 0; }

bool HttpResponse::EndedInOrder() const {
    // libcurl ends a body cut short of its length or before its last chunk
    // with CURLE_PARTIAL_FILE; one the close ended it cannot tell from a cut.
    return transfer_ && transfer_->done && transfer_->result == CURLE_OK;
}

size_t HttpResponse::Read(char* buffer, size_t count) {
    if (!transfer_) return 0;
    Transfer& transfer = *transfer_;
    if (transfer.Held() == 0 && !transfer.done) {
        if (transfer.paused) {
            transfer.paused = false;
            curl_easy_pause(transfer.easy, CURLPAUSE_CONT);
        }
        // Only the wait for this read counts: frames between reads do not.
        if (!transfer.RunUntil([&] { return transfer.Held() > 0; }, After(HttpRequest::readTimeout)))
            throw HttpException("no byte of the body came within " + Seconds(HttpRequest::readTimeout) + " s",
                                status_);
    }
    if (transfer.Held() == 0) {
        // libcurl went on past the answer read as final.
        if (transfer.reader.Refused()) throw HttpException(transfer.reader.Refusal());
        if (transfer.result != CURLE_OK && transfer.result != CURLE_PARTIAL_FILE)
            throw HttpException(transfer.Failure(), status_);
        return 0;
    }
    const size_t n = std::min({count, MaxReadBytes, transfer.Held()});
    std::memcpy(buffer, transfer.held.data() + transfer.taken, n);
    transfer.taken += n;
    if (transfer.paused && transfer.Held() < HeldBytes) {
        transfer.paused = false;
        // May hand over what waited at once, through OnBody.
        curl_easy_pause(transfer.easy, CURLPAUSE_CONT);
    }
    return n;
}

}  // namespace engine
