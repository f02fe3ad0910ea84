#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace zt {

// The widget kit's scale tween: takes its object's local scale from `from`
// to `to` over `duration` seconds of unscaled time (the kit's tweens ignore
// the time scale), then switches itself off.
class TweenScale : public engine::MonoBehaviour {
public:
    // Starts (or restarts) the tween on the object from its present scale.
    static TweenScale* Begin(engine::GameObject* go, float duration, const engine::Vector3& scale);

    engine::Vector3 from = engine::Vector3::one();
    engine::Vector3 to = engine::Vector3::one();
    float duration = 1.0f;

    void Update() override;

private:
    float elapsed_ = 0.0f;
};

}  // namespace zt
