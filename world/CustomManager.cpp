/*
 * Creates the player's input sources through the installed makers, tracks whether movement is
 * under way, and turns a tap on a character into an action of the user's AI controller or a pickup
 * message. Handlers are bound to the sources present at that moment, so a source has to be made
 * before its listeners.
 */
#include "world/CustomManager.h"

#include "combat/skills/TargetManager.h"
#include "features/cutscene/GatherEntityMsgHandler.h"
#include "features/cutscene/NPCManager.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

void CustomManager::Init() {
    SetInited(true);
    // Must come before the two binds, which skip a source that doesn't exist.
    InitJoystickInput();
    BindMoveStart(ZT_DELEGATE(this, &CustomManager::beginMove));
    BindMoveEnd(ZT_DELEGATE(this, &CustomManager::endMove));
}

void CustomManager::DoUpdate(float) {
    if (keyInput) keyInput->OnUpdate();
}

void CustomManager::InitJoystickInput() {
    joystickInput = makers_.touch ? makers_.touch() : nullptr;
    if (joystickInput) joystickInput->OnInit();
}

void CustomManager::InitKeyInput() {
    // Calling this again replaces the source, and the handlers bound to the old one go with it.
    keyInput = makers_.keys ? makers_.keys() : nullptr;
    if (keyInput) keyInput->OnInit();
}

void CustomManager::SetActiveState(int state) {
    if (!joystickInput || (state != 0 && state != 1)) return;
    joystickInput->set_active(state == 0);
}

void CustomManager::HandleTouchEntity(CharacterEntity* entity) {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!entity || !user) return;
    // Targeting happens for every logic type, including those that trigger no action below.
    Singleton<TargetManager>::GetInstance()->SetTargetForUserEntity(entity->get_entityId());
    const int sheetId = entity->GetSheetId();
    const engine::Vector3 at = entity->get_position();
    switch (entity->get_EntityLogicType()) {
    case 30:
    case 33:
        user->get_AIController()->DoGather(sheetId, false, at);
        break;
    case 34:
    case 35:
    case 84:
        // Without NPC info for the sheet id no talk starts, and the character is merely targeted.
        if (SingleBase<NPCManager>::GetInstance()->GetNpcInfo(sheetId))
            user->get_AIController()->DoTalk(sheetId, false, at, entity->GetInterviewDis());
        break;
    case 83:
        // Pickup names this one entity by its entity id, whereas gathering and talking go by sheet
        // id and position.
        GatherEntityMsgHandler::SendPickupEntity(entity->get_entityId());
        break;
    default:
        break;
    }
}

}  // namespace zt
