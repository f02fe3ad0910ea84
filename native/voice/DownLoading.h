#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zt {

// Fetches voices by name from the voice service
// ("<address>?act=sendVoice&file=<percent-encoded name>"). Each download is
// its own transfer keyed by name: a second download never overwrites the
// buffer or the name of one still running, and each answer is reported under
// its own name. A newer download of the same name supersedes the older one,
// whose answer is dropped. Answers arrive on the main queue.
class DownLoading {
public:
    static constexpr std::size_t kMaxVoiceBytes = 256 * 1024;

    // (body, voice name)
    std::function<void(const std::string&, const std::string&)> downLoadingSuccess;
    // (error code as decimal text, voice name)
    std::function<void(const std::string&, const std::string&)> downLoadingFail;

    DownLoading();
    ~DownLoading();
    DownLoading(const DownLoading&) = delete;
    DownLoading& operator=(const DownLoading&) = delete;

    // Starts the download and returns at once.
    void download_voiceid(const std::string& downloadUrl, const std::string& voiceId);
    std::size_t runningCount() const { return running_.size(); }

    static std::string DownloadAddress(const std::string& downloadUrl, const std::string& voiceId);
    // Every byte but letters, digits and "-_.~" as %XX.
    static std::string PercentEncode(const std::string& text);

private:
    struct Transfer {
        int taskId = 0;
        unsigned generation = 0;
    };
    void Finish(const std::string& voiceId, unsigned generation, long status, const std::string& body, int errorCode,
                bool failed);

    std::map<std::string, Transfer> running_;
    unsigned generation_ = 0;
    // Shared with completions so one arriving after destruction is dropped.
    std::shared_ptr<DownLoading*> self_;
};

}  // namespace zt
