/*
 * Declares tweens for an object's local position, whole or one axis at a time, with a controller
 * type for each so that action steps can pause, resume or stop them separately. Each kind is its
 * own component type, so X, Y and Z tweens can run on one object together.
 */
#pragma once

#include "platform/engine/Vector3.h"
#include "ui/tween/TweenerController.h"
#include "ui/tween/TweenerTransformAxis.h"

namespace zt {

// The local position, whole.
class TweenerPosition final : public TweenerBase {
public:
    // Both ends are fixed when the tween starts; a step just blends between them.
    engine::Vector3 startValue;
    engine::Vector3 endValue;

    engine::Vector3 position() const { return trans()->localPosition(); }
    void set_position(const engine::Vector3& value) { trans()->SetLocalPosition(value); }

    static TweenerPosition* To(engine::GameObject* gameObject, float duration, const engine::Vector3& position);
    static TweenerPosition* By(engine::GameObject* gameObject, float duration, const engine::Vector3& offset);

    void onProgress(float value) override;
};

// The class passes itself as Self so that To and By find or add this component type; the number
// picks the vector component, 0 for x.
class TweenerPositionX final : public TweenerTransformAxis<TweenerPositionX, 0, &engine::Transform::localPosition,
                                                           &engine::Transform::SetLocalPosition> {};
class TweenerPositionY final : public TweenerTransformAxis<TweenerPositionY, 1, &engine::Transform::localPosition,
                                                           &engine::Transform::SetLocalPosition> {};
class TweenerPositionZ final : public TweenerTransformAxis<TweenerPositionZ, 2, &engine::Transform::localPosition,
                                                           &engine::Transform::SetLocalPosition> {};

class TweenerPositionController final : public TweenerController<TweenerPosition> {};
class TweenerPositionXController final : public TweenerController<TweenerPositionX> {};
class TweenerPositionYController final : public TweenerController<TweenerPositionY> {};
class TweenerPositionZController final : public TweenerController<TweenerPositionZ> {};

}  // namespace zt
