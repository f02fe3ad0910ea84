/*
 * Shows one actor model at a time inside a window. A create call hands any current model back to
 * the actor manager, takes a new one, places it under modelRoot and registers LoadedCallBack on
 * it. Once loaded, the model's game object goes to the custom-material widget, which draws it at
 * the stored depth. The widget comes from Awake, and without it LoadedCallBack returns before
 * drawing or telling the caller.
 */
#include "world/entities/LoadUIEntity.h"

#include "config/ConfCharacterSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "core/services/GameHost.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "ui/widgets/UICustomMaterial.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

ZT_SCRIPT(LoadUIEntity, engine::MonoBehaviour) {
    t.Field("modelRoot", &LoadUIEntity::modelRoot);
    t.Field("layerName", &LoadUIEntity::layerName);
    t.Property("depth", &LoadUIEntity::get_depth, &LoadUIEntity::set_depth);
}

// Reuses a widget already on the object and adds one otherwise. layerName is read only here, so a
// later change does not reach the widget.
void LoadUIEntity::Awake() {
    UICustomMaterial* widget = GetComponent<UICustomMaterial>();
    if (!widget) widget = gameObject()->AddComponent<UICustomMaterial>();
    customMaterial = widget;
    if (!layerName.empty()) widget->set_Layer(layerName);
}

ActorInstance* LoadUIEntity::get_actorInstance() const { return actorInstance.get(); }
UICustomMaterial* LoadUIEntity::get_customMaterial() const { return customMaterial.get(); }

void LoadUIEntity::OnDestroy() {
    // While the game quits the pool is going too.
    if (services::GameHost().running()) RemoveEntity();
}

void LoadUIEntity::set_depth(int value) {
    if (value == depth) return;
    depth = value;
    ChangeDepth();
}

// Without a widget the depth is just remembered; LoadedCallBack applies it later.
void LoadUIEntity::ChangeDepth() {
    if (UICustomMaterial* widget = customMaterial.get()) widget->set_depth(depth);
}

void LoadUIEntity::CreateUIPlayerEntity(int occupation, int gender, const pb::PBRoleFashionView* view,
                                        OnLoadUIEntity callback) {
    // The old model goes back first, because the assignment below would drop the only reference
    // kept to it here.
    if (actorInstance) RemoveEntity();
    loadedCallback = std::move(callback);
    actorInstance = PlayerEntity::CreateInstance(occupation, gender, view, false, -1);
    ActorInstance* instance = actorInstance.get();
    if (!instance) return;
    // Placed before the callback is registered, so LoadedCallBack finds the model already under
    // its root.
    SetActorInstance();
    instance->AddLoadedCallBack(ZT_DELEGATE(this, &LoadUIEntity::LoadedCallBack));
}

void LoadUIEntity::CreateUINpcEntity(int sheetId) {
    const auto* row =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(sheetId, "ConfCharacterSheet");
    // An id with no row leaves the model now shown in place, since the release comes after this
    // check.
    if (!row) return;
    if (actorInstance) RemoveEntity();
    actorInstance = NPCEntity::CreateInstance(row, false);
    ActorInstance* instance = actorInstance.get();
    if (!instance) return;
    SetActorInstance();
    instance->AddLoadedCallBack(ZT_DELEGATE(this, &LoadUIEntity::LoadedCallBack));
}

void LoadUIEntity::CreateUIPetEntity(const pb::PBPetMainData* /*pet*/, OnLoadUIEntity callback) {
    // Kept as it was: no pet model yet. The released model is not called
    // back: it is the pool's now.
    if (actorInstance) RemoveEntity();
    loadedCallback = std::move(callback);
}

void LoadUIEntity::RemoveEntity() {
    // Forgotten at once: a model handed back twice would sit in the pool twice.
    ActorInstance* instance = actorInstance.get();
    actorInstance = nullptr;
    if (instance) Singleton<ActorManager>::GetInstance()->RemoveInstance(instance);
}

void LoadUIEntity::SetActorInstance() {
    ActorInstance* instance = actorInstance.get();
    engine::GameObject* root = modelRoot.get();
    // Without a root or a transform the model is left where it is.
    if (!instance || !instance->gameObject() || !instance->transform() || !root) return;
    engine::Transform* model = instance->transform();
    model->SetParent(root->transform(), true);
    // Reset after parenting, since local values are relative to the new parent.
    model->SetLocalPosition(engine::Vector3::zero());
    model->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    model->SetLocalScale(engine::Vector3::one());
}

void LoadUIEntity::LoadedCallBack() {
    UICustomMaterial* widget = customMaterial.get();
    ActorInstance* instance = actorInstance.get();
    if (!widget || !instance) return;
    widget->setCustomObject(instance->gameObject());
    // Repeated here because set_depth ignores an unchanged value and would not pass on a depth set
    // before the widget existed.
    ChangeDepth();
    if (loadedCallback) loadedCallback();
}

// Puts the model on ModelLayerName, not on layerName, which Awake gives to the widget.
void LoadUIEntity::SetLayer() {
    UICustomMaterial* widget = customMaterial.get();
    ActorInstance* instance = actorInstance.get();
    if (!widget || !instance) return;
    UICustomMaterial::setLayer(instance->transform(), engine::LayerMask::NameToLayer(ModelLayerName));
}

}  // namespace zt
