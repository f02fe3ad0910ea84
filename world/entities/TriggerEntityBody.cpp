/*
 * Puts a trigger body under a character entity and later takes its handlers off. Build checks the
 * record and the row, binds an instance to the display, and only then places the body and attaches
 * the handlers. Release has to be given handlers for the same object and methods as Build was.
 */
#include "world/entities/TriggerEntityBody.h"

#include <string>

#include "config/ConfCharacterSheet.h"
#include "protocol/PBPositionExtension.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

bool TriggerEntityBody::Build(CharacterEntity& entity, int layer, const HandleTriggerEvent& onEnter,
                              const HandleTriggerEvent& onExit) {
    const pb::PBEntity* record = entity.get_pbEntity();
    const ConfCharacterSheet* row = entity.get_confCharacterSheet();
    if (!record || !row || !row->clientinfo()) return false;
    const ConfCharacterClientInfo& info = *row->clientinfo();
    entity.entityName = info.showName();
    entity.get_MoveAbility()->HighStatus = row->high_status();
    EntityDisplay* display = entity.get_Display();
    display->BindInstance(
        Singleton<ActorManager>::GetInstance()->GetCharacterInstance(SimpleActorElementData(info.prefabname()), false));
    ActorInstance* actor = display->get_ActorInstance();
    // Name, high status and the bound instance are already set when this returns false; only the
    // steps on the body are skipped.
    if (!display->get_IsReady() || !actor) return false;
    // The box is optional: a row without control info still builds, and no collider is set here.
    if (const ConfCharacterControlInfo* control = info.controlinfo())
        actor->SetBoxCollider(control->center(), control->size());
    actor->get_tran()->SetPosition(PBPositionExtension::ToVector3(record->position()));
    ObjectCommon::SetObjLayer(actor->get_tran(), layer, true);
    actor->set_entityId(entity.get_entityId());
    actor->onTriggerEnter += onEnter;
    actor->onTriggerExit += onExit;
    actor->gameObject()->SetName(std::to_string(entity.get_entityId()));
    actor->SetScale(info.scale());
    actor->SetRotation(entity.get_Rotation());
    return true;
}

void TriggerEntityBody::Release(CharacterEntity& entity, const HandleTriggerEvent& onEnter,
                                const HandleTriggerEvent& onExit) {
    EntityDisplay* display = entity.get_Display();
    // An entity whose display never became ready has no handlers to lose, so Release does nothing
    // for it.
    ActorInstance* actor = display->get_IsReady() ? display->get_ActorInstance() : nullptr;
    if (!actor) return;
    actor->onTriggerEnter -= onEnter;
    actor->onTriggerExit -= onExit;
}

}  // namespace zt
