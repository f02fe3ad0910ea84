#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"

namespace engine {
class Collider;
}

namespace zt {

// Grass that sways when the player's character walks into it: its renderer
// takes its own material, the sway value decays from 2.5 in steps of 0.1
// and the shared material comes back once it is below 1, so an idle field
// shares one material.
class GrassAnimation : public engine::MonoBehaviour {
public:
    // The grass shader's sway property.
    static constexpr const char* SwayProperty = "_Sway";
    // Only colliders with this tag bend the grass.
    static constexpr const char* BenderTag = "Player";
    static constexpr float StartSpeed = 2.5f;
    static constexpr float SpeedStep = 0.1f;
    static constexpr float RestSpeed = 1.0f;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

    engine::Ref<engine::Renderer> grassRenderer;
    engine::MaterialPtr sharedMat;
    float speed = 0.0f;
    float stepInterval = 0.0f;

private:
    engine::IEnumerator Decay();
};

}  // namespace zt
