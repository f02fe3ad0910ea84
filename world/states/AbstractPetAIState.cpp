/*
 * Gates a pet's tactic frames and supplies the measurements they decide by. PrepareFrame runs
 * first and either skips the frame, turns to the requested tactic, or refreshes the owner, both
 * positions and the distance. OnFrame then tries medicine, and PlaceBesideOwner and
 * OwnerIsFighting work from what PrepareFrame last stored. Requests and the medicine timer live on
 * the command board.
 */
#include "world/states/AbstractPetAIState.h"

#include <algorithm>
#include <cstdint>

#include "combat/fight/BuffExt.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/MathfUtils.h"
#include "core/services/MedicineSlots.h"
#include "features/cutscene/CDialogPanel.h"
#include "features/items/CDManager.h"
#include "features/items/PackHandleManager.h"
#include "features/pets/MountAbility.h"
#include "platform/engine/Time.h"
#include "platform/engine/Vector2.h"
#include "world/ai/AIController.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/PetEntity.h"
#include "world/movement/MoveAbility.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/AbstractPlayerAIState.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/PetAIConst.h"

namespace zt {

// Pet stays null for an owner that is no user pet, and PrepareFrame then ignores every frame.
AbstractPetAIState::AbstractPetAIState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId, int baseAI)
    : BaseAIState(owner, manager, stateId, baseAI), Pet(owner ? owner->AsUserPet() : nullptr) {}

void AbstractPetAIState::PrepareFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    // A pending live request outranks a tactic change: requestedAI is not looked at until
    // liveRequest is back at 0.
    if (!command || !Pet || command->liveRequest != 0) {
        IgnoreCurrentFrame();
        return;
    }
    if (command->requestedAI != StateBaseAI) {
        TransferState(true);
        return;
    }
    Owner = Pet->get_PetOwner();
    if (!Owner) {
        IgnoreCurrentFrame();
        return;
    }
    petPosition = Pet->get_position();
    ownerPosition = Owner->get_position();
    // With the height levelled, PlaceBesideOwner leaves a pet at height 3 there while its owner
    // flies at 40.
    if (Owner->get_Mount()->get_isFlying()) ownerPosition.y = petPosition.y;
    distance = MathfUtils::fastApproxDistance(engine::Vector2(petPosition.x, petPosition.z),
                                              engine::Vector2(ownerPosition.x, ownerPosition.z));
}

void AbstractPetAIState::AutoUseMedicine() {
    if (!Pet || Pet->IsDead() || !command) return;
    const float now = engine::Time::time();
    AutoBattleDataManager* settings = Singleton<AutoBattleDataManager>::GetInstance();
    if (!Singleton<ZtSceneManager>::GetInstance()->get_canUseDrug() || now < command->nextMedicineTime ||
        !settings->IsAutoUseMedicine(false) || !Pet->get_BufferState()->IsCanNormalAttack())
        return;
    // In whole numbers: in floats 30 % of the hit points reads as just above 30 %.
    const AttributeAbility* hp = Pet->get_Attributes();
    // With a maximum of 200 and a setting of 30, 60 hit points give 6000 against 6000 and go on;
    // 61 give 6100 and return. A negative maximum counts as 0.
    if (static_cast<std::int64_t>(hp->get_currentHp()) * 100 >
        static_cast<std::int64_t>(settings->GetAutoUseMedicinePercent(false)) * std::max(hp->get_maxHp(), 0))
        return;
    // Set before the stock and cooldown checks, so a failed try also waits: one at 10.0 blocks the
    // next until 10.3.
    command->nextMedicineTime = now + AbstractPlayerAIState::MedicineInterval;
    services::IMedicineSlots* medicine = &services::MedicineSlots();
    const std::int32_t item = medicine->GetCanUseMedicine(false);
    if (medicine->GetUseMedicineItemCnt(false) < 1) return;
    const ConfItemBase* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(item, true);
    if (!row || !row->item_basiscs() || Singleton<CDManager>::GetInstance()->IsInCD(row->item_basiscs()->cd_id()))
        return;
    Singleton<PackHandleManager>::GetInstance()->UseItem(item, 1);
}

bool AbstractPetAIState::IsCanFighting() {
    if (!command || command->IsTemporaryBreakAutoFight()) return false;
    if (!AIController::IsCannotOperateManual()) return true;
    AIController* ai = Pet ? Pet->get_AIController().get() : nullptr;
    // An open dialogue also stops a pet controller that is still busy; the answer is no either
    // way.
    if (CDialogPanel::dialogOpen && ai && ai->GetState() != AIController::StateNone) ai->Stop();
    return false;
}

// Needs a non-null Pet and an ownerPosition that PrepareFrame has already measured.
void AbstractPetAIState::PlaceBesideOwner() {
    Pet->SetPosition(engine::Vector3(ownerPosition.x + PetAIConst::TeleportOffsetX, ownerPosition.y,
                                     ownerPosition.z + PetAIConst::TeleportOffsetZ));
    Pet->get_MoveAbility()->Stand();
}

bool AbstractPetAIState::OwnerIsFighting() const {
    const BaseStateCommand* ownerCommand = Owner ? Owner->get_StatesCommand() : nullptr;
    return ownerCommand && ownerCommand->IsFighting();
}

}  // namespace zt
