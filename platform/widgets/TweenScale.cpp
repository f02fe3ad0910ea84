#include "platform/widgets/TweenScale.h"

#include "platform/engine/Time.h"

namespace zt {

TweenScale* TweenScale::Begin(engine::GameObject* go, float duration, const engine::Vector3& scale) {
    if (!go) return nullptr;
    TweenScale* tween = go->GetComponent<TweenScale>();
    if (!tween) tween = go->AddComponent<TweenScale>();
    tween->from = go->transform()->localScale();
    tween->to = scale;
    tween->duration = duration;
    tween->elapsed_ = 0.0f;
    tween->SetEnabled(true);
    if (duration <= 0.0f) {
        go->transform()->SetLocalScale(scale);
        tween->SetEnabled(false);
    }
    return tween;
}

void TweenScale::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    const float factor = duration > 0.0f ? elapsed_ / duration : 1.0f;
    transform()->SetLocalScale(engine::Vector3::Lerp(from, to, factor));
    if (factor >= 1.0f) SetEnabled(false);
}

}  // namespace zt
