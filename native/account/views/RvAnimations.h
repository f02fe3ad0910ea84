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
    // A delegate that forwards to `owner` while it lives. The groups stay on
    // the owner's own layer after they end, so holding the owner from there
    // would keep it alive for ever.
    template <class T>
    static std::shared_ptr<iOS::CAAnimationDelegate> Forwarding(const std::shared_ptr<T>& owner) {
        return std::make_shared<Forwarder>(std::weak_ptr<iOS::CAAnimationDelegate>(
            std::shared_ptr<iOS::CAAnimationDelegate>(owner, static_cast<iOS::CAAnimationDelegate*>(owner.get()))));
    }

private:
    struct Forwarder : iOS::CAAnimationDelegate {
        explicit Forwarder(std::weak_ptr<iOS::CAAnimationDelegate> owner) : owner(std::move(owner)) {}
        void animationDidStart(iOS::CAAnimation& animation) override {
            if (auto target = owner.lock()) target->animationDidStart(animation);
        }
        void animationDidStop(iOS::CAAnimation& animation, bool finished) override {
            if (auto target = owner.lock()) target->animationDidStop(animation, finished);
        }
        std::weak_ptr<iOS::CAAnimationDelegate> owner;
    };
};

}  // namespace zt
