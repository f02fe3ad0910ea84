/*
 * Turns an object in its local space, either angle by angle or through quaternions.
 */
#include "platform/widgets/TweenRotation.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"

namespace zt {

engine::Vector3 TweenRotation::value() const { return transform()->localEulerAngles(); }

void TweenRotation::set_value(const engine::Vector3& v) { transform()->SetLocalEulerAngles(v); }

void TweenRotation::OnUpdate(float factor, bool) { 
    // The two ways differ on wide turns: from 0 to 350 degrees about one axis, the angles sweep
    // all 350, while the shortest arc goes 10 the other way.
    if (quaternionLerp) {
        transform()->SetLocalRotation(
            engine::Quaternion::Slerp(engine::Quaternion::Euler(from), engine::Quaternion::Euler(to), factor));
        return;
    }
    set_value({engine::Mathf::LerpUnclamped(from.x, to.x, factor), engine::Mathf::LerpUnclamped(from.y, to.y, factor),
               engine::Mathf::LerpUnclamped(from.z, to.z, factor)});
 }

TweenRotation* TweenRotation::Begin(engine::GameObject* go, float duration, const engine::Quaternion& rotation) {
    // A quaternion holds no full turns, so a spin of 720 degrees needs from and to set directly.
    return BeginFromCurrent<TweenRotation>(go, duration, rotation.eulerAngles());
}

}  // namespace zt
