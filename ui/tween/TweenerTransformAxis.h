/*
 * Animates one component of a vector read and written through the transform accessors given as
 * template arguments. Self is the concrete class, so Begin finds or adds that type and To and By
 * return it.
 */
#pragma once

#include "platform/engine/Transform.h"
#include "ui/tween/TweenerBase.h"

namespace zt {

// One axis of a transform vector (position or scale); the two other axes
// keep whatever they hold at each frame. `By` adds.
template <class Self, int Axis, engine::Vector3 (engine::Transform::*Get)() const,
          void (engine::Transform::*Set)(const engine::Vector3&)>
class TweenerTransformAxis : public TweenerBase {
public:
    float startValue = 0.0f;
    float endValue = 0.0f;

    static Self* To(engine::GameObject* gameObject, float duration, float value) {
        return StartAxis(gameObject, duration, value, false);
    }
    static Self* By(engine::GameObject* gameObject, float duration, float offset) {
        return StartAxis(gameObject, duration, offset, true);
    }

    void onProgress(float value) override {
        engine::Transform* t = trans();
        // Reread at each step so that changes made to the other axes since the last one are not
        // overwritten.
        engine::Vector3 v = (t->*Get)();
        v[Axis] = startValue + (endValue - startValue) * value;
        (t->*Set)(v);
    }

private:
    static Self* StartAxis(engine::GameObject* gameObject, float duration, float value, bool relative) {
        Self* tweener = TweenerBase::Begin<Self>(gameObject, duration);
        tweener->startValue = (tweener->trans()->*Get)()[Axis];
        // Starting at 10, a value of 5 ends at 15 for By and at 5 for To.
        tweener->endValue = relative ? tweener->startValue + value : value;
        tweener->ApplyAtOnceWithoutDuration();
        return tweener;
    }
};

}  // namespace zt
