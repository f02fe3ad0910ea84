/*
 * Starts a timer on a pooled component, or destroys that component at once when the time is zero
 * or negative.
 */
#include "ui/tween/TweenerDelay.h"

namespace zt {

TweenerDelay* TweenerDelay::Delay(engine::GameObject* gameObject, float seconds) {
    auto* tweener = BeginInstance<TweenerDelay>(gameObject, seconds);
    if (seconds <= 0.0f) {
        tweener->onProgress(1.0f);
        engine::Object::DestroyImmediate(tweener);
        return nullptr;
    }
    return tweener;
}

}  // namespace zt
