/*
 * Drives an object's local scale from the tween's factor.
 */
#include "platform/widgets/TweenScale.h"

#include "platform/engine/Transform.h"

namespace zt {

engine::Vector3 TweenScale::value() const { return transform()->localScale(); }

void TweenScale::set_value(const engine::Vector3& v) { transform()->SetLocalScale(v); }

// Unclamped, so a factor beyond 1 overshoots: 1 to 2 at 1.1 gives 2.1 on each axis.
void TweenScale::OnUpdate(float factor, bool) { set_value(engine::Vector3::LerpUnclamped(from, to, factor)); }

TweenScale* TweenScale::Begin(engine::GameObject* go, float duration, const engine::Vector3& scale) {
    return BeginFromCurrent<TweenScale>(go, duration, scale);
}

}  // namespace zt
