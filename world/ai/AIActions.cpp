/*
 * Carries out what an AI request wanted once its walk is over. AIController::StartWalk makes
 * Execute the path's arrived callback, and the effects here wait for arrived to be true; the work
 * itself goes to the entity or to singleton managers.
 */
#include "world/ai/AIActions.h"

#include <string>

#include "core/ClientEventManager.h"
#include "features/cutscene/CinemaManager.h"
#include "features/cutscene/GatherManager.h"
#include "features/cutscene/NPCManager.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/SwitchLineMgr.h"

namespace zt {

void AttackAction::Execute(bool arrived) {
    if (arrived && entity) entity->get_SkillExt()->UseSkillByID(SkillID, false);
}

void AutoFightAction::Execute(bool arrived) {
    if (!arrived) return;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (user && !user->get_IsAutoFight()) user->StartAutoFight();
    // Pushed even when auto fight was already running, so the HUD button is brought into line
    // either way.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(HudToggleEvent, true, 0.0f,
                                                                      std::string(ButtonGroupName), false);
}

void GatherAction::Execute(bool arrived) {
    if (arrived) Singleton<GatherManager>::GetInstance()->set_autoGather(true);
}

void TalkAction::Execute(bool arrived) {
    if (!arrived) return;
    // npcId is the configuration id; OpenNPC takes the id of the entity standing in the scene.
    const int entityId = Singleton<EntityManager>::GetInstance()->GetEntityId(npcId);
    SingleBase<NPCManager>::GetInstance()->OpenNPC(entityId, funcId);
}

void ChangeLineAction::Execute(bool arrived) {
    if (arrived) Singleton<SwitchLineMgr>::GetInstance()->SendChangeLineRequest(lineId);
}

void CinemaAction::Execute(bool arrived) {
    // The base class hears of failed walks too, unlike in the other actions here.
    BaseAIAction::Execute(arrived);
    if (arrived) StopToTalk();
}

void CinemaAction::StopToTalk() { SingleBase<CinemaManager>::GetInstance()->PlayCutscene(cinemaId, nullptr); }

}  // namespace zt
