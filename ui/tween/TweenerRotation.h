/*
 * Tweens local rotation, either all three Euler angles or one axis. The axis tweens do not touch
 * the transform themselves: they read and write the angles held by the object's TweenerRotation,
 * which serves as shared storage even while it is disabled. An X and a Y tween can therefore run
 * together, each replacing its own angle and keeping the other's latest value.
 */
#pragma once

#include "platform/engine/Vector3.h"
#include "ui/tween/TweenerController.h"

namespace zt {

// The local rotation as Euler angles. The angles go through a cache filled
// once from the transform, so turns beyond 360 degrees and several axes
// animated at once stay exact.
class TweenerRotation final : public TweenerBase {
public:
    engine::Vector3 startValue;
    engine::Vector3 endValue;
    engine::Vector3 eulerCache;
    bool eulerCached = false;

    engine::Vector3 rotation();
    void set_rotation(const engine::Vector3& value);

    static TweenerRotation* To(engine::GameObject* gameObject, float duration, const engine::Vector3& eulerAngles);
    static TweenerRotation* By(engine::GameObject* gameObject, float duration, const engine::Vector3& eulerOffset);

    void onProgress(float value) override;
};

// One angle, written through the Euler cache of the object's TweenerRotation
// (whose own running tween a start ends).
template <class Self, int Axis>
class TweenerRotationAxis : public TweenerBase {
public:
    float startValue = 0.0f;
    float endValue = 0.0f;
    // Set by StartAxis; steps do nothing while it is empty.
    engine::Ref<TweenerRotation> rotationTweener;

    static Self* To(engine::GameObject* gameObject, float duration, float angle) {
        return StartAxis(gameObject, duration, angle, false);
    }
    static Self* By(engine::GameObject* gameObject, float duration, float angle) {
        return StartAxis(gameObject, duration, angle, true);
    }

    void onProgress(float value) override {
        TweenerRotation* whole = rotationTweener.get();
        if (!whole) return;
        engine::Vector3 angles = whole->rotation();
        angles[Axis] = startValue + (endValue - startValue) * value;
        whole->set_rotation(angles);
    }

private:
    static Self* StartAxis(engine::GameObject* gameObject, float duration, float angle, bool relative) {
        // A zero-length By with no offset finds or adds the whole-rotation tweener, fills its
        // angle cache, writes the same angles back and leaves it disabled.
        TweenerRotation* whole = TweenerRotation::By(gameObject, 0.0f, engine::Vector3::zero());
        Self* tweener = TweenerBase::Begin<Self>(gameObject, duration);
        tweener->rotationTweener = engine::Ref<TweenerRotation>(whole);
        tweener->startValue = whole->rotation()[Axis];
        // From a cached 350, By 20 ends at 370 and a progress of 0.5 gives 360, with no wrap to
        // 10.
        tweener->endValue = relative ? tweener->startValue + angle : angle;
        // Runs onProgress when there is no duration, so rotationTweener and both ends must be set
        // by now.
        tweener->ApplyAtOnceWithoutDuration();
        return tweener;
    }
};

class TweenerRotationX final : public TweenerRotationAxis<TweenerRotationX, 0> {};
class TweenerRotationY final : public TweenerRotationAxis<TweenerRotationY, 1> {};
class TweenerRotationZ final : public TweenerRotationAxis<TweenerRotationZ, 2> {};

class TweenerRotationController final : public TweenerController<TweenerRotation> {};
class TweenerRotationXController final : public TweenerController<TweenerRotationX> {};
class TweenerRotationYController final : public TweenerController<TweenerRotationY> {};
class TweenerRotationZController final : public TweenerController<TweenerRotationZ> {};

}  // namespace zt
