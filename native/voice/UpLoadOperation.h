#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zt {

// Raw data or a text field of a form body.
struct FormData {
    std::string bytes;
};
using FormValue = std::variant<FormData, std::string>;

// Posts a finished recording, encoded to AMR, to the voice service as a
// multipart form: one "name" field and one "file" field, both named after the
// recording. Synchronous: it blocks its caller (never the frame) up to the
// 10 s time-out, and the delegate has the outcome when it returns.
class UpLoadOperation {
public:
    static constexpr const char* kBoundary = "AaB03x";
    static constexpr double kTimeoutSeconds = 10.0;

    // upLoadSuccess:(payload) with "<name>:0" or "<name>:1".
    std::function<void(const std::string&)> upLoadSuccess;

    void UpLoadingT_serverUrl_fileName(const std::string& path, const std::string& serverUrl,
                                       const std::string& fileName);
    // The same with the recording's PCM already read.
    void UpLoadPcm_serverUrl_fileName(const std::string& pcm, const std::string& serverUrl,
                                      const std::string& fileName);
    // Encodes on the global queue, sends without blocking anyone and hands
    // the payload to `done` on the main queue.
    static void UpLoadInBackground(std::string pcm, std::string serverUrl, std::string fileName,
                                   std::function<void(const std::string&)> done);

    // The boundary for `payload`: "AaB03x", or a longer one when the payload
    // holds that delimiter line.
    static std::string BoundaryFor(const std::string& name, const std::string& payload);
    static std::string BuildBody(const std::string& boundary, const std::string& name, const std::string& amr);
    // The second body builder (boundary "------------0x0x0x0x0x0x0x0x"), in the given order.
    static std::string generateFormDataFromPostDictionary(const std::vector<std::pair<std::string, FormValue>>& fields);
};

}  // namespace zt
