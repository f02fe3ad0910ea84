/*
 * Shows account screens one at a time in a container and animates the container's own layer on
 * each change. The child view is swapped at once, while the zoom or fade plays over the container
 * as a whole. Dismissal takes two steps: dismiss only starts a group tagged DismissGroup, and
 * animationDidStop empties and removes the container once that group stops. The current screen is
 * held weakly, so its place in the view tree is what keeps it alive.
 */
#include "native/account/views/RvLoginViewCtr.h"

#include <algorithm>

#include "native/account/views/RvAnimations.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/BundleHelper.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

std::shared_ptr<RvLoginViewCtr> RvLoginViewCtr::initWithFrame(const CGRect& frame) {
    auto container = UIView::Make<RvLoginViewCtr>(frame);
    container->initizalBackgroundImageView();
    return container;
}

void RvLoginViewCtr::initizalBackgroundImageView() {
    setBackgroundColor(UIColor::clearColor());
    backgroundImageView = UIView::Make<UIImageView>(bounds());
    backgroundImageView->layer().cornerRadius = 6;
    backgroundImageView->setClipsToBounds(true);
    if (auto bundle = BundleHelper::resourceBundle("RvSDKResource"))
        backgroundImageView->image = Rvxtension::image(*bundle, "rvsdk_dialog_bg.png");
    insertSubview(backgroundImageView, 0);
}

// The check covers bounds set before the background image has been created.
void RvLoginViewCtr::setBounds(const CGRect& bounds) {
    UIView::setBounds(bounds);
    if (backgroundImageView) backgroundImageView->setFrame(bounds);
}

long long RvLoginViewCtr::interfaceOrientation() const { return RvViewsManager::defaultManager().interfaceOrientation(); }

void RvLoginViewCtr::resetCenter() {
    auto screen = UIScreen::mainScreen().bounds();
    // Sorting the sides makes the result independent of how the screen reports them: 375 by 812
    // gives the centre (406, 187.5) in landscape and (187.5, 406) otherwise.
    double longer = std::max(screen.size.width, screen.size.height);
    double shorter = std::min(screen.size.width, screen.size.height);
    long long orientation = interfaceOrientation();
    bool landscape = orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
    setCenter(landscape ? CGPoint{longer / 2, shorter / 2} : CGPoint{shorter / 2, longer / 2});
}

void RvLoginViewCtr::PutOnTop(const std::shared_ptr<UIView>& view) {
    // Animate clears the layer before it adds a group, so the fade-in started at the end of this
    // method takes the place of this fade-out.
    showAnimationWithType(0);
    clearViews();
    addSubview(view);
    topView_ = view;
    showAnimationWithType(1);
}

void RvLoginViewCtr::addView(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    if (topView()) {
        PutOnTop(view);
        return;
    }
    showDisplayAnimation();
    addSubview(view);
    topView_ = view;
}

void RvLoginViewCtr::removeAndSetTopView(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    // The bounds change first, so the background already fits the new screen when it fades in.
    setBounds(view->frame());
    PutOnTop(view);
}

void RvLoginViewCtr::clearViews() {
    if (auto top = topView()) top->removeFromSuperview();
    topView_.reset();
}

void RvLoginViewCtr::dismiss() { showDismissAnimation(); }

void RvLoginViewCtr::Animate(const char* key, double opacityFrom, double opacityTo, double scaleFrom, double scaleTo,
                             bool dismissal) {
    // shared_from_this needs a container owned by a shared_ptr, which is how initWithFrame creates
    // it.
    auto self = std::static_pointer_cast<RvLoginViewCtr>(shared_from_this());
    auto group = RvAnimations::FadeScale(opacityFrom, opacityTo, scaleFrom, scaleTo,
                                         dismissal ? RvAnimations::Forwarding(self) : nullptr);
    // The tag is set before the group is added, so that it is there when animationDidStop looks
    // for it. Only a dismissal has a delegate.
    if (dismissal) group->setValue("animType", DismissGroup);
    // Finished groups stay on the layer, so older ones are cleared here before they can pile up or
    // hold their end values.
    layer().removeAllAnimations();
    layer().addAnimation(group, key);
}

void RvLoginViewCtr::showAnimationWithType(unsigned type) {
    if (type == 1)
        Animate("animationTrans", 0, 1, 0.8, 1, false);
    else
        Animate("animationTrans", 1, 0, 1, 0.8, false);
}

void RvLoginViewCtr::showDisplayAnimation() { Animate("animationShow", 0, 1, 0.3, 1, false); }

void RvLoginViewCtr::showDismissAnimation() { Animate("animationDismiss", 1, 0, 1, 0.3, true); }

void RvLoginViewCtr::animationDidStop(CAAnimation& animation, bool) {
    if (animation.valueForKey("animType") != Value(DismissGroup)) return;
    // Leaving the superview may drop the last outside reference; this one keeps the container
    // alive until the method returns.
    auto self = shared_from_this();
    clearViews();
    removeFromSuperview();
}

}  // namespace zt
