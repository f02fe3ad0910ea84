/*
 * Moves an object between two positions, reading and writing them in the one space that worldSpace
 * selects.
 */
#include "platform/widgets/TweenPosition.h"

#include "platform/engine/Transform.h"

namespace zt {

engine::Vector3 TweenPosition::value() const {
    return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::set_value(const engine::Vector3& v) {
    if (worldSpace)
        transform()->SetPosition(v);
    else
        transform()->SetLocalPosition(v);
}

void TweenPosition::OnUpdate(float factor, bool) { set_value(engine::Vector3::LerpUnclamped(from, to, factor)); }

// Keeps the space of a tween already on the object, and uses local space when there is none.
TweenPosition* TweenPosition::Begin(engine::GameObject* go, float duration, const engine::Vector3& pos) {
    const TweenPosition* existing = go ? go->GetComponent<TweenPosition>() : nullptr;
    return Begin(go, duration, pos, existing && existing->worldSpace);
}

TweenPosition* TweenPosition::Begin(engine::GameObject* go, float duration, const engine::Vector3& pos,
                                    bool worldSpace) {
    auto* tween = UITweener::Begin<TweenPosition>(go, duration);
    if (!tween) return nullptr;
    // The start value is read in the space asked for.
    tween->worldSpace = worldSpace;
    // Needs worldSpace set first, since value() reads by it; a world start paired with a local
    // target would make the object jump.
    tween->from = tween->value();
    tween->to = pos;
    tween->EndAtOnceWithoutDuration(duration);
    return tween;
}

}  // namespace zt
