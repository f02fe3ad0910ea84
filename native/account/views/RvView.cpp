/*
 * Runs the view stack of the account screens and moves their container clear of the keyboard. A
 * push or pop changes views_ and topView_ at once, then starts a fade whose end comes back to the
 * stack through StackDelegate. There animationDidStop compares animationView_ with topView_ and
 * reads showNewView_ to tell whether a second fade must bring in the new top or the change is
 * complete. isAnimation_ stays set from the first fade to the end of the second, and requests made
 * through a screen's own methods are refused meanwhile. Keyboard moves go to the container held by
 * RvViewsManager, not to this stack.
 */
#include "native/account/views/RvView.h"

#include <algorithm>
#include <any>

#include <fmt/format.h>

#include "native/account/views/RvAnimations.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/StartedState.h"
#include "native/sdk/common/TextValues.h"
#include "platform/engine/Debug.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/UIImageView.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

namespace {

struct ScreenSides {
    double longer;
    double shorter;
};

// Sorting the sides by length gives the same pair whether or not the system turns the screen
// bounds with the device.
ScreenSides Sides() {
    auto bounds = UIScreen::mainScreen().bounds();
    return {std::max(bounds.size.width, bounds.size.height), std::min(bounds.size.width, bounds.size.height)};
}

bool IsLandscape(long long orientation) {
    return orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
}

constexpr const char* OrientationNotification = "UIApplicationDidChangeStatusBarOrientationNotification";

bool AtLeastIOS8() { return TextValues::integerValue(DeviceProfile::current().systemVersion) >= 8; }

// On a 568 by 320 screen this gives (284, 160) in landscape and (160, 284) otherwise.
CGPoint CenterFor(long long orientation) {
    auto [longer, shorter] = Sides();
    return IsLandscape(orientation) ? CGPoint{longer / 2, shorter / 2} : CGPoint{shorter / 2, longer / 2};
}

// The stack's animations report to the one stack.
struct StackDelegate : CAAnimationDelegate {
    void animationDidStart(CAAnimation&) override { RvLoginViewsManager::defaultManager().animationDidStart(); }
    void animationDidStop(CAAnimation&, bool finished) override {
        RvLoginViewsManager::defaultManager().animationDidStop(finished);
    }
};

// A show runs from 0 to 1 in opacity and from 0.8 to 1 in scale; a hide runs both backwards.
// Earlier animations are taken off first, so two fades never run on one layer together.
void FadeScale(UIView& view, bool show, std::shared_ptr<CAAnimationDelegate> delegate) {
    view.layer().removeAllAnimations();
    view.layer().addAnimation(RvAnimations::FadeScale(show ? 0 : 1, show ? 1 : 0, show ? 0.8 : 1, show ? 1 : 0.8,
                                                      std::move(delegate)),
                              "animation");
}

}  // namespace

double RvView::getKeyBoardHeight(const CGRect& frame) const {
    auto [longer, shorter] = Sides();
    // From iOS 8 on, a keyboard frame as tall as the screen's longer side is one lying on its
    // side, so its width is the height wanted. Older systems keep window coordinates in portrait,
    // so there the orientation decides.
    if (AtLeastIOS8())
        return frame.size.height == longer && frame.size.height != shorter ? frame.size.width : frame.size.height;
    return IsLandscape(UIApplication::sharedApplication().statusBarOrientation()) ? frame.size.width : frame.size.height;
}

void RvView::moveForKeyboard(const Notification& notification, const UIView* field) {
    auto orientation = UIApplication::sharedApplication().statusBarOrientation();
    if (!IsLandscape(orientation) || !superview() || !field) return;
    auto window = UIApplication::sharedApplication().keyWindow();
    CGRect frame = field->superview() ? field->superview()->convertRect(field->frame(), window.get()) : field->frame();
    // The container may already have moved when a second notification comes, and the field with
    // it. The first frame is therefore kept and reused until restoreAfterKeyboard clears it;
    // measuring again would understate the overlap.
    if (currentTFFrameBeforeKBShow == CGRectZero)
        currentTFFrameBeforeKBShow = frame;
    else
        frame = currentTFFrameBeforeKBShow;
    // Without a usable end frame the keyboard counts as having no height, and then only a field
    // reaching past the screen edge causes a move.
    CGRect keyboard = CGRectZero;
    auto it = notification.userInfo.find(UIKeyboardFrameEndUserInfoKey);
    if (it != notification.userInfo.end())
        if (const auto* end = std::any_cast<CGRect>(&it->second)) keyboard = *end;
    double height = getKeyBoardHeight(keyboard);
    auto [longer, shorter] = Sides();
    // Before iOS 8 the window does not turn, so the keyboard comes in along x: from the low side
    // in landscape right, from the high side in landscape left.
    double overlap = orientation == UIInterfaceOrientationLandscapeRight ? height - frame.minX()
                                                                         : frame.maxX() - (shorter - height);
    // With a shorter side of 320, a keyboard 162 high and a field ending at 200, the overlap is
    // 200 - (320 - 162) = 42. The container's centre then goes to y = 160 - 62 = 98.
    if (AtLeastIOS8()) overlap = frame.maxY() - (shorter - height);
    if (overlap > 0)
        RvViewsManager::defaultManager().moveViewCtrWithkeyboard(CGPoint{longer / 2, shorter / 2 - (overlap + 20)});
}

// Clearing the remembered frame lets the next keyboard show measure its field afresh.
void RvView::restoreAfterKeyboard(long long orientation) {
    currentTFFrameBeforeKBShow = CGRectZero;
    RvViewsManager::defaultManager().moveViewCtrWithkeyboard(CenterFor(orientation));
}

void RvView::clearViews() { RvLoginViewsManager::defaultManager().clearViews(); }

bool RvView::canPushOrPopNewView() const {
    if (!RvLoginViewsManager::defaultManager().isAnimation()) return true;
    engine::Debug::Log("<Warning> we can't push or pop a new view when the push or pop animation is in progress！");
    return false;
}

// A refused request is dropped together with its completion; it is not queued. The view must be
// owned by a shared_ptr, since the stack keeps it.
void RvView::showOnRootViewController_WithAnimation_showCompleteBock(UIView* root, bool animated,
                                                                     std::function<void()> complete) {
    if (!canPushOrPopNewView()) return;
    auto self = std::static_pointer_cast<RvView>(shared_from_this());
    RvLoginViewsManager::defaultManager().showView_OnRootViewController_WithAnimation_showCompleteBock(
        self, root ? root->shared_from_this() : nullptr, animated, std::move(complete));
}

void RvView::removeFromSuperViewWithAnimation_removeCompleteBock(bool animated, std::function<void()> complete) {
    // Editing ends before the animation check, so the keyboard goes away even when the removal is
    // refused.
    endEditing(true);
    if (!canPushOrPopNewView()) return;
    RvLoginViewsManager::defaultManager().removeView_fromSuperViewWithAnimation_removeCompleteBock(
        shared_from_this(), animated, std::move(complete));
}

// Here the view itself hears the end of the fade, in its own animationDidStop, while the stack's
// method of the same name reports to the stack.
void RvView::animationView_showAnimation_addDelegate(UIView* view, bool show, bool addDelegate) {
    if (!view) return;
    auto self = std::static_pointer_cast<RvView>(shared_from_this());
    FadeScale(*view, show, addDelegate ? RvAnimations::Forwarding(self) : nullptr);
}

void RvView::animationDidStop(CAAnimation&, bool) {
    // Leaving the superview may drop the last other owner, so this reference keeps the view alive
    // to the end of the method. The background goes too once it is empty, or it would go on
    // absorbing touches.
    auto self = shared_from_this();
    auto& stack = RvLoginViewsManager::defaultManager();
    removeFromSuperview();
    if (stack.backgroundClearView()->subviews().empty()) stack.backgroundClearView()->removeFromSuperview();
    stack.removeView(self);
}

RvLoginViewsManager& RvLoginViewsManager::defaultManager() { return StartedState<RvLoginViewsManager>(); }

// The observer looks the manager up at the time of the call and holds no pointer, so it keeps
// working after Reset replaces the contents.
void RvLoginViewsManager::Start() {
    NotificationCenter::defaultCenter().addObserver(OrientationNotification, nullptr,
                                                    [](const Notification&) { defaultManager().deviceOrientationDidChange(); });
}

const std::shared_ptr<UIView>& RvLoginViewsManager::backgroundClearView() {
    if (!backgroundClearView_) {
        backgroundClearView_ = UIView::Make<UIImageView>(CGRectZero);
        backgroundClearView_->setUserInteractionEnabled(true);
        backgroundClearView_->setBackgroundColor(UIColor::clearColor());
    }
    return backgroundClearView_;
}

// The same view may be pushed twice, as happens when the current top is shown again.
void RvLoginViewsManager::addView(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    views_.push_back(view);
    topView_ = view;
}

void RvLoginViewsManager::removeView(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    // This takes out every copy of the view, so one pushed twice leaves in a single removal. The
    // top becomes the view below, or null when the stack is empty.
    std::erase(views_, view);
    topView_ = views_.empty() ? nullptr : views_.back();
}

// A different root empties the stack, so the next view shown counts as the first. The background
// is added even for an unchanged root, because the end of a removal may have detached it.
void RvLoginViewsManager::setRootViewController(const std::shared_ptr<UIView>& root) {
    if (!root) return;
    if (root != rootView_) {
        rootView_.reset();
        clearViews();
        rootView_ = root;
    }
    root->addSubview(backgroundClearView());
}

void RvLoginViewsManager::clearViews() {
    topView_.reset();
    for (const auto& view : views_) view->removeFromSuperview();
    views_.clear();
}

CGPoint RvLoginViewsManager::rootViewCenterPoint() { return CenterFor(RvViewsManager::defaultManager().interfaceOrientation()); }

// Only the last view on the background is moved. It ends at rootViewCenterPoint, which follows the
// configured orientation rather than the device's.
void RvLoginViewsManager::deviceOrientationDidChange() {
    const auto& background = backgroundClearView();
    if (background->subviews().empty()) return;
    const auto& last = background->subviews().back();
    auto bounds = background->bounds();
    last->setCenter({bounds.size.width / 2, bounds.size.height / 2});
    if (last->center() != rootViewCenterPoint()) last->setCenter(rootViewCenterPoint());
}

void RvLoginViewsManager::animationView_showAnimation_addDelegate(const std::shared_ptr<UIView>& view, bool show,
                                                                  bool addDelegate) {
    if (!view) return;
    // The delegate's callback does not say which view it was for; animationDidStop reads it from
    // here.
    animationView_ = view;
    FadeScale(*view, show, addDelegate ? std::make_shared<StackDelegate>() : nullptr);
}

void RvLoginViewsManager::showView_OnRootViewController_WithAnimation_showCompleteBock(const std::shared_ptr<RvView>& view,
                                                                                       const std::shared_ptr<UIView>& root,
                                                                                       bool,
                                                                                       std::function<void()> complete) {
    if (!root || !view) return;
    view->layer().removeAllAnimations();
    setRootViewController(root);
    showNewView_ = true;
    // The top is read after setRootViewController, which may just have cleared it. With A on
    // screen and B pushed, A fades first; its end finds B on top and fades B in, and only the end
    // of that runs the completion.
    if (auto top = topView_) {
        addView(view);
        if (view == top)
            animationView_showAnimation_addDelegate(view, true, true);
        else
            // The new screen comes in when the old top has faded out.
            animationView_showAnimation_addDelegate(top, top->superview() == nullptr, true);
        if (complete) showCompleteBlock_ = std::move(complete);
        return;
    }
    // The first view of a stack appears without animation, so its completion runs before this
    // method returns.
    view->isRootView = true;
    addView(view);
    view->setCenter(rootViewCenterPoint());
    backgroundClearView()->setFrame(root->bounds());
    backgroundClearView()->addSubview(view);
    view->viewAppear();
    if (complete) complete();
}

void RvLoginViewsManager::removeView_fromSuperViewWithAnimation_removeCompleteBock(const std::shared_ptr<UIView>& view,
                                                                                  bool, std::function<void()> complete) {
    showNewView_ = false;
    // The stack shrinks before the fade starts. For A below B, removing B makes A the top, so the
    // end of B's fade finds another top and brings A in. Removing the only view leaves no top, and
    // one fade is enough.
    removeView(view);
    animationView_showAnimation_addDelegate(view, false, true);
    if (complete) removeCompleteBlock_ = std::move(complete);
}

void RvLoginViewsManager::removeFromSuperViewWith_toView_withAnimation_removeCompleteBock(
    const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& target, bool, std::function<void()> complete) {
    showNewView_ = false;
    // An unknown target leaves the stack as it was, and the fade still runs.
    if (!removeViewFromViewstoView(target)) engine::Debug::Log("can't find the view which remove to!");
    animationView_showAnimation_addDelegate(view, false, true);
    if (complete) removeCompleteBlock_ = std::move(complete);
}

bool RvLoginViewsManager::removeViewFromViewstoView(const std::shared_ptr<UIView>& target) {
    auto describe = [this] {
        std::string text = "(";
        for (const auto& view : views_) text += "\n\t" + std::string(typeid(*view).name()) + ",";
        return text + "\n)";
    };
    engine::Debug::Log("before remove  : " + describe());
    auto it = std::find(views_.begin(), views_.end(), target);
    if (it == views_.end() || !target) return false;
    // The target stays and everything above it goes: A, B, C taken back to A leaves A alone. The
    // views dropped here are not taken off their superview.
    views_.erase(it + 1, views_.end());
    topView_ = views_.back();
    engine::Debug::Log("after remove  : " + describe());
    return true;
}

void RvLoginViewsManager::animationDidStart() { isAnimation_ = true; }

void RvLoginViewsManager::BringTopInPlaceOf(const std::shared_ptr<UIView>& gone) {
    gone->layer().removeAllAnimations();
    gone->removeFromSuperview();
    // The stack holds plain views, and only those that are RvView have the appear and disappear
    // hooks.
    if (auto* screen = dynamic_cast<RvView*>(gone.get())) screen->viewDisapper();
    if (gone->center() != rootViewCenterPoint()) gone->setCenter(rootViewCenterPoint());
    auto top = topView_;
    top->setCenter(gone->center());
    engine::Debug::Log(fmt::format("animationDidStop view center  {{{}, {}}}", top->center().x, top->center().y));
    // Twice the centre is the full size: a centre of (284, 160) gives a background of 568 by 320,
    // in which the new top sits in the middle.
    backgroundClearView()->setFrame(CGRectMake(0, 0, 2 * gone->center().x, 2 * gone->center().y));
    backgroundClearView()->addSubview(top);
    animationView_showAnimation_addDelegate(top, true, true);
    if (auto* screen = dynamic_cast<RvView*>(top.get())) screen->viewAppear();
}

// The finished flag is ignored, so a fade that was cut short moves the stack on like a complete
// one.
void RvLoginViewsManager::animationDidStop(bool) {
    auto top = topView_;
    auto shown = animationView_;
    if (!shown) return;
    if (showNewView_ && shown == top) {
        shown->layer().removeAllAnimations();
        isAnimation_ = false;
        if (auto block = std::exchange(showCompleteBlock_, {})) block();
        showNewView_ = false;
    } else if (showNewView_ || (top && top != shown)) {
        // isAnimation_ is left set here because the second fade is still to come.
        BringTopInPlaceOf(shown);
    } else {
        shown->layer().removeAllAnimations();
        auto window = UIApplication::sharedApplication().keyWindow();
        auto rootController = window ? window->rootViewController() : nullptr;
        // Only the last screen is taken off here, and only if the root is the key window's root
        // view. When a top remains, this is the end of its fade-in and it stays.
        if (!top && rootController && rootView_ == rootController->view()) shown->removeFromSuperview();
        if (backgroundClearView()->subviews().empty()) backgroundClearView()->removeFromSuperview();
        isAnimation_ = false;
        // The block is moved out before it runs, so it runs once and may store a new one.
        // isAnimation_ is already false, so it may also push or pop.
        if (auto block = std::exchange(removeCompleteBlock_, {})) {
            engine::Debug::Log("-------4");
            block();
        }
    }
}

}  // namespace zt
