/*
 * Places an object on a curve at each step's eased progress.
 */
#include "ui/tween/TweenerBezier.h"

namespace zt {

TweenerBezier* TweenerBezier::Move(engine::GameObject* gameObject, float duration, const Bezier& bezier) {
    auto* tweener = Begin<TweenerBezier>(gameObject, duration);
    // Set before the next call, which without a duration already needs the curve for its end
    // point.
    tweener->bezier = bezier;
    tweener->ApplyAtOnceWithoutDuration();
    return tweener;
}

void TweenerBezier::onProgress(float value) {
    if (bezier) trans()->SetLocalPosition(bezier->getPointAt(value));
}

}  // namespace zt
