#include "platform/engine/HttpRequest.h"

#include <curl/curl.h>

#include <strings.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

using Headers = std::vector<std::pair<std::string, std::string>>;

// One header line at a time, the status line included. Redirects are
// followed, so each status line starts the headers afresh: the caller sees
// only the final answer's.
size_t CollectHeader(char* data, size_t size, size_t count, void* user) {
    constexpr size_t MaxHeaders = 256;
    auto* headers = static_cast<Headers*>(user);
    std::string line(data, size * count);
    if (line.starts_with("HTTP/")) {
        headers->clear();
        return size * count;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0 || headers->size() >= MaxHeaders) return size * count;
    const size_t first = line.find_first_not_of(" \t", colon + 1);
    const size_t last = line.find_last_not_of(" \t\r\n");
    headers->emplace_back(line.substr(0, colon),
                          first == std::string::npos || last < first ? "" : line.substr(first, last - first + 1));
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
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CollectHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &response->headers_);
    const std::string range = std::to_string(rangeFrom_) + "-";
    if (rangeFrom_ >= 0) curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
    curl_slist* headers = nullptr;
    for (const std::string& header : headers_) headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    const CURLcode result = curl_easy_perform(easy);
    long status = 0;
    long version = 0;
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy, CURLINFO_HTTP_VERSION, &version);
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    response->status_ = static_cast<int>(status);
    response->contentLength_ = length;
    // libcurl answers a cut length or chunked body with CURLE_PARTIAL_FILE;
    // for one the close ended it cannot tell.
    response->endedInOrder_ = result == CURLE_OK;
    if (version >= CURL_HTTP_VERSION_2_0 || strcasestr(response->Header("Transfer-Encoding").c_str(), "chunked"))
        response->delimited_ = HttpResponse::BodyEnd::Framing;
    else if (length < 0)
        response->delimited_ = HttpResponse::BodyEnd::Close;
    // A body cut short still answers; the reader sees it end early.
    if (status == 0 || (result != CURLE_OK && result != CURLE_PARTIAL_FILE))
        throw HttpException(errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
    if (status >= 400)
        throw HttpException("status " + std::to_string(status), static_cast<int>(status), response->Header("Content-Range"));
    return response;
}

std::string HttpResponse::Header(const std::string& name) const {
    for (const auto& [key, value] : headers_)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

size_t HttpResponse::Read(char* buffer, size_t count) {
    const size_t n = std::min({count, MaxReadBytes, body_.size() - position_});
    std::memcpy(buffer, body_.data() + position_, n);
    position_ += n;
    return n;
}

}  // namespace engine
