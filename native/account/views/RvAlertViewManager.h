#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zt::iOS {
class UIView;
}

namespace zt {

// The non-modal text alerts of the account screens, kept as state: the one
// shown and every one shown so far (tests read both). A new alert replaces
// the one shown; an alert goes only when dismissed or replaced, and then its
// dismiss block runs.
class RvAlertViewManager {
public:
    struct Alert {
        std::string title;
        std::string message;
        // 0 banner (message only), 1 centred (title and message).
        int type = 0;
        double delay = 0.0;
    };

    static RvAlertViewManager& defaultAlertManager();

    void showAlertViewWith_message_rootView_type_showComplete_delay_dismissComplete(
        const std::string& title, const std::string& message, iOS::UIView* rootView, int type,
        std::function<void()> showComplete, double delay, std::function<void()> dismissComplete);
    // Runs `complete` once the shown alert is gone (at once when none is shown).
    void dismissWithDismissComplete(std::function<void()> complete);

    const std::optional<Alert>& current() const { return current_; }
    const std::vector<Alert>& shown() const { return shown_; }

private:
    std::optional<Alert> current_;
    std::function<void()> dismissComplete_;
    std::vector<Alert> shown_;
};

}  // namespace zt
