#pragma once

#include <functional>
#include <memory>

#include "platform/ios/UIView.h"

namespace zt::iOS {

enum UIModalPresentationStyle {
    UIModalPresentationFullScreen = 0,
    UIModalPresentationOverFullScreen = 5,
    UIModalPresentationOverCurrentContext = 6,
};

// A controller of one view. The view is made on first use (loadView, then
// viewDidLoad). Presenting puts the presented controller's view on top of
// the window and calls the completion when the transition is over: after
// TransitionSeconds on the clock when animated, at the next pump when not.
class UIViewController : public UIResponder, public std::enable_shared_from_this<UIViewController> {
public:
    static constexpr double TransitionSeconds = 0.3;

    ~UIViewController() override;

    std::shared_ptr<UIView> view();
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(std::shared_ptr<UIView> view);
    // The view's superview.
    UIResponder* nextResponder() const override;

    void presentViewController(const std::shared_ptr<UIViewController>& controller, bool animated,
                               std::function<void()> completion = {});
    // On the presenting controller: dismisses what it presented; on a
    // presented one: asks its presenter.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = {});
    std::shared_ptr<UIViewController> presentedViewController() const { return presented_; }
    std::shared_ptr<UIViewController> presentingViewController() const { return presenting_.lock(); }

    UIModalPresentationStyle modalPresentationStyle = UIModalPresentationFullScreen;
    bool definesPresentationContext = false;

    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool) {}
    virtual void viewDidAppear(bool) {}
    virtual void viewWillDisappear(bool) {}
    virtual void viewDidDisappear(bool) {}

private:
    std::shared_ptr<UIView> view_;
    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
};

}  // namespace zt::iOS
