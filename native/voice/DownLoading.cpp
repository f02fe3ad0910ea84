/*
 * Downloads voices over HTTP and reports each result through one of two callbacks.
 * download_voiceid records a transfer under the voice name with a fresh generation number, and the
 * completion hands both back to Finish, which reports only if they still match the entry.
 * Completions reach the object through a shared pointer cell that the destructor clears.
 */
#include "native/voice/DownLoading.h"

#include <memory>

#include "platform/ios/HttpClient.h"

namespace zt {

// The unsigned loop variable keeps c >> 4 within the 16 digits for bytes above 127; a space
// becomes %20.
std::string DownLoading::PercentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0x0F]);
        }
    }
    return out;
}

DownLoading::DownLoading() : self_(std::make_shared<DownLoading*>(this)) {}

// The cell is cleared before cancelling, so a completion that still runs finds null and returns.
DownLoading::~DownLoading() {
    *self_ = nullptr;
    for (const auto& [name, transfer] : running_) iOS::HttpClient::cancel(transfer.taskId);
}

std::string DownLoading::DownloadAddress(const std::string& downloadUrl, const std::string& voiceId) {
    return downloadUrl + "?act=sendVoice&file=" + PercentEncode(voiceId);
}

void DownLoading::download_voiceid(const std::string& downloadUrl, const std::string& voiceId) {
    iOS::HttpRequest request;
    request.url = DownloadAddress(downloadUrl, voiceId);
    request.maxResponseBytes = kMaxVoiceBytes;
    const unsigned generation = ++generation_;
    // Held weakly, so a pending request does not keep the cell alive.
    std::weak_ptr<DownLoading*> owner = self_;
    // Replacing the entry makes the older transfer of this name stale.
    Transfer& transfer = running_[voiceId];
    transfer.generation = generation;
    transfer.taskId = iOS::HttpClient::dataTask(
        std::move(request), iOS::CompletionQueue::Main,
        [owner, voiceId, generation](const iOS::HttpResponse& response) {
            auto held = owner.lock();
            if (!held || *held == nullptr) return;
            (*held)->Finish(voiceId, generation, response.status, response.body,
                            response.error ? response.error->code : 0, response.error.has_value());
        });
}

void DownLoading::Finish(const std::string& voiceId, unsigned generation, long, const std::string& body,
                         int errorCode, bool failed) {
    auto it = running_.find(voiceId);
    if (it == running_.end() || it->second.generation != generation) return;
    // Erased before the callback, so a callback may start the same name again without its new
    // entry being lost.
    running_.erase(it);
    if (failed) {
        if (downLoadingFail) downLoadingFail(std::to_string(errorCode), voiceId);
    } else if (downLoadingSuccess) {
        downLoadingSuccess(body, voiceId);
    }
}

}  // namespace zt
