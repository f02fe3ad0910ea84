/*
 * Turns PCM into AMR, wraps it with the recording's name in a multipart form and posts it to the
 * voice service. UploadRequest builds the request for both ways of sending:
 * UpLoadPcm_serverUrl_fileName waits for the response and calls upLoadSuccess, while
 * UpLoadInBackground encodes on a worker and passes the outcome to its callback. Both report
 * through Payload. The boundary is picked after encoding, since it depends on the bytes being
 * sent.
 */
#include "native/voice/UpLoadOperation.h"

#include <fstream>
#include <future>
#include <iterator>

#include "native/voice/AmrWav.h"
#include "platform/ios/GlobalQueue.h"
#include "platform/ios/HttpClient.h"

namespace zt {
namespace {

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Appends "x" and a counter until neither the name nor the payload holds the delimiter: with
// "--AaB03x" in the payload the next try is "AaB03xx1", then "AaB03xx2".
std::string UpLoadOperation::BoundaryFor(const std::string& name, const std::string& payload) {
    std::string boundary = kBoundary;
    // A delimiter inside a part would cut the form short at the service.
    int extra = 0;
    while (payload.find("--" + boundary) != std::string::npos || name.find("--" + boundary) != std::string::npos)
        boundary = std::string(kBoundary) + "x" + std::to_string(++extra);
    return boundary;
}

std::string UpLoadOperation::BuildBody(const std::string& boundary, const std::string& name, const std::string& amr) {
    const std::string delimiter = "--" + boundary;
    std::string body;
    // The name goes in twice, as field value and as file name; 256 leaves room for the fixed
    // lines.
    body.reserve(amr.size() + 256 + 2 * name.size());
    body += delimiter + "\r\n";
    body += "Content-Disposition: form-data; name=\"name\"\r\n\r\n";
    body += name + "\r\n";
    body += delimiter + "\r\n";
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"" + name + "\"\r\n";
    body += "Content-Type: application/octet-stream\r\n\r\n";
    body += amr;
    // The line break before the closing delimiter belongs to the delimiter, not to the audio, and
    // the trailing "--" ends the form.
    body += "\r\n" + delimiter + "--";
    return body;
}

std::string UpLoadOperation::generateFormDataFromPostDictionary(
    const std::vector<std::pair<std::string, FormValue>>& fields) {
    const std::string boundary = "------------0x0x0x0x0x0x0x0x";
    std::string body;
    for (const auto& [key, value] : fields) {
        body += "--" + boundary + "\r\n";
        // A data field's key becomes the file name under the fixed field name "file"; a text
        // field's key is the field name itself.
        if (const auto* data = std::get_if<FormData>(&value)) {
            body += "Content-Disposition: form-data; name=\"file\"; filename=\"" + key +
                    "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
            body += data->bytes;
        } else {
            body += "Content-Disposition: form-data; name=\"" + key + "\"\r\n\r\n";
            body += std::get<std::string>(value);
        }
        body += "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return body;
}

void UpLoadOperation::UpLoadingT_serverUrl_fileName(const std::string& path, const std::string& serverUrl,
                                                   const std::string& fileName) {
    UpLoadPcm_serverUrl_fileName(ReadWholeFile(path), serverUrl, fileName);
}

namespace {

iOS::HttpRequest UploadRequest(const std::string& pcm, const std::string& serverUrl, const std::string& fileName) {
    const std::string amr = AmrWav::EncodePCMToAMR(pcm, 1, 16);
    const std::string boundary = UpLoadOperation::BoundaryFor(fileName, amr);
    iOS::HttpRequest request;
    request.url = serverUrl;
    request.method = "POST";
    request.timeoutSeconds = UpLoadOperation::kTimeoutSeconds;
    request.body = UpLoadOperation::BuildBody(boundary, fileName, amr);
    // The length is taken from the finished body, so the body has to be built first.
    request.headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary},
                       {"Content-Length", std::to_string(request.body.size())},
                       {"Cache-Control", "no-cache"}};
    return request;
}

// A transport error or a status from 400 up gives "7_1:1", any other response "7_1:0".
std::string Payload(const std::string& fileName, const iOS::HttpResponse& response) {
    // A refused upload leaves nothing to point a chat message at.
    const bool failed = response.error.has_value() || response.status >= 400;
    return fileName + ":" + (failed ? "1" : "0");
}

}  // namespace

void UpLoadOperation::UpLoadPcm_serverUrl_fileName(const std::string& pcm, const std::string& serverUrl,
                                                  const std::string& fileName) {
    auto answered = std::make_shared<std::promise<iOS::HttpResponse>>();
    auto result = answered->get_future();
    // The response is delivered on the global queue because this thread blocks in get() until it
    // comes; the callback shares ownership of the promise, which keeps it alive until then.
    iOS::HttpClient::dataTask(UploadRequest(pcm, serverUrl, fileName), iOS::CompletionQueue::Global,
                              [answered](const iOS::HttpResponse& response) { answered->set_value(response); });
    const std::string payload = Payload(fileName, result.get());
    if (upLoadSuccess) upLoadSuccess(payload);
}

void UpLoadOperation::UpLoadInBackground(std::string pcm, std::string serverUrl, std::string fileName,
                                         std::function<void(const std::string&)> done) {
    // The lambda is mutable so that the inner callback can take `done` by move.
    iOS::GlobalQueue::async([pcm = std::move(pcm), serverUrl = std::move(serverUrl), fileName = std::move(fileName),
                             done = std::move(done)]() mutable {
        iOS::HttpClient::dataTask(UploadRequest(pcm, serverUrl, fileName), iOS::CompletionQueue::Main,
                                  [fileName, done = std::move(done)](const iOS::HttpResponse& response) {
                                      if (done) done(Payload(fileName, response));
                                  });
    });
}

}  // namespace zt
