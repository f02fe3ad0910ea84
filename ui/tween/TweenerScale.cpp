/*
 * Starts and steps a tween of the whole local scale, with By taking factors instead of offsets.
 */
#include "ui/tween/TweenerScale.h"

namespace zt {

TweenerScale* TweenerScale::To(engine::GameObject* gameObject, float duration, const engine::Vector3& scale) {
    auto* tweener = Begin<TweenerScale>(gameObject, duration);
    tweener->startValue = tweener->scale();
    tweener->endValue = scale;
    tweener->ApplyAtOnceWithoutDuration();
    return tweener;
}

TweenerScale* TweenerScale::By(engine::GameObject* gameObject, float duration, const engine::Vector3& factors) {
    auto* tweener = Begin<TweenerScale>(gameObject, duration);
    tweener->startValue = tweener->scale();
    // A start of (2, 2, 1) with factors (1.5, 1, 1) ends at (3, 2, 1); a factor of 1 leaves its
    // axis alone.
    tweener->endValue = engine::Vector3::Scale(tweener->startValue, factors);
    tweener->ApplyAtOnceWithoutDuration();
    return tweener;
}

void TweenerScale::onProgress(float value) { set_scale(startValue + (endValue - startValue) * value); }

}  // namespace zt
