/*
 * Puts a ProjectorShadow on the entity's current model and passes it the entity's rotation on each
 * update. Init has to run once the model exists, since it takes the actor's root at that moment.
 * Until then, and after Dispose, updates find an empty reference and do nothing.
 */
#include "combat/effects/ShadowExt.h"

#include "combat/effects/ProjectorShadow.h"
#include "core/LayerUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/EntityBase.h"
#include "world/entities/EntityDisplay.h"

namespace zt {

void ShadowExt::Init() {
    EntityDisplay* display = get_Entity() ? get_Entity()->get_Display() : nullptr;
    ActorInstance* actor = display ? display->get_ActorInstance() : nullptr;
    engine::GameObject* model = actor ? actor->get_root() : nullptr;
    if (!model) return;
    // A pooled model may still carry the component from earlier use. Reusing it avoids a second
    // shadow, and its ground layers and height offset stay as they were.
    if (ProjectorShadow* existing = model->GetComponent<ProjectorShadow>()) {
        existing->SetEnabled(true);
        projector = existing;
        return;
    }
    ProjectorShadow* added = model->AddComponent<ProjectorShadow>();
    added->groundLayers = engine::LayerMask::GetMask({LayerUtils::TerrainName, LayerUtils::BuildingName});
    added->heightOffset = 0.12f;
    projector = added;
}

ProjectorShadow* ShadowExt::get_projector() const { return projector.get(); }

void ShadowExt::OnUpdate() {
    if (ProjectorShadow* shadow = projector.get()) shadow->OnUpdate(get_Entity()->get_Rotation());
}

void ShadowExt::Dispose() {
    if (ProjectorShadow* shadow = projector.get()) shadow->Dispose();
    projector = nullptr;
}

}  // namespace zt
