/*
 * Starts and steps a move of the whole local position; To and By share one start routine and
 * differ just in how the end is computed.
 */
#include "ui/tween/TweenerPosition.h"

namespace zt {

namespace {

TweenerPosition* StartPosition(engine::GameObject* gameObject, float duration, const engine::Vector3& value, bool relative) {
    auto* tweener = TweenerBase::Begin<TweenerPosition>(gameObject, duration);
    // The start is read from the transform now, so a restart in mid-move continues from where the
    // object is.
    tweener->startValue = tweener->position();
    tweener->endValue = relative ? tweener->startValue + value : value;
    // With no duration this writes the end value through onProgress, so both ends must be set
    // first.
    tweener->ApplyAtOnceWithoutDuration();
    return tweener;
}

}  // namespace

TweenerPosition* TweenerPosition::To(engine::GameObject* gameObject, float duration, const engine::Vector3& position) {
    return StartPosition(gameObject, duration, position, false);
}

TweenerPosition* TweenerPosition::By(engine::GameObject* gameObject, float duration, const engine::Vector3& offset) {
    return StartPosition(gameObject, duration, offset, true);
}

void TweenerPosition::onProgress(float value) { set_position(startValue + (endValue - startValue) * value); }

}  // namespace zt
