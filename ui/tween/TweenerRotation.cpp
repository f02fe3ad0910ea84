/*
 * Turns an object by blending Euler angles and converting them to a quaternion at each write. To
 * and By read the start through rotation(), which fills the cache before the first step writes to
 * it.
 */
#include "ui/tween/TweenerRotation.h"

#include "platform/engine/Quaternion.h"

namespace zt {

engine::Vector3 TweenerRotation::rotation() {
    if (!eulerCached) {
        eulerCache = trans()->localEulerAngles();
        eulerCached = true;
    }
    return eulerCache;
}

void TweenerRotation::set_rotation(const engine::Vector3& value) {
    // The angles are kept as given: 370 stays 370 here, though the transform's rotation looks the
    // same as at 10.
    eulerCache = value;
    trans()->SetLocalRotation(engine::Quaternion::Euler(value));
}

TweenerRotation* TweenerRotation::To(engine::GameObject* gameObject, float duration, const engine::Vector3& eulerAngles) {
    auto* tweener = Begin<TweenerRotation>(gameObject, duration);
    tweener->startValue = tweener->rotation();
    tweener->endValue = eulerAngles;
    tweener->ApplyAtOnceWithoutDuration();
    return tweener;
}

TweenerRotation* TweenerRotation::By(engine::GameObject* gameObject, float duration, const engine::Vector3& eulerOffset) {
    auto* tweener = Begin<TweenerRotation>(gameObject, duration);
    tweener->startValue = tweener->rotation();
    tweener->endValue = tweener->startValue + eulerOffset;
    tweener->ApplyAtOnceWithoutDuration();
    return tweener;
}

void TweenerRotation::onProgress(float value) { set_rotation(startValue + (endValue - startValue) * value); }

}  // namespace zt
