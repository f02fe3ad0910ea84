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

// Grass and bushes that bend when anything walks through them: the sway
// value rises from rest to a random peak, then sways and bends back to rest
// together, on the renderer's own material; the shared material returns at
// the end.
class GrassVertexAnimation : public engine::MonoBehaviour {
public:
    static constexpr const char* SwayProperty = "_Sway";
    static constexpr const char* BendProperty = "_Bend";

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

    engine::Ref<engine::Renderer> grassRenderer;
    engine::MaterialPtr sharedMat;
    int renderQueueOffset = 0;
    float swayMin = 5.0f;
    float swayMax = 15.0f;
    float bendMin = 2.0f;
    float bendMax = -2.0f;
    float riseTime = 0.2f;
    float fallTime = 3.0f;
    float curSway = 0.0f;
    float curBend = 0.0f;
    float targetSway = 0.0f;
    float timer = 0.0f;
    float targetBend = 0.0f;
    float baseSway = 0.0f;
    float baseBend = 0.0f;

private:
    engine::IEnumerator Bend();
    void Write(const char* property, float value);
};

}  // namespace zt
