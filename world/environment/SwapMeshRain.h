#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace engine {
class GameObject;
}

namespace zt {

// Two rain meshes leapfrogging around a target: every swapInterval the
// other one jumps near the target with a small random turn, so each stays
// put for two intervals and the rain never visibly follows the player.
class SwapMeshRain : public engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void showRain(bool on);
    // Each axis uniform in [-range, range].
    static engine::Vector3 randVector3(const engine::Vector3& range);

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> rainMesh;
    float swapInterval = 1.0f;
    float positionRange = 2.0f;
    engine::Vector3 rotationRange{10.0f, 10.0f, 2.0f};
    engine::Ref<engine::GameObject> secondMesh;
    engine::Vector3 baseEuler;
    int meshCount = 2;
    int current = 0;
    float timer = 0.0f;
    engine::Vector3 lastRandom;
};

}  // namespace zt
