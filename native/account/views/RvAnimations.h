#pragma once

#include <memory>

#include "platform/ios/CALayer.h"

namespace zt {

// The fade-and-scale group every account screen animation uses: "opacity"
// and "transform.scale" (forwards, ease-out) in a 0.3 s group (kept after
// completion, forwards, ease-in-ease-out).
struct RvAnimations {
    static constexpr double Seconds = 0.3;
    static constexpr const char* FillForwards = "forwards";
    static constexpr const char* EaseOut = "easeOut";
    static constexpr const char* EaseInEaseOut = "easeInEaseOut";

    static std::shared_ptr<iOS::CAAnimationGroup> FadeScale(double opacityFrom, double opacityTo, double scaleFrom,
                                                            double scaleTo,
                                                            std::shared_ptr<iOS::CAAnimationDelegate> delegate);
    // A delegate that is `owner` itself, kept alive by the animation as the platform does.
    template <class T>
    static std::shared_ptr<iOS::CAAnimationDelegate> Retained(const std::shared_ptr<T>& owner) {
        return std::shared_ptr<iOS::CAAnimationDelegate>(owner, static_cast<iOS::CAAnimationDelegate*>(owner.get()));
    }
};

}  // namespace zt
