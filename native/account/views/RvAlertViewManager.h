#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zt::iOS {
class UIView;
class UILabel;
class UIImageView;
struct Notification;
}  // namespace zt::iOS

namespace zt {

// The account SDK's short notices over the game's view, one at a time: the
// status-bar message (type 0) slides down to y = 10 in 0.3 s and, without a
// show callback, slides out again 3 s later; the centred alert (type 1)
// fades and grows in and leaves after its delay (at least 0.5 s; none when
// the delay is not positive) or when dismissed. A new notice first takes the
// old one away. Every dismiss callback stored for a notice runs once when it
// has left, also one that a later request or dismissal came after.
//   auto& alerts = zt::RvAlertViewManager::defaultAlertManager();
//   alerts.showAlertViewWith_message_rootView_type_showComplete_delay_dismissComplete(
//       "", "还未登录，请先登录", root, 0, {}, 0.0, [] { /* gone */ });
class RvAlertViewManager {
public:
    // What a request asked for (tests read the requests back).
    struct Alert {
        std::string title;
        std::string message;
        int type = 0;
        double delay = 0.0;
    };

    static constexpr double SlideSeconds = 0.3;
    static constexpr double StaySeconds = 3.0;
    static constexpr double FadeSeconds = 0.3;
    static constexpr double ShortestDelay = 0.5;
    static constexpr double StatusBarShownY = 10.0;
    static constexpr double StatusBarHeight = 80.0;

    static RvAlertViewManager& defaultAlertManager();

    void showAlertViewWith_message_rootView_type_showComplete_delay_dismissComplete(
        const std::string& title, const std::string& message, iOS::UIView* rootView, int type,
        std::function<void()> showComplete, double delay, std::function<void()> dismissComplete);
    void dismissWithDismissComplete(std::function<void()> complete);
    void dismiss() { dismissWithDismissComplete({}); }
    // Without a notice, `complete` runs at once.
    void dismissOldAlertWithDismissComplete(std::function<void()> complete);

    void initizalAlertViewWith_message_rootView_type(const std::string& title, const std::string& message,
                                                    iOS::UIView& rootView, int type);
    void initStatuBarAlertViewMessage_rootView(const std::string& message, iOS::UIView& rootView);
    void initNomarlAlertViewWith_message_rootView(const std::string& title, const std::string& message,
                                                  iOS::UIView& rootView);
    std::shared_ptr<iOS::UILabel> titleLabel(const std::optional<std::string>& text) const;
    std::shared_ptr<iOS::UILabel> messageLabel(const std::optional<std::string>& text) const;
    std::shared_ptr<iOS::UIImageView> backgroundImageView(int kind) const;
    void showStatueBarAlert(bool show);
    void animationView_showAnimation_addDelegate(const std::shared_ptr<iOS::UIView>& view, bool show, bool report);
    void animationDidStop_finished(bool finished);
    void orientationWillChange(const iOS::Notification& note);
    void orientationDidChange(const iOS::Notification& note);

    int alertViewAnimationType() const { return alertViewAnimationType_; }
    int alertType() const { return alertType_; }
    bool show() const { return show_; }
    std::shared_ptr<iOS::UIView> alertView() const { return alertView_; }
    std::shared_ptr<iOS::UIView> alertViewBgView() const { return alertViewBgView_; }

    // The last request while its notice is on screen or waiting for the old
    // one to leave; nothing otherwise.
    std::optional<Alert> current() const;
    // Every request, oldest first.
    const std::vector<Alert>& shown() const { return requests_; }

    void Reset();

private:
    template <class T>
    friend T& StartedState();
    void Start();
    void StoreDismiss(std::function<void()> complete);
    // The end of a hide: the notice and its layer go, then the dismiss callbacks.
    void Removed();
    void Hide(bool report);

    std::function<void()> showAlertFinishBlock_;
    // Callbacks stored while a notice is up, each run once when it leaves.
    std::vector<std::function<void()>> dismissAlertFinishBlocks_;
    std::string title_;
    std::string message_;
    bool show_ = false;
    int alertViewAnimationType_ = 0;
    int alertType_ = 0;
    std::shared_ptr<iOS::UIView> alertView_;
    std::shared_ptr<iOS::UIView> alertViewBgView_;
    std::vector<Alert> requests_;
    // Requests waiting for the old notice to leave.
    int waiting_ = 0;
    bool started_ = false;
};

}  // namespace zt
