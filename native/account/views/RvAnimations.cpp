/*
 * Builds the paired opacity and scale animation that the account container plays, as one group, so
 * that both halves share a clock and a single delegate.
 */
#include "native/account/views/RvAnimations.h"

namespace zt {

using namespace iOS;

std::shared_ptr<CAAnimationGroup> RvAnimations::FadeScale(double opacityFrom, double opacityTo, double scaleFrom,
                                                          double scaleTo, std::shared_ptr<CAAnimationDelegate> delegate) {
    auto basic = [](const char* keyPath, double from, double to) {
        auto animation = CABasicAnimation::animationWithKeyPath(keyPath);
        animation->fromValue = from;
        animation->toValue = to;
        animation->fillMode = FillForwards;
        animation->timingFunction = EaseOut;
        return animation;
    };
    auto group = CAAnimationGroup::animation();
    group->animations = {basic("opacity", opacityFrom, opacityTo), basic("transform.scale", scaleFrom, scaleTo)};
    group->duration = Seconds;
    // With the forwards fill this holds the end values on the layer; otherwise a view faded to 0
    // would jump back to its own opacity when the group ended.
    group->removedOnCompletion = false;
    group->fillMode = FillForwards;
    group->timingFunction = EaseInEaseOut;
    group->delegate = std::move(delegate);
    return group;
}

}  // namespace zt
