#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zt {

// The account SDK's status views, kept as state: what is showing and every
// view shown so far (tests read both).
class RvTipsManager {
public:
    enum class Kind { Loading, Failure, Success };
    struct Hud {
        Kind kind;
        std::optional<std::string> title;
        std::optional<std::string> message;
    };

    static constexpr double FailureSeconds = 1.5;
    static constexpr double SuccessSeconds = 1.0;

    static RvTipsManager& defaultManager();

    // An error view with the message (the title when the message is null)
    // that dismisses itself.
    void showFailureProgressHUDWithTitle_andMessage(const std::optional<std::string>& title,
                                                    const std::optional<std::string>& message);
    void showRequestLoadingMMProgressHUD();
    void dismissLoadinghud();
    // Turns the view into an error with the message (the title when the
    // message is empty), dismissed after 1 s.
    void hideAfteShowFailureWithTitle_andMessage(const std::optional<std::string>& title,
                                                 const std::optional<std::string>& message);
    // Turns the loading view into a success view with the message, dismissed after 1 s.
    void hideAfteShowSuccessWithMessage(const std::optional<std::string>& message);

    const std::optional<Hud>& current() const { return current_; }
    const std::vector<Hud>& shown() const { return shown_; }

private:
    void Show(Hud hud, double dismissAfter);

    std::optional<Hud> current_;
    std::vector<Hud> shown_;
    int generation_ = 0;
};

}  // namespace zt
