/*
 * Drives the alpha of the UIRect on the same object from the tween's factor; without one, reads
 * give 1 and writes do nothing.
 */
#include "platform/widgets/TweenAlpha.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/widgets/UIRect.h"

namespace zt {

float TweenAlpha::value() const {
    const UIRect* rect = GetComponent<UIRect>();
    return rect ? rect->alpha() : 1.0f;
}

void TweenAlpha::set_value(float v) {
    if (UIRect* rect = GetComponent<UIRect>()) rect->set_alpha(v);
}

// Unclamped: from 0 to 1, a factor of 1.1 passes 1.1 on.
void TweenAlpha::OnUpdate(float factor, bool) { set_value(engine::Mathf::LerpUnclamped(from, to, factor)); }

TweenAlpha* TweenAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
    return BeginFromCurrent<TweenAlpha>(go, duration, alpha);
}

}  // namespace zt
