#include "platform/engine/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}
}  // namespace

std::unique_ptr<HttpResponse> HttpRequest::GetResponse() {
    CURL* easy = curl_easy_init();
    if (!easy) throw HttpException("the request cannot start");
    auto response = std::make_unique<HttpResponse>();
    response->url_ = url_;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response->body_);
    const std::string range = std::to_string(rangeFrom_) + "-";
    if (rangeFrom_ >= 0) curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
    const CURLcode result = curl_easy_perform(easy);
    long status = 0;
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    curl_easy_cleanup(easy);
    response->status_ = static_cast<int>(status);
    response->contentLength_ = length;
    // A body cut short still answers; the reader sees it end early.
    if (status == 0 || (result != CURLE_OK && result != CURLE_PARTIAL_FILE))
        throw HttpException(errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
    if (status >= 400) throw HttpException("status " + std::to_string(status));
    return response;
}

size_t HttpResponse::Read(char* buffer, size_t count) {
    const size_t n = std::min({count, MaxReadBytes, body_.size() - position_});
    std::memcpy(buffer, body_.data() + position_, n);
    position_ += n;
    return n;
}

}  // namespace engine
