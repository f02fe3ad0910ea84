#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AssetBundle;

// Fields of a form POST, sent url-encoded in the order they were added.
class WWWForm {
public:
    void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    // "a=1&b=x%20y"
    std::string Encode() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

// The engine's downloader: a GET (or a form POST) of one http or https
// address that starts at construction and runs off the main thread; a
// file:// address is read from disk (a GET only) and completes likewise. Its
// result becomes visible on the main thread only, at the start of a frame
// (isDone flips in the frame poller), so a script polling it once per frame
// sees a stable state for the whole frame.
class WWW {
public:
    struct Options {
        // Real-time limit of the whole transfer; 0 leaves it to the caller.
        double timeoutSeconds = 0.0;
    };

    // The bytes of a POST that is not a form (a JSON text, say).
    struct PostBody {
        std::string bytes;
    };

    explicit WWW(std::string url);
    WWW(std::string url, const WWWForm& form);
    WWW(std::string url, PostBody body);
    WWW(std::string url, const WWWForm* form, const Options& options);
    // Cancels a transfer still running.
    ~WWW();
    WWW(const WWW&) = delete;
    WWW& operator=(const WWW&) = delete;

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Empty when the download succeeded; else e.g. "500 Internal Server Error"
    // or the transport's own text ("Couldn't connect to server").
    const std::string& error() const { return error_; }
    // The body received (also for an HTTP error status).
    const std::string& text() const { return text_; }
    const std::string& bytes() const { return text_; }
    // The body read as an asset bundle once done; none when it is not one
    // (or the download failed). Asked again, the same bundle.
    std::shared_ptr<AssetBundle> assetBundle();
    // Bytes received so far (any thread may be writing them; read on the main thread).
    long long bytesDownloaded() const;
    // 0 to 1: the share of the announced length received, 1 once done.
    float progress() const;
    // The HTTP status, 0 when no answer came.
    long responseCode() const { return responseCode_; }

    // Aborts a running transfer at once; the download then never completes.
    void Dispose();

    // Blocks the calling (main) thread until the transfer has finished and
    // publishes its result in place, without waiting for a frame; gives up
    // after `maxSeconds` of real time (then false, and the download runs on).
    // For the few synchronous reads that cannot wait for the frame poller.
    bool WaitUntilDone(double maxSeconds);

    // Percent-encodes every byte but ASCII letters, digits and "-_.~" (a
    // space too, as %20), so the text is safe as one query value.
    static std::string EscapeURL(std::string_view text);

    // Number of transfers whose worker has not been joined yet (tests).
    static int ActiveCount();
    // Files read through file:// are bounded like bundles.
    static constexpr long long MaxFileBytes = 256ll << 20;

    struct Job;

private:
    friend struct WWWPoller;
    WWW(std::string url, const WWWForm* form, const Options& options, const std::string* body);
    void Poll();

    std::string url_;
    std::shared_ptr<Job> job_;
    bool done_ = false;
    bool disposed_ = false;
    std::string error_;
    std::string text_;
    long responseCode_ = 0;
    std::shared_ptr<AssetBundle> bundle_;
    bool bundleRead_ = false;
};

}  // namespace engine
