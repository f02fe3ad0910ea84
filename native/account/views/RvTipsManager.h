#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zt::iOS {
class UIView;
}

namespace zt {

// The account SDK's one status view, kept as state: what it shows, whether
// it is fully on screen, and every tip shown so far (tests read them). A new
// tip replaces the one on screen. The view appears on the next main-queue
// pass, stays its time on the driven clock, then fades out in 0.15 s.
class RvTipsManager {
public:
    enum class Kind { Loading, Failure, Success };
    enum class Phase { Absent, Appearing, Shown, Fading };
    struct Hud {
        Kind kind;
        std::optional<std::string> title;
        // The text shown.
        std::optional<std::string> message;
        // How long it stays once shown; 0 until dismissed.
        double seconds = 0.0;
    };

    static constexpr double ResultSeconds = 1.0;
    static constexpr double FadeSeconds = 0.15;
    static constexpr const char* LoadingText = "努力加载中";

    static RvTipsManager& defaultManager();

    // 1 s and 0.05 s per character of the text.
    static double TipSeconds(const std::optional<std::string>& text);

    // The message, or the title when the message is null.
    void showSuccessProgressHUDWithTitle_andMessage(const std::optional<std::string>& title,
                                                    const std::optional<std::string>& message);
    void showFailureProgressHUDWithTitle_andMessage(const std::optional<std::string>& title,
                                                    const std::optional<std::string>& message);
    void showRequestLoadingMMProgressHUD();
    void dismissLoadinghud();
    void hideMMProgressHUD() {}
    // The view on screen turns into a result tip that goes after 1 s. The
    // success form takes the title when the message is null, the failure
    // form also when it is empty.
    void hideAfteShowSuccessWithTitle_andMessage(const std::optional<std::string>& title,
                                                 const std::optional<std::string>& message);
    void hideAfteShowFailureWithTitle_andMessage(const std::optional<std::string>& title,
                                                 const std::optional<std::string>& message);
    // As above, the title also taken for an empty message; `dismissComplete`
    // runs once, when the tip has gone (or was replaced). A call that finds
    // the view still appearing waits until it is on screen, and one that
    // finds none shows the tip anew, so the completion is never lost.
    void hideAfteShowSuccessWithTitle_andMessage_rootView_dismissComplete(const std::optional<std::string>& title,
                                                                          const std::optional<std::string>& message,
                                                                          iOS::UIView* rootView,
                                                                          std::function<void()> dismissComplete);
    void hideAfteShowFailureWithTitle_andMessage_rootView_dismissComplete(const std::optional<std::string>& title,
                                                                          const std::optional<std::string>& message,
                                                                          iOS::UIView* rootView,
                                                                          std::function<void()> dismissComplete);

    const std::optional<Hud>& current() const { return current_; }
    Phase phase() const { return phase_; }
    const std::vector<Hud>& shown() const { return shown_; }

private:
    void Show(Hud hud, std::function<void()> complete, bool onScreen);
    void HideAfterShow(Kind kind, const std::optional<std::string>& text, std::function<void()> complete);
    void BecameShown(int generation);
    // The view is gone or replaced: its completion runs.
    void Gone();

    std::optional<Hud> current_;
    Phase phase_ = Phase::Absent;
    std::function<void()> complete_;
    std::vector<std::function<void()>> waiting_;
    std::vector<Hud> shown_;
    int generation_ = 0;
};

}  // namespace zt
