/*
 * Tells the user's colliders from others by layer, and prepares objects as trigger volumes on a
 * layer of their own. A null collider is not the user, and a null object is left alone.
 */
#include "world/scene/TriggerDef.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"

namespace zt {

bool TriggerDef::isColliderUser(const engine::Collider* c) {
    const engine::GameObject* object = c ? c->gameObject() : nullptr;
    return object && object->layer() == engine::LayerMask::NameToLayer(userLayerName);
}

void TriggerDef::initCollider(engine::GameObject* object) {
    if (!object) return;
    auto boxes = object->GetComponents<engine::BoxCollider>();
    // The added box joins the list, so the loop below makes it a trigger too.
    if (boxes.empty()) boxes.push_back(object->AddComponent<engine::BoxCollider>());
    for (auto* box : boxes) box->isTrigger = true;
    object->SetLayer(engine::LayerMask::NameToLayer(triggerLayerName));
}

}  // namespace zt
