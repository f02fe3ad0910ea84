#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "testing/LoopbackHttpServer.h"

namespace zt::testing {

// The voice service on a loopback HTTP server (127.0.0.1 only): a multipart
// POST stores the "file" part under the "name" part, and
// GET ?act=sendVoice&file=<name> answers the stored bytes or "error". Names
// must match [A-Za-z0-9_.-]{1,64}; bodies over 1 MiB are refused. Voices are
// kept in memory.
//   LoopbackVoiceService voice;
//   ... upload to voice.Url() ...; voice.Voice("7_1") -> AMR bytes
class LoopbackVoiceService {
public:
    static constexpr const char* kPath = "/acceptVoice/index.php";
    static constexpr std::size_t kMaxBodyBytes = 1u << 20;

    enum class Mode { Normal, Fail500, Hang, Drop };

    // Serves on its own server, or on `server` (which must outlive this).
    LoopbackVoiceService();
    explicit LoopbackVoiceService(LoopbackHttpServer& server);
    // Serving ends before the voices go: its own server is stopped (what is
    // in flight is finished first), its route on another server removed.
    ~LoopbackVoiceService();
    LoopbackVoiceService(const LoopbackVoiceService&) = delete;
    LoopbackVoiceService& operator=(const LoopbackVoiceService&) = delete;

    std::string Url() const { return server_->Url(kPath); }
    LoopbackHttpServer& server() { return *server_; }

    // Knobs, for both directions.
    void SetMode(Mode mode);
    void SetDelay(double seconds);
    // Stores `bytes` under `name` directly.
    void Put(const std::string& name, std::string bytes);
    // Answers `body` to downloads of `name` instead of its voice.
    void AnswerDownload(const std::string& name, std::string body);

    std::optional<std::string> Voice(const std::string& name) const;
    std::size_t VoiceCount() const;
    // The names stored, in the order they first arrived.
    std::vector<std::string> Names() const;
    // The last request as read (method, headers and body).
    LoopbackHttpServer::Request LastRequest() const;

    static bool IsValidName(const std::string& name);
    // The upload of `bytes` under `name`, the whole request as a client
    // writes it (for RawHttpExchange).
    static std::string UploadRequest(const std::string& name, const std::string& bytes);
    // The form's fields by name ("name" and "file"), parsed with `boundary`;
    // none when the form is malformed.
    static std::optional<std::map<std::string, std::string>> ParseMultipart(const std::string& body,
                                                                         const std::string& boundary);

private:
    void Install();
    // With the lock held.
    void Store(const std::string& name, std::string bytes);
    LoopbackHttpServer::Reply Serve(const LoopbackHttpServer::Request& request);

    std::optional<LoopbackHttpServer> own_;
    LoopbackHttpServer* server_ = nullptr;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> voices_;
    std::vector<std::string> order_;
    std::map<std::string, std::string> downloadAnswers_;
    Mode mode_ = Mode::Normal;
    double delay_ = 0.0;
    LoopbackHttpServer::Request last_;
};

}  // namespace zt::testing
