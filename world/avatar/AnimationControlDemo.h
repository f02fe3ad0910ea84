#pragma once

#include "platform/engine/Component.h"

namespace zt {

// A demonstration component: while `rotating` is set it turns its own
// object about y, 20 degrees a second of game time.
class AnimationControlDemo : public engine::MonoBehaviour {
public:
    static constexpr float DegreesPerSecond = 20.0f;

    void Start() override {}
    void Update() override;

    bool rotating = false;
};

}  // namespace zt
