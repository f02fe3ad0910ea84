/*
 * Declares the scale tween, which works on the transform and so needs no widget.
 */
#pragma once

#include "platform/engine/Vector3.h"
#include "platform/widgets/UITweener.h"

namespace zt {

// Scales the object from `from` to `to`.
class TweenScale : public UITweener {
public:
    // Both ends default to one, so a tween whose ends are never set holds the object at its unit
    // scale.
    engine::Vector3 from = engine::Vector3::one();
    engine::Vector3 to = engine::Vector3::one();

    engine::Vector3 value() const;
    void set_value(const engine::Vector3& value);
    static TweenScale* Begin(engine::GameObject* go, float duration, const engine::Vector3& scale);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

};

}  // namespace zt
