/*
 * Shows one notice at a time over a given view. A request first dismisses the notice that is up
 * and goes on in the dismissal's callback, where it builds either a notice that slides in from the
 * top edge (type 0) or one that fades in at the centre (type 1). The end of the showing animation
 * runs the show callback; the end of the hiding one leads to Removed, which clears the state and
 * runs the stored dismiss callbacks, a waiting request among them.
 */
#include "native/account/views/RvAlertViewManager.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "native/sdk/common/BundleHelper.h"
#include "native/sdk/common/StartedState.h"
#include "platform/engine/Debug.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/NotificationCenter.h"
#include "platform/ios/UIImageView.h"
#include "platform/ios/UILabel.h"

namespace zt {

using namespace iOS;

namespace {

constexpr double PhoneWidth = 240.0;
constexpr double TabletWidth = 360.0;
constexpr double CentredWidth = 240.0;
constexpr double CentredHeight = 100.0;
constexpr double LogoWidth = 90.0;
constexpr double LogoHeight = 30.0;

// The group's delegate: the manager itself is no shared object.
class FadeReport : public CAAnimationDelegate {
public:
    // Doesn't say which animation ended: the manager tells showing from hiding by
    // alertViewAnimationType_, which therefore has to be set before an animation starts.
    void animationDidStop(CAAnimation&, bool finished) override {
        RvAlertViewManager::defaultAlertManager().animationDidStop_finished(finished);
    }
};

// Height of a label's text fitted to `width`: a CJK character as wide as the
// font's size, others about half; each wrapped line 1.2 font sizes high;
// no text, no height.
double FittedHeight(const std::string& text, double pointSize, double width, int numberOfLines) {
    if (text.empty()) return 0.0;
    // Rounded up to whole points: 16-point text has lines of 20, 22-point text lines of 27.
    double lineHeight = std::ceil(pointSize * 1.2);
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        double lineWidth = 0.0;
        // Goes through UTF-8 bytes and skips continuation bytes, so a Chinese character of three
        // bytes is counted once, at full width.
        for (unsigned char c : line)
            if (c < 0x80) lineWidth += pointSize * 0.55;
            else if ((c & 0xC0) != 0x80) lineWidth += pointSize;
        // Forty Latin letters at 16 points are 352 wide and take two lines in a width of 240. An
        // empty line still counts as one, and without a width nothing wraps.
        lines += width > 0.0 ? std::max(1, static_cast<int>(std::ceil(lineWidth / width))) : 1;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Zero means no limit, as for the message label; the title is held to one line.
    if (numberOfLines > 0) lines = std::min(lines, numberOfLines);
    return lines * lineHeight;
}

std::shared_ptr<UILabel> Label(const std::optional<std::string>& text, double pointSize, int numberOfLines,
                               const UIView* notice) {
    // Only a missing text gives no label; an empty one gives a label of no height.
    if (!text) return nullptr;
    auto label = UIView::Make<UILabel>(CGRectZero);
    label->textAlignment = NSTextAlignmentCenter;
    label->font = UIFont::systemFontOfSize(pointSize);
    label->text = *text;
    label->setBackgroundColor(UIColor::clearColor());
    label->textColor = UIColor::whiteColor();
    label->numberOfLines = numberOfLines;
    // The width comes from the notice, so alertView_ must be set before titleLabel or messageLabel
    // is called; otherwise the label has no width.
    double width = notice ? notice->frame().size.width : 0.0;
    label->setFrame(CGRectMake(0, 0, width, FittedHeight(*text, pointSize, width, numberOfLines)));
    label->adjustsFontSizeToFitWidth = true;
    return label;
}

}  // namespace

RvAlertViewManager& RvAlertViewManager::defaultAlertManager() { return StartedState<RvAlertViewManager>(); }

void RvAlertViewManager::Reset() {
    // Observations go with the notification centre's own reset, queued work with the main queue's.
    *this = RvAlertViewManager();
}

void RvAlertViewManager::Start() {
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver("UIApplicationWillChangeStatusBarOrientationNotification", nullptr,
                       [](const Notification& note) { defaultAlertManager().orientationWillChange(note); });
    center.addObserver("UIApplicationDidChangeStatusBarOrientationNotification", nullptr,
                       [](const Notification& note) { defaultAlertManager().orientationDidChange(note); });
}

std::optional<RvAlertViewManager::Alert> RvAlertViewManager::current() const {
    // requests_ keeps finished requests too, so the last one counts only while a notice is up or a
    // request is still waiting for its turn.
    if (requests_.empty() || (!show_ && waiting_ == 0)) return std::nullopt;
    return requests_.back();
}

void RvAlertViewManager::StoreDismiss(std::function<void()> complete) {
    // A callback stored earlier for the same notice still runs when it leaves:
    // callers go on only in it.
    if (complete) dismissAlertFinishBlocks_.push_back(std::move(complete));
}

// Records the request at once but shows it only in the callback of the dismissal, which runs
// immediately when no notice is up. If several requests waited for the same notice, the first
// callback to run shows its own; a later one finds show_ set, logs that and drops its request.
void RvAlertViewManager::showAlertViewWith_message_rootView_type_showComplete_delay_dismissComplete(
    const std::string& title, const std::string& message, UIView* rootView, int type,
    std::function<void()> showComplete, double delay, std::function<void()> dismissComplete) {
    alertType_ = type;
    message_ = message;
    title_ = title;
    requests_.push_back({title, message, type, delay});
    // Holds the root view, which could otherwise go away while the old notice is leaving.
    std::shared_ptr<UIView> root = rootView ? rootView->shared_from_this() : nullptr;
    // Counted before the call, because the callback that counts down again may run inside it.
    ++waiting_;
    dismissOldAlertWithDismissComplete([this, title, message, root, type, showComplete = std::move(showComplete), delay,
                                        dismissComplete = std::move(dismissComplete)]() mutable {
        --waiting_;
        engine::Debug::Log(fmt::format("self.show   {}    {}----{}", show_ ? 1 : 0, title, message));
        if (show_) {
            engine::Debug::Log("error : alertView already show on window !");
            return;
        }
        if (!root) {
            engine::Debug::Log("error: the rootView can't be nil !");
            return;
        }
        initizalAlertViewWith_message_rootView_type(title, message, *root, type);
        // Stored once the showing animation has been started, so this relies on that animation
        // ending later and not within the call.
        if (showComplete) showAlertFinishBlock_ = std::move(showComplete);
        // Without a positive delay no dismissal is timed here. For type 0 the timed fade does
        // nothing, and the stored callback waits until the slide-out reaches Removed.
        if (delay > 0.0) {
            MainQueue::asyncAfter(std::max(delay, ShortestDelay), [dismissComplete = std::move(dismissComplete)]() mutable {
                auto& manager = defaultAlertManager();
                manager.StoreDismiss(std::move(dismissComplete));
                manager.alertViewAnimationType_ = 1;
                manager.animationView_showAnimation_addDelegate(manager.alertView_, false, true);
            });
        }
    });
}

void RvAlertViewManager::dismissOldAlertWithDismissComplete(std::function<void()> complete) {
    dismissWithDismissComplete(std::move(complete));
}

void RvAlertViewManager::dismissWithDismissComplete(std::function<void()> complete) {
    // With nothing to dismiss, the callback runs before this method returns; otherwise it is
    // stored and runs from Removed.
    if (!alertView_) {
        if (complete) complete();
        return;
    }
    StoreDismiss(std::move(complete));
    Hide(true);
}

void RvAlertViewManager::Hide(bool report) {
    // The type is that of the newest request, set before the old notice is asked to leave, so a
    // notice can leave in the manner of its successor. The report flag matters to the fade only;
    // the slide ends through its own completion block.
    if (alertType_ == 1 || alertType_ == 2) {
        alertViewAnimationType_ = 1;
        animationView_showAnimation_addDelegate(alertView_, false, report);
    } else if (alertType_ == 0) {
        showStatueBarAlert(false);
    }
}

void RvAlertViewManager::initizalAlertViewWith_message_rootView_type(const std::string& title,
                                                                    const std::string& message, UIView& rootView,
                                                                    int type) {
    if (type == 1) initNomarlAlertViewWith_message_rootView(title, message, rootView);
    else if (type == 0) initStatuBarAlertViewMessage_rootView(message, rootView);
}

void RvAlertViewManager::initStatuBarAlertViewMessage_rootView(const std::string& message, UIView& rootView) {
    auto layer = UIView::Make<UIView>(rootView.bounds());
    rootView.addSubview(layer);
    // Lets touches through to the screen below, although the layer covers all of it.
    layer->setUserInteractionEnabled(false);
    layer->setBackgroundColor(UIColor::clearColor());
    alertViewBgView_ = layer;

    double width = DeviceProfile::current().interfaceIdiom == 0 ? PhoneWidth : TabletWidth;
    // Starts just above the upper edge, out of sight, from where the slide brings it down.
    auto notice = UIView::Make<UIView>(CGRectMake(0, -StatusBarHeight, width, StatusBarHeight));
    layer->addSubview(notice);
    alertView_ = notice;

    auto content = UIView::Make<UIView>(CGRectZero);
    content->setBackgroundColor(UIColor{1, 1, 1, 0.6});
    content->layer().cornerRadius = 5;
    notice->addSubview(content);

    auto logo = UIView::Make<UIImageView>(CGRectMake(0, 0, LogoWidth, LogoHeight));
    logo->image = BundleHelper::rvUserImageForName("rvsdk_account_logo.png");
    content->addSubview(logo);

    // Room for the logo: 5 points above it, 30 for itself and 5 below. A message of one line adds
    // 20, which makes 60.
    double height = 40;
    if (auto label = messageLabel(message)) {
        auto frame = label->frame();
        frame.origin.y = height;
        label->setFrame(frame);
        content->addSubview(label);
        height += frame.size.height;
        label->textColor = UIColor::blackColor();
    }
    content->setFrame(CGRectMake(0, (notice->frame().size.height - height) / 2, notice->frame().size.width, height));
    logo->setFrame(CGRectMake((content->frame().size.width - LogoWidth) / 2, 5, LogoWidth, LogoHeight));
    auto frame = notice->frame();
    // Centres the notice across the layer: 240 wide in 375 gives an x of 67.5.
    frame.origin.x = (layer->frame().size.width - frame.size.width) / 2;
    notice->setFrame(frame);

    // Set before the animation, so a further request counts the notice as shown from its first
    // moment.
    show_ = true;
    alertViewAnimationType_ = 0;
    showStatueBarAlert(true);
}

void RvAlertViewManager::initNomarlAlertViewWith_message_rootView(const std::string& title, const std::string& message,
                                                                 UIView& rootView) {
    auto layer = UIView::Make<UIView>(rootView.bounds());
    layer->setUserInteractionEnabled(false);
    layer->setBackgroundColor(UIColor::clearColor());
    alertViewBgView_ = layer;

    auto notice = UIView::Make<UIView>(CGRectMake(0, 0, CentredWidth, CentredHeight));
    alertView_ = notice;
    auto background = backgroundImageView(1);
    background->setFrame(notice->bounds());
    notice->addSubview(background);

    auto content = UIView::Make<UIView>(CGRectZero);
    content->setBackgroundColor(UIColor::clearColor());
    notice->addSubview(content);

    // Title and message are stacked and then centred in the notice: one line of each gives 27 + 20
    // = 47, and the content starts at (100 - 47) / 2 = 26.5. An empty title takes no height, so
    // the message moves up.
    double height = 0;
    if (auto label = titleLabel(title)) {
        content->addSubview(label);
        height = label->frame().size.height;
    }
    if (auto label = messageLabel(message)) {
        auto frame = label->frame();
        frame.origin.y = height;
        label->setFrame(frame);
        content->addSubview(label);
        height += frame.size.height;
    }
    // Width left at zero: the content does not clip its labels.
    content->setFrame(CGRectMake(0, (notice->frame().size.height - height) / 2, 0, height));

    notice->setCenter({layer->bounds().size.width / 2, layer->bounds().size.height / 2});
    layer->addSubview(notice);
    rootView.addSubview(layer);
    notice->setHidden(false);

    show_ = true;
    alertViewAnimationType_ = 0;
    animationView_showAnimation_addDelegate(notice, true, true);
}

std::shared_ptr<UILabel> RvAlertViewManager::titleLabel(const std::optional<std::string>& text) const {
    return Label(text, 22, 1, alertView_.get());
}

std::shared_ptr<UILabel> RvAlertViewManager::messageLabel(const std::optional<std::string>& text) const {
    return Label(text, 16, 0, alertView_.get());
}

std::shared_ptr<UIImageView> RvAlertViewManager::backgroundImageView(int kind) const {
    auto view = UIView::Make<UIImageView>(CGRectZero);
    if (kind == 1) view->image = BundleHelper::rvUserImageForName("logout_confirm_msg.png");
    else if (kind == 2) view->image = BundleHelper::rvUserImageForName("login_error_info.png");
    view->setBackgroundColor(UIColor::clearColor());
    return view;
}

void RvAlertViewManager::showStatueBarAlert(bool show) {
    // A timer started for a sliding notice can fire after a centred one was requested, and must
    // not slide that one away.
    if (alertType_ == 1) return;
    // The 3-second slide-out of an earlier message finds nothing to move once every notice has gone.
    auto notice = alertView_;
    if (!notice) return;
    auto frame = notice->frame();
    // Minus its own height puts the notice fully above the edge again.
    frame.origin.y = show ? StatusBarShownY : -frame.size.height;
    UIView::animate(SlideSeconds, 0.0, [&] { notice->setFrame(frame); }, [show, notice](bool) {
        auto& manager = defaultAlertManager();
        if (show) {
            // A show callback takes the place of the timer: such a notice stays until something
            // else dismisses it.
            if (manager.showAlertFinishBlock_) {
                // The member is emptied before the call, so a callback that asks for a new notice
                // can store another one without losing it.
                std::exchange(manager.showAlertFinishBlock_, {})();
                return;
            }
            // Acts on whatever notice is current then, a newer one included.
            MainQueue::asyncAfter(StaySeconds, [] { defaultAlertManager().showStatueBarAlert(false); });
            return;
        }
        // A hide that a newer notice came after has nothing left to do.
        if (manager.alertView_ == notice) manager.Removed();
    });
}

void RvAlertViewManager::Removed() {
    // The state is cleared before any callback runs, because a callback may be a waiting request:
    // it needs show_ to be false and puts its own notice into these members.
    if (alertViewBgView_) alertViewBgView_->removeFromSuperview();
    alertViewBgView_.reset();
    alertView_.reset();
    show_ = false;
    // Moved out first, since a callback may store new ones, and adding to a vector during the loop
    // would break it. They run in the order they were stored.
    auto blocks = std::exchange(dismissAlertFinishBlocks_, {});
    for (auto& block : blocks) block();
}

void RvAlertViewManager::animationView_showAnimation_addDelegate(const std::shared_ptr<UIView>& notice, bool show,
                                                                 bool report) {
    // Held here: the stop of a replaced animation may let the manager forget the notice.
    std::shared_ptr<UIView> view = notice;
    // Type 0 slides through showStatueBarAlert and never fades.
    if (!view || alertType_ == 0) return;
    view->setHidden(false);
    // Finished fades stay on the layer, as they aren't removed on completion, and have to be
    // cleared before the next one. Clearing one that still runs may report its stop to the
    // manager.
    view->layer().removeAllAnimations();
    // A notice removed by the stop of the animation this one replaced needs no second one.
    if (view != alertView_) return;
    auto opacity = CABasicAnimation::animationWithKeyPath("opacity");
    opacity->fromValue = show ? 0.0 : 1.0;
    opacity->toValue = show ? 1.0 : 0.0;
    auto scale = CABasicAnimation::animationWithKeyPath("transform.scale");
    scale->fromValue = show ? 0.8 : 1.0;
    scale->toValue = show ? 1.0 : 0.8;
    // Together these settings hold the last value after the end. Without them a faded-out notice
    // would be back at full opacity until it is removed.
    for (const auto& part : {opacity, scale}) {
        part->timingFunction = "easeOut";
        part->fillMode = "forwards";
        part->removedOnCompletion = false;
    }
    auto group = CAAnimationGroup::animation();
    group->animations = {opacity, scale};
    group->duration = FadeSeconds;
    group->timingFunction = "easeInEaseOut";
    group->fillMode = "forwards";
    group->removedOnCompletion = false;
    // Without the delegate the end of the fade goes unnoticed: neither the show callback nor
    // Removed follows from it.
    if (report) group->delegate = std::make_shared<FadeReport>();
    view->layer().addAnimation(group, "animation");
}

// Whether the animation ran to its end is ignored, so one that was cut short counts as ended too.
// When a hide replaces a running fade-in, the type is already 1 and that stop removes the notice
// at once.
void RvAlertViewManager::animationDidStop_finished(bool) {
    if (alertViewAnimationType_ == 1) {
        Removed();
    } else if (alertViewAnimationType_ == 0) {
        if (showAlertFinishBlock_) std::exchange(showAlertFinishBlock_, {})();
    }
}

// Only logs the frames of the parent views before the turn; nothing is moved until
// orientationDidChange.
void RvAlertViewManager::orientationWillChange(const Notification&) {
    engine::Debug::Log("orientationWillChange  :  ");
    auto parent = [](const std::shared_ptr<UIView>& view) {
        auto* super = view ? view->superview() : nullptr;
        return super ? NSStringFromCGRect(super->frame()) : std::string("(null)");
    };
    engine::Debug::Log("orientationwillChange  :  " + parent(alertView_) + " " + parent(alertViewBgView_));
}

void RvAlertViewManager::orientationDidChange(const Notification&) {
    engine::Debug::Log("orientationDidChange  :  ");
    if (!alertView_) return;
    // In a root view of 375 by 667 the centre (187.5, 333.5) becomes (333.5, 187.5), the middle of
    // 667 by 375.
    auto centre = alertView_->center();
    engine::Debug::Log(fmt::format("orientationDidChange center1 :  {{{}, {}}}", centre.x, centre.y));
    // A turn between portrait and landscape keeps a centred notice in the middle.
    alertView_->setCenter({centre.y, centre.x});
}

}  // namespace zt
