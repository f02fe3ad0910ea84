#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WWW.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// The response text (an error text on failure) and whether the request succeeded.
using ResponseDelegate = runtime::Delegate<void(const std::string& text, bool success)>;

// Runs one small text request on the engine's downloader: one attempt per
// start, each with its own game-time deadline, retried from the next frame,
// and exactly one call of the response at the end. Pooled by HttpAccessorManager.
class HttpAccessor : public engine::MonoBehaviour {
public:
    static constexpr const char* DownloadErrorPrefix = "HTTP request failed: ";
    static constexpr const char* TimeoutText = "HTTP request timed out";
    static constexpr const char* NoDownloadText = "HTTP request was not started";

    enum State : int { Free = 0, Waiting = 1, Loading = 2, Finished = 3 };

    ~HttpAccessor() override;

    // False for an empty address or one this accessor is loading already.
    bool StartRequestGet(const std::string& url, ResponseDelegate response, int timeoutMs, int retries,
                         const engine::WWWForm* form = nullptr);
    bool IsLoading(const std::string& url) const;
    void Reset();
    static std::string AddRequestTime(const std::string& url) { return url; }

    bool HttpFree() const { return state_ == Free; }
    int state() const { return state_; }
    const std::string& url() const { return url_; }
    int retriesLeft() const { return retriesLeft_; }
    // The download in progress (tests look at it).
    const engine::WWW* request() const { return request_.get(); }

    void Update() override;

private:
    // Stops a download nobody will read any more, so it costs no traffic.
    void DropRequest();

    std::string url_;
    ResponseDelegate response_;
    float timeoutSeconds_ = 0.0f;
    std::unique_ptr<engine::WWW> request_;
    float deadline_ = 0.0f;
    int retriesLeft_ = 0;
    std::optional<engine::WWWForm> form_;
    int state_ = Free;
};

}  // namespace zt
