/*
 * Runs the shared part of a player's automatic fight: whether a frame may act, when medicine is
 * taken and whom to attack. PrepareFrame applies the gates and turns to a requested tactic;
 * OnFrame then tries medicine and sets the next decision time. The timers and the target id sit on
 * the command board rather than in the state, so they carry over when one tactic state replaces
 * another.
 */
#include "world/states/AbstractPlayerAIState.h"

#include <algorithm>
#include <cstdint>

#include "combat/fight/BuffExt.h"
#include "combat/skills/TargetManager.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/MathfUtils.h"
#include "core/services/MedicineSlots.h"
#include "features/cutscene/CDialogPanel.h"
#include "features/items/CDManager.h"
#include "features/items/PackHandleManager.h"
#include "platform/engine/Time.h"
#include "world/ai/AIController.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/ai/AutoFightConst.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

// Cast anew on each call, so it follows a later BindOwnerSprite; null when the owner is missing or
// of another type.
UserEntity* AbstractPlayerAIState::get_User() const { return dynamic_cast<UserEntity*>(owner); }

void AbstractPlayerAIState::PrepareFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    if (!command || !command->autoFighting) {
        IgnoreCurrentFrame();
        return;
    }
    // An interrupt ends the automatic fight through the user, whereas the gate below only skips
    // this frame.
    if (command->InterruptAutoFight()) {
        if (UserEntity* user = get_User()) user->StopAutoFight();
        IgnoreCurrentFrame();
        return;
    }
    if (!ExecuteAutoFight()) {
        IgnoreCurrentFrame();
        return;
    }
    // Checked last, so a requested tactic waits until the gate lets a frame through.
    if (command->requestedAI != StateBaseAI) TransferState(true);
}

void AbstractPlayerAIState::OnFrame(float time, float /*deltaTime*/, float /*param*/) {
    AutoUseMedicine();
    if (command) {
        command->DoAfterTemporayBreakAutoFight();
        // After a frame at 10.00, those at 10.02 and 10.04 are ignored and one at 10.06 runs.
        // Medicine is tried at this pace too, as ignored frames never reach OnFrame.
        command->nextAITime = time + DecisionInterval;
    }
}

// Reads command unchecked; PrepareFrame has ruled out null before calling.
bool AbstractPlayerAIState::ExecuteAutoFight() {
    UserEntity* user = get_User();
    if (!user || user->IsDead() || user->get_IsControlled()) return false;
    if (command->IsTemporaryBreakAutoFight()) return false;
    if (engine::Time::time() < command->nextAITime) return false;
    if (!AIController::IsCannotOperateManual()) return true;
    // A walk begun after the dialogue's pause ended would carry the player
    // away from the NPC.
    const auto& ai = user->get_AIController();
    if (CDialogPanel::dialogOpen && ai && ai->GetState() != AIController::StateNone) {
        ai->Stop();
        user->get_SkillExt()->Stop();
    }
    return false;
}

void AbstractPlayerAIState::AutoUseMedicine() {
    UserEntity* user = get_User();
    if (!user || user->IsDead() || !command) return;
    const float now = engine::Time::time();
    AutoBattleDataManager* settings = Singleton<AutoBattleDataManager>::GetInstance();
    if (!Singleton<ZtSceneManager>::GetInstance()->get_canUseDrug() || now < command->nextMedicineTime ||
        !settings->IsAutoUseMedicine(true) || !user->get_BufferState()->IsCanNormalAttack())
        return;
    // Compared in whole numbers: 30 % of 100 as floats (0.3 against 30 * 0.01)
    // would miss the exact threshold.
    const AttributeAbility* hp = user->get_Attributes();
    // With a maximum of 333 and a setting of 45 the limit is 14985: 149 hit points go on, 150
    // return. The 64-bit products keep large values from overflowing, since 30 million times 100
    // no longer fits 32 bits.
    if (static_cast<std::int64_t>(hp->get_currentHp()) * 100 >
        static_cast<std::int64_t>(settings->GetAutoUseMedicinePercent(true)) * std::max(hp->get_maxHp(), 0))
        return;
    // Only a player low enough on hit points starts the wait, but it then holds even if no item
    // can be used.
    command->nextMedicineTime = now + MedicineInterval;
    services::IMedicineSlots* medicine = &services::MedicineSlots();
    const std::int32_t item = medicine->GetCanUseMedicine(true);
    if (medicine->GetUseMedicineItemCnt(true) < 1) return;
    const ConfItemBase* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(item, true);
    if (!row || !row->item_basiscs() || Singleton<CDManager>::GetInstance()->IsInCD(row->item_basiscs()->cd_id()))
        return;
    Singleton<PackHandleManager>::GetInstance()->UseItem(item, 1);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(MedicineUsedEvent, true, 0.0f);
}

CharacterEntity* AbstractPlayerAIState::GetAttackTarget() {
    UserEntity* user = get_User();
    if (!user || !command) return nullptr;
    TargetManager* targets = Singleton<TargetManager>::GetInstance();
    auto* target = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(command->get_TargetId());
    // Both tests run again on each call, so a target that stops being attackable or reaches the
    // change radius is replaced.
    const bool keep = target && targets->EntityCanAttacked(user, target) &&
                      MathfUtils::GetDistanceEx(target->get_position(), user->get_position()) <
                          AutoFightConst::changeTargetRadius();
    if (!keep) {
        const float radius = command->searchWholeMap ? AutoFightConst::wholeMapRange : AutoFightConst::attackRange();
        target = targets->GetNearestCanAttackEntity(user, user->get_position(), radius);
    }
    // Writing 0 when nothing was found keeps a dropped target from lingering on the board for
    // CommandTarget.
    command->set_TargetId(target ? target->get_entityId() : 0);
    return target;
}

EntityRef AbstractPlayerAIState::RefOf(const CharacterEntity* entity) {
    return entity ? Singleton<EntityManager>::GetInstance()->GetEntityRef(entity->get_entityId()) : EntityRef();
}

CharacterEntity* AbstractPlayerAIState::Resolve(const EntityRef& ref) {
    // The locked pointer is released when this statement ends, so the result does not keep the
    // entity alive: store the EntityRef and resolve it again. An empty reference gives null.
    return dynamic_cast<CharacterEntity*>(ref.lock().get());
}

// Unlike GetAttackTarget, this neither checks range and attackability nor picks a replacement.
CharacterEntity* AbstractPlayerAIState::CommandTarget() const {
    return command ? Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(command->get_TargetId())
                   : nullptr;
}

}  // namespace zt
