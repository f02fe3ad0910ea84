#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/UITweener.h"

namespace zt {

// Turns the object between two sets of Euler angles (in degrees), by
// angles or, with quaternionLerp, along the shortest arc.
class TweenRotation : public UITweener {
public:
    engine::Vector3 from = engine::Vector3::zero();
    engine::Vector3 to = engine::Vector3::zero();

    engine::Vector3 value() const;
    void set_value(const engine::Vector3& value);
    bool quaternionLerp = false;
    static TweenRotation* Begin(engine::GameObject* go, float duration, const engine::Quaternion& rotation);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

};

}  // namespace zt
