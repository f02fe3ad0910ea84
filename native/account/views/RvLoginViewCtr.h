#pragma once

#include <memory>

#include "platform/ios/CALayer.h"
#include "platform/ios/UIImageView.h"
#include "platform/ios/UIView.h"

namespace zt {

// The account container: the one panel, over the game's view, in which the
// account screens are shown one at a time on the dialog background. A first
// screen zooms in ("animationShow", 0.3 → 1), a replacement fades in
// ("animationTrans", 0.8 → 1), and a dismissal ("animationDismiss") empties
// the container and takes it off the window when it stops, finished or not.
class RvLoginViewCtr : public iOS::UIView, public iOS::CAAnimationDelegate {
public:
    static constexpr const char* DismissGroup = "dismissGroup";

    // A container with the frame and its background image.
    static std::shared_ptr<RvLoginViewCtr> initWithFrame(const iOS::CGRect& frame);
    void initizalBackgroundImageView();

    // Sets the bounds and stretches the background image to them.
    void setBounds(const iOS::CGRect& bounds);
    long long interfaceOrientation() const;
    // Centred on the screen as the configured orientation holds it.
    void resetCenter();

    void addView(const std::shared_ptr<iOS::UIView>& view);
    void removeAndSetTopView(const std::shared_ptr<iOS::UIView>& view);
    void clearViews();
    void dismiss();

    // 1 in, 0 out.
    void showAnimationWithType(unsigned type);
    void showDisplayAnimation();
    void showDismissAnimation();
    void animationDidStop(iOS::CAAnimation& animation, bool finished) override;

    std::shared_ptr<iOS::UIImageView> backgroundImageView;
    std::shared_ptr<iOS::UIView> topView() const { return topView_.lock(); }

private:
    void Animate(const char* key, double opacityFrom, double opacityTo, double scaleFrom, double scaleTo, bool dismissal);
    void PutOnTop(const std::shared_ptr<iOS::UIView>& view);

    std::weak_ptr<iOS::UIView> topView_;
};

}  // namespace zt
