/*
 * Runs one text request as a state machine that moves at most one state per Update. A start only
 * stores the parameters and goes to Waiting; the next update opens the download, and later ones
 * watch for its end or its deadline. The Finished step then reports the outcome or goes back to
 * Waiting, which is why the address and form are kept between attempts.
 */
#include "net/HttpAccessor.h"

#include <utility>

#include "platform/engine/Time.h"

namespace zt {

HttpAccessor::~HttpAccessor() = default;

bool HttpAccessor::StartRequestGet(const std::string& url, ResponseDelegate response, int timeoutMs, int retries,
                                   const engine::WWWForm* form) {
    if (url.empty() || IsLoading(url)) return false;
    url_ = url;
    if (form)
        form_ = *form;
    else
        form_.reset();
    retriesLeft_ = retries;
    timeoutSeconds_ = static_cast<float>(timeoutMs) * 0.001f;
    response_ = std::move(response);
    state_ = Waiting;
    return true;
}

bool HttpAccessor::IsLoading(const std::string& url) const {
    if (url.empty()) return true;
    // A request accepted but not started yet is as busy as a running one;
    // otherwise two requests made in the same frame would both go out.
    if (state_ != Loading && state_ != Waiting) return false;
    size_t question = url.find('?');
    if (question == std::string::npos) return true;
    // Only the part before '?' is looked for: while "host/list?t=1" is loading, "host/list?t=2"
    // counts as loading too.
    return url_.find(std::string_view(url).substr(0, question)) != std::string::npos;
}

// Ends the request without calling the response, and lets go of whatever the response captured.
void HttpAccessor::Reset() {
    url_.clear();
    DropRequest();
    form_.reset();
    response_ = nullptr;
    state_ = Free;
}

void HttpAccessor::DropRequest() {
    if (request_) request_->Dispose();
    request_.reset();
}

void HttpAccessor::Update() {
    switch (state_) {
        case Waiting: {
            std::string address = AddRequestTime(url_);
            request_ = std::make_unique<engine::WWW>(address, form_ ? &*form_ : nullptr, engine::WWW::Options{});
            deadline_ = engine::Time::time() + timeoutSeconds_;
            state_ = Loading;
            break;
        }
        case Loading:
            if (!request_ || request_->isDone() || engine::Time::time() > deadline_) state_ = Finished;
            break;
        case Finished: {
            // Asked again here, so a download that completes between its deadline and this step
            // still succeeds.
            if (request_ && request_->isDone() && request_->error().empty()) {
                std::string text = request_->text();
                request_.reset();
                // Free is set and the response copied before the call, because the response may
                // start a new request on this accessor or reset it, and both replace response_.
                state_ = Free;
                ResponseDelegate response = response_;
                if (response) response(text, true);
                return;
            }
            std::string errorText;
            if (!request_)
                errorText = NoDownloadText;
            else if (request_->isDone())
                errorText = DownloadErrorPrefix + request_->error();
            else
                errorText = TimeoutText;
            DropRequest();
            // With 2 retries the attempts run with 2, 1 and 0 left: three in all, and only the
            // last failure is reported.
            if (retriesLeft_ < 1) {
                state_ = Free;
                ResponseDelegate response = response_;
                if (response) response(errorText, false);
            } else {
                --retriesLeft_;
                state_ = Waiting;
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace zt
