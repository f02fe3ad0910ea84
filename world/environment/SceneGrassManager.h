#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "world/environment/SceneGrassData.h"

namespace zt {

// The scene's grass: after a few frames it sends the shared push points to
// the grass meshes' materials and advances them, each frame something
// changed. Disabling or destroying it empties the points.
class SceneGrassManager : public engine::MonoBehaviour {
public:
    static constexpr int StartDelayFrames = 10;

    void Start() override;
    void Update() override;
    void OnDisable() override { SceneGrassData::GetInstance()->Clear(); }
    void OnDestroy() override { SceneGrassData::GetInstance()->Clear(); }

    SceneGrassData* data = nullptr;
    std::vector<engine::Ref<engine::GameObject>> grassObjs;  // set in the scene
    std::vector<engine::MaterialPtr> grassMats;
    int delayFrames = StartDelayFrames;
};

}  // namespace zt
