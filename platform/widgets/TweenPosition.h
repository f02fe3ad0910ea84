/*
 * Declares the position tween, whose end points and current value share one coordinate space.
 */
#pragma once

#include "platform/engine/Vector3.h"
#include "platform/widgets/UITweener.h"

namespace zt {

// Moves the object's local (or world) position from `from` to `to`.
class TweenPosition : public UITweener {
public:
    engine::Vector3 from = engine::Vector3::zero();
    engine::Vector3 to = engine::Vector3::zero();

    engine::Vector3 value() const;
    void set_value(const engine::Vector3& value);
    // Says how from and to are read. Changing it does not convert them, so set both again
    // afterwards.
    bool worldSpace = false;
    // Leaves the space as an existing tween has it; the other overload sets it.
    static TweenPosition* Begin(engine::GameObject* go, float duration, const engine::Vector3& pos);
    static TweenPosition* Begin(engine::GameObject* go, float duration, const engine::Vector3& pos, bool worldSpace);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

};

}  // namespace zt
