#pragma once

#include <functional>
#include <memory>

#include "native/account/views/RvUnderLineButton.h"
#include "platform/ios/CALayer.h"
#include "platform/ios/CGGeometry.h"
#include "platform/ios/NibLoader.h"
#include "platform/ios/NotificationCenter.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIView.h"

namespace zt {

// The base view of the account screens: the keyboard height and the shared
// keyboard avoidance (landscape only), and showing or removing a screen
// with the fade-and-scale animation through the view stack, refused while
// a stack animation runs.
class RvView : public iOS::UIView, public iOS::NibOwner, public iOS::CAAnimationDelegate {
public:
    bool isRootView = false;
    // The reference field's window frame before the first keyboard move; zero when unset.
    iOS::CGRect currentTFFrameBeforeKBShow = iOS::CGRectZero;

    // The keyboard's height in the screen's landscape terms from its end frame.
    double getKeyBoardHeight(const iOS::CGRect& keyboardEndFrame) const;
    // Keyboard will show: in landscape, with a superview, moves the container
    // up by the reference field's overlap with the keyboard plus 20 points.
    void moveForKeyboard(const iOS::Notification& notification, const iOS::UIView* referenceField);
    // Keyboard will hide: the container back to the centre for `orientation`.
    void restoreAfterKeyboard(long long orientation);

    virtual void viewAppear() {}
    virtual void viewDisapper() {}

    static void clearViews();
    void showOnRootViewController_WithAnimation_showCompleteBock(iOS::UIView* root, bool animated,
                                                                 std::function<void()> complete);
    void removeFromSuperViewWithAnimation(bool animated) { removeFromSuperViewWithAnimation_removeCompleteBock(animated, {}); }
    void removeFromSuperViewWithAnimation_removeCompleteBock(bool animated, std::function<void()> complete);
    bool canPushOrPopNewView() const;
    void animationView_showAnimation_addDelegate(iOS::UIView* view, bool show, bool addDelegate);
    void animationDidStop(iOS::CAAnimation& animation, bool finished) override;
};

// The view stack: screens shown one at a time over a root view on a clear,
// touch-absorbing background as large as the root view. Each show fades the
// old top out and the new one in (0.3 s each); each removal the reverse.
class RvLoginViewsManager {
public:
    static RvLoginViewsManager& defaultManager();

    void addView(const std::shared_ptr<iOS::UIView>& view);
    void removeView(const std::shared_ptr<iOS::UIView>& view);
    void setRootViewController(const std::shared_ptr<iOS::UIView>& root);
    void clearViews();

    void showView_OnRootViewController_WithAnimation_showCompleteBock(const std::shared_ptr<RvView>& view,
                                                                      const std::shared_ptr<iOS::UIView>& root,
                                                                      bool animated, std::function<void()> complete);
    void removeView_fromSuperViewWithAnimation_removeCompleteBock(const std::shared_ptr<iOS::UIView>& view, bool animated,
                                                                 std::function<void()> complete);
    void removeFromSuperViewWith_toView_withAnimation_removeCompleteBock(const std::shared_ptr<iOS::UIView>& view,
                                                                        const std::shared_ptr<iOS::UIView>& target,
                                                                        bool animated, std::function<void()> complete);
    bool removeViewFromViewstoView(const std::shared_ptr<iOS::UIView>& target);
    void animationView_showAnimation_addDelegate(const std::shared_ptr<iOS::UIView>& view, bool show, bool addDelegate);
    void animationDidStart();
    void animationDidStop(bool finished);
    // The screen centre for the views manager's configured orientation.
    static iOS::CGPoint rootViewCenterPoint();
    void deviceOrientationDidChange();

    const std::vector<std::shared_ptr<iOS::UIView>>& views() const { return views_; }
    std::shared_ptr<iOS::UIView> topView() const { return topView_; }
    void setTopView(std::shared_ptr<iOS::UIView> view) { topView_ = std::move(view); }
    std::shared_ptr<iOS::UIView> rootView() const { return rootView_; }
    const std::shared_ptr<iOS::UIView>& backgroundClearView();
    bool isAnimation() const { return isAnimation_; }
    void Reset() { *this = RvLoginViewsManager(); }

private:
    template <class T>
    friend T& StartedState();
    void Start();
    // Steps 2 and 3 of an animation's end: `gone` leaves, the top comes in at its centre.
    void BringTopInPlaceOf(const std::shared_ptr<iOS::UIView>& gone);

    bool showNewView_ = false;
    std::function<void()> showCompleteBlock_;
    std::function<void()> removeCompleteBlock_;
    std::shared_ptr<iOS::UIView> animationView_;
    bool isAnimation_ = false;
    std::vector<std::shared_ptr<iOS::UIView>> views_;
    std::shared_ptr<iOS::UIView> topView_;
    std::shared_ptr<iOS::UIView> rootView_;
    std::shared_ptr<iOS::UIView> backgroundClearView_;
    bool started_ = false;
};

}  // namespace zt
