/*
 * Gives the foot effect trigger a collider shaped by a mesh, adding one if the object has none,
 * and puts the object on the trigger layer.
 */
#include "combat/effects/FootEffectMeshTrigger.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/ScriptRegistry.h"
#include "world/scene/TriggerDef.h"

namespace zt {

// The effects are the base's fields.
ZT_SCRIPT(FootEffectMeshTrigger, FootEffectTrigger) {}

void FootEffectMeshTrigger::initCollider() {
    engine::MeshCollider* collider = gameObject()->GetComponent<engine::MeshCollider>();
    if (!collider) collider = gameObject()->AddComponent<engine::MeshCollider>();
    // Set before isTrigger, as the engine supports mesh triggers only for convex meshes.
    collider->convex = true;
    collider->isTrigger = true;
    gameObject()->SetLayer(engine::LayerMask::NameToLayer(TriggerDef::triggerLayerName));
}

}  // namespace zt
