/*
 * Runs one tip at a time through the phases Absent, Appearing, Shown and Fading. Show replaces the
 * current tip and takes a new generation number; queued and timed blocks carry the number they
 * were made with and do nothing once it has changed. Results requested while a tip is appearing
 * wait in a list until it is shown or dismissed. A tip's completion runs from Gone, whether the
 * tip timed out, was replaced or was dismissed.
 */
#include "native/account/views/RvTipsManager.h"

#include <utility>

#include "native/sdk/common/TextValues.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/ProcessState.h"

namespace zt {

namespace {

using Text = std::optional<std::string>;

// With title "A" and an empty message, emptyToo gives "A" and its absence gives the empty message.
// A missing message gives the title either way.
Text OrTitle(const Text& title, const Text& message, bool emptyToo) {
    if (!message || (emptyToo && message->empty())) return title;
    return message;
}

}  // namespace

RvTipsManager& RvTipsManager::defaultManager() { return iOS::ProcessState<RvTipsManager>(); }

// Longer texts stay longer: 20 UTF-16 units give 1 + 0.05 * 20 = 2 s, and a missing text gives 1
// s.
double RvTipsManager::TipSeconds(const Text& text) {
    return 1.0 + 0.05 * static_cast<double>(text ? TextValues::utf16Length(*text) : 0);
}

void RvTipsManager::Gone() {
    current_.reset();
    phase_ = Phase::Absent;
    // The callback is moved out after the state is cleared, so it cannot run twice, and a tip it
    // asks for starts from Absent.
    if (auto complete = std::exchange(complete_, {})) complete();
}

void RvTipsManager::Show(Hud hud, std::function<void()> complete, bool onScreen) {
    if (current_) Gone();
    int generation = ++generation_;
    current_ = hud;
    complete_ = std::move(complete);
    shown_.push_back(std::move(hud));
    phase_ = Phase::Appearing;
    // A result that takes over a visible tip counts as shown at once; any other tip stays in
    // Appearing until the next turn of the main queue.
    if (onScreen) {
        BecameShown(generation);
        return;
    }
    iOS::MainQueue::async([generation] { defaultManager().BecameShown(generation); });
}

void RvTipsManager::BecameShown(int generation) {
    // Drops the queued call of a tip that was replaced or dismissed before its turn came.
    if (generation != generation_ || phase_ != Phase::Appearing) return;
    phase_ = Phase::Shown;
    // Zero seconds sets no timer, so a loading tip stays until it is replaced or dismissed.
    if (double seconds = current_->seconds; seconds > 0)
        iOS::MainQueue::asyncAfter(seconds, [generation] {
            auto& manager = defaultManager();
            if (manager.generation_ != generation) return;
            manager.phase_ = Phase::Fading;
            iOS::MainQueue::asyncAfter(FadeSeconds, [generation] {
                if (defaultManager().generation_ == generation) defaultManager().Gone();
            });
        });
    // Result calls that came while the view was appearing apply now, in order.
    for (auto& call : std::exchange(waiting_, {})) call();
}

void RvTipsManager::showSuccessProgressHUDWithTitle_andMessage(const Text& title, const Text& message) {
    auto text = OrTitle(title, message, false);
    Show({Kind::Success, title, text, TipSeconds(text)}, {}, false);
}

void RvTipsManager::showFailureProgressHUDWithTitle_andMessage(const Text& title, const Text& message) {
    auto text = OrTitle(title, message, false);
    Show({Kind::Failure, title, text, TipSeconds(text)}, {}, false);
}

void RvTipsManager::showRequestLoadingMMProgressHUD() { Show({Kind::Loading, std::nullopt, LoadingText, 0.0}, {}, false); }

void RvTipsManager::dismissLoadinghud() {
    // Raised even without a current tip, so that every pending block goes stale.
    ++generation_;
    if (current_) Gone();
    // Results that waited for the dismissed view still show and complete.
    for (auto& call : std::exchange(waiting_, {})) call();
}

void RvTipsManager::HideAfterShow(Kind kind, const Text& text, std::function<void()> complete) {
    switch (phase_) {
        case Phase::Shown:
            Show({kind, std::nullopt, text, ResultSeconds}, std::move(complete), true);
            break;
        case Phase::Appearing:
            // The completion is moved into the waiting call. If two results wait, the second
            // replaces the first in the same pass, and the first one's completion runs then.
            waiting_.push_back([this, kind, text, complete = std::move(complete)]() mutable {
                Show({kind, std::nullopt, text, ResultSeconds}, std::move(complete), true);
            });
            break;
        case Phase::Absent:
        // A fading tip is treated as already gone: the result appears as a new tip, and Show first
        // ends the old one, running its completion.
        case Phase::Fading:
            Show({kind, std::nullopt, text, ResultSeconds}, std::move(complete), false);
            break;
    }
}

void RvTipsManager::hideAfteShowSuccessWithTitle_andMessage(const Text& title, const Text& message) {
    HideAfterShow(Kind::Success, OrTitle(title, message, false), {});
}

void RvTipsManager::hideAfteShowFailureWithTitle_andMessage(const Text& title, const Text& message) {
    HideAfterShow(Kind::Failure, OrTitle(title, message, true), {});
}

void RvTipsManager::hideAfteShowSuccessWithTitle_andMessage_rootView_dismissComplete(const Text& title,
                                                                                     const Text& message, iOS::UIView*,
                                                                                     std::function<void()> complete) {
    HideAfterShow(Kind::Success, OrTitle(title, message, true), std::move(complete));
}

void RvTipsManager::hideAfteShowFailureWithTitle_andMessage_rootView_dismissComplete(const Text& title,
                                                                                     const Text& message, iOS::UIView*,
                                                                                     std::function<void()> complete) {
    HideAfterShow(Kind::Failure, OrTitle(title, message, true), std::move(complete));
}

}  // namespace zt
