/*
 * Gives a portal its trigger volume and turns the player's entry and exit into requests or panel
 * changes. Building hooks the two handlers to the trigger body, and Clear releases them again.
 * What entry does depends on the creature type in the character sheet, which is read afresh at
 * each call; a missing row means no action.
 */
#include "world/scene/TeleportEntity.h"

#include "config/ConfCharacterSheet.h"
#include "core/LayerUtils.h"
#include "features/tasks/OpenFunctionManager.h"
#include "platform/runtime/Box.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/TriggerEntityBody.h"

namespace zt {

int TeleportEntity::get_GetLayerMask() const { return LayerUtils::TeleportLayer(); }

int TeleportEntity::get_EntityLogicType() const {
    // The sheet getter is not const, hence the cast. A missing row counts as type 0 and ends in
    // the default.
    const ConfCharacterSheet* row = const_cast<TeleportEntity*>(this)->get_confCharacterSheet();
    switch (row ? row->creature_type() : 0) {
        case 4: return 32;
        case 8:
        case 11: return 36;
        default: return 0;
    }
}

bool TeleportEntity::BuildEntityInternal() {
    CharacterEntity::BuildEntityInternal();
    return TriggerEntityBody::Build(*this, LayerUtils::TeleportLayer(), EnterHandler(), ExitHandler());
}

bool TeleportEntity::BuildEntity_End() {
    get_MoveAbility()->Stand();
    const ConfCharacterSheet* row = get_confCharacterSheet();
    if (!row || !row->clientinfo()) return false;
    PlayStaticEffect();
    return true;
}

// A portal without teleport data passes 0 as the function or scene id.
void TeleportEntity::OnTriggerEnter() {
    const ConfCharacterSheet* row = get_confCharacterSheet();
    if (!row) return;
    const ConfTeleportInfo* target = row->teleport_data();
    switch (row->creature_type()) {
        case 4:
            EntityMsgHandler::SendTeleportRequest(entityId);
            OpenFunctionManager::GetInstance()->OpenFunctionById(target ? target->func_id() : 0);
            break;
        case 8:
            SingleBase<ZtUIManager>::GetInstance()->ShowPanel(DungeonEntryPanelName, true, {},
                                                              runtime::MakeBoxArray(target ? target->scene_id() : 0));
            break;
        case 11: EntityMsgHandler::SendLevelDungeonRequest(); break;
        default: break;
    }
}

void TeleportEntity::OnTriggerExit() {
    if (get_EntityLogicType() == 36) SingleBase<ZtUIManager>::GetInstance()->ShowPanel(DungeonEntryPanelName, false);
}

void TeleportEntity::Clear() {
    // The trigger body is released before the base class clears the entity, the reverse of the
    // build order.
    TriggerEntityBody::Release(*this, EnterHandler(), ExitHandler());
    CharacterEntity::Clear();
}

}  // namespace zt
