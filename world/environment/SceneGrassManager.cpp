/*
 * Ties the shared push points to this scene's materials, gathered once at start, and drives their
 * upload and fading from the frame update.
 */
#include "world/environment/SceneGrassManager.h"

#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"

namespace zt {

void SceneGrassManager::Start() {
    data = SceneGrassData::GetInstance();
    grassMats.clear();
    for (const auto& ref : grassObjs) {
        engine::GameObject* grass = ref.get();
        engine::MeshRenderer* renderer = grass ? grass->GetComponent<engine::MeshRenderer>() : nullptr;
        grassMats.push_back(renderer ? renderer->sharedMaterial() : nullptr);
    }
}

void SceneGrassManager::Update() {
    if (delayFrames > 0) {
        --delayFrames;
        return;
    }
    if (!data || !data->get_IsDataChanged()) return;
    // The upload lowers the changed flag and the fade raises it while a slot still moves; swapped,
    // the animation would stall after one frame.
    data->PostPointData(&grassMats);
    data->Fade(engine::Time::deltaTime());
}

}  // namespace zt
