/*
 * Keeps a controller and its view linked, builds the view lazily, and presents one controller over
 * another. The presenter holds the presented controller strongly, which points back weakly, so the
 * pair makes no ownership cycle. Both links change at once, while the "did" callbacks and
 * completions run later from the main queue.
 */
#include "platform/ios/UIViewController.h"

#include "platform/engine/Debug.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIWindow.h"

namespace zt::iOS {

namespace {
void AfterTransition(bool animated, std::function<void()> done) {
    if (animated)
        MainQueue::asyncAfter(UIViewController::TransitionSeconds, std::move(done));
    else
        MainQueue::async(std::move(done));
}
}  // namespace

UIViewController::~UIViewController() {
    if (view_ && view_->nextResponder() == this) view_->SetViewController(nullptr);
}

void UIViewController::loadView() { setView(UIView::Make(UIScreen::mainScreen().bounds())); }

void UIViewController::setView(std::shared_ptr<UIView> view) {
    // The old view loses its back pointer only if it still names this controller; another
    // controller may have taken the view since.
    if (view_ && view_->nextResponder() == this) view_->SetViewController(nullptr);
    view_ = std::move(view);
    if (view_) view_->SetViewController(this);
}

std::shared_ptr<UIView> UIViewController::view() {
    if (!view_) {
        loadView();
        // Covers a loadView override that sets no view. The view is in place before viewDidLoad
        // runs, so an override may call view() without loading again.
        if (!view_) setView(UIView::Make(UIScreen::mainScreen().bounds()));
        viewDidLoad();
    }
    return view_;
}

UIResponder* UIViewController::nextResponder() const { return view_ ? view_->superview() : nullptr; }

void UIViewController::presentViewController(const std::shared_ptr<UIViewController>& controller, bool animated,
                                             std::function<void()> completion) {
    if (!controller) return;
    if (presented_) {
        engine::Debug::LogWarning("a controller that already presents one cannot present another");
        return;
    }
    presented_ = controller;
    controller->presenting_ = shared_from_this();
    auto shown = controller->view();
    auto host = view()->window() ? std::shared_ptr<UIView>(view()->window()->shared_from_this()) : view();
    // The host is this view's own window, else the key window, else this view itself.
    if (auto key = UIApplication::sharedApplication().keyWindow(); key && !view()->window()) host = key;
    shown->setFrame(host->bounds());
    host->addSubview(shown);
    controller->viewWillAppear(animated);
    AfterTransition(animated, [controller, animated, completion = std::move(completion)] {
        controller->viewDidAppear(animated);
        if (completion) completion();
    });
}

void UIViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion) {
    if (!presented_) {
        // With nothing presented, the request goes to the presenter, so a controller that presents
        // another closes that one first, not itself.
        if (auto presenter = presenting_.lock()) presenter->dismissViewControllerAnimated(animated, std::move(completion));
        return;
    }
    auto gone = std::move(presented_);
    presented_.reset();
    gone->presenting_.reset();
    gone->viewWillDisappear(animated);
    AfterTransition(animated, [gone, animated, completion = std::move(completion)] {
        // The callback's copy of the pointer keeps the controller alive until here. Checking
        // isViewLoaded avoids building a view just to remove it.
        if (gone->isViewLoaded()) gone->view()->removeFromSuperview();
        gone->viewDidDisappear(animated);
        if (completion) completion();
    });
}

}  // namespace zt::iOS
