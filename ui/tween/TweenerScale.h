/*
 * Declares tweens of an object's local scale, for the whole vector or a single axis, and the
 * controllers through which action steps pause, resume or stop them. The whole-vector tween writes
 * all three components at each step, while an axis tween rereads the scale and replaces one.
 */
#pragma once

#include "platform/engine/Vector3.h"
#include "ui/tween/TweenerController.h"
#include "ui/tween/TweenerTransformAxis.h"

namespace zt {

// The local scale, whole. `By` multiplies, component by component, while
// the one-axis kinds add.
class TweenerScale final : public TweenerBase {
public:
    engine::Vector3 startValue;
    engine::Vector3 endValue;

    engine::Vector3 scale() const { return trans()->localScale(); }
    void set_scale(const engine::Vector3& value) { trans()->SetLocalScale(value); }

    static TweenerScale* To(engine::GameObject* gameObject, float duration, const engine::Vector3& scale);
    static TweenerScale* By(engine::GameObject* gameObject, float duration, const engine::Vector3& factors);

    void onProgress(float value) override;
};

// Starting from 2, By with 1.5 ends at 3.5 here, but at 3 on that axis of a TweenerScale.
class TweenerScaleX final
    : public TweenerTransformAxis<TweenerScaleX, 0, &engine::Transform::localScale, &engine::Transform::SetLocalScale> {};
class TweenerScaleY final
    : public TweenerTransformAxis<TweenerScaleY, 1, &engine::Transform::localScale, &engine::Transform::SetLocalScale> {};
class TweenerScaleZ final
    : public TweenerTransformAxis<TweenerScaleZ, 2, &engine::Transform::localScale, &engine::Transform::SetLocalScale> {};

class TweenerScaleController final : public TweenerController<TweenerScale> {};
class TweenerScaleXController final : public TweenerController<TweenerScaleX> {};
class TweenerScaleYController final : public TweenerController<TweenerScaleY> {};
class TweenerScaleZController final : public TweenerController<TweenerScaleZ> {};

}  // namespace zt
