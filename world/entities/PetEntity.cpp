#include "world/entities/PetEntity.h"

#include "combat/fight/BuffExt.h"
#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillExt.h"
#include "config/ConfAnimationSpeed.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/LayerUtils.h"
#include "core/MonoBehaviourSingle.h"
#include "platform/engine/Time.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/EntityManager.h"
#include "world/scene/LoadingController.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/PetStatesManager.h"

namespace zt {

namespace {
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
}  // namespace

int PetEntity::get_EntityLogicType() const {
    switch (Entities()->GetRelationType(entityId)) {
        case pb::RELATION_ENEMY: return IsNeedSetType_SlaughterPlayer_Pet() ? LogicSlaughter : LogicEnemy;
        case pb::RELATION_NETURAL: return LogicNeutral;
        default: return LogicFriend;
    }
}

int PetEntity::GetConfCharacterSheetID() const {
    if (petSheetId == 0)
        if (const pb::PBPetMainData* data = get_PetData()) petSheetId = data->skin_id();
    return petSheetId;
}

int PetEntity::get_OnwerId() const {
    const pb::PBEntity* record = get_pbEntity();
    return record ? record->owner_id() : 0;
}

CharacterEntity* PetEntity::get_PetOwner() const { return Entities()->GetEntity<CharacterEntity>(get_OnwerId()); }

bool PetEntity::IsNeedSetType_SlaughterPlayer_Pet() const {
    const CharacterEntity* owner = get_PetOwner();
    return owner && owner->get_FightMode() == 1;
}

bool PetEntity::BuildEntityInternal() {
    NPCEntity::BuildEntityInternal();
    if (const pb::PBPetMainData* data = get_PetData()) entityName = data->name();
    if (!useFake) InitShadow();
    return true;
}

void PetEntity::DropBody() {
    if (ActorInstance* actor = Display->get_ActorInstance()) Singleton<ActorManager>::GetInstance()->RemoveInstance(actor);
    Display->BindInstance(nullptr);
}

void PetEntity::UpdateModle(int sheetId) {
    petSheetId = sheetId;
    // The row and the body of the old sheet would otherwise stay: the row is
    // kept once read, and a second body would stand beside the new one.
    Option_Dispose();
    DropBody();
    NPCEntity::BuildEntityInternal();
}

void PetEntity::ChangeAppearance(const pb::PBPetMainData* data) {
    pb::PBEntity* record = get_pbEntity();
    if (!data || !record) return;
    *record->mutable_pet_main_data() = *data;
    DropBody();
    petSheetId = data->skin_id();
    Option_Dispose();
    const ConfCharacterSheet* row = get_confCharacterSheet();
    if (!row || !row->clientinfo()) return;
    if (const auto* fsm = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfFSMInfo>(
            row->clientinfo()->fsmid(), "ConfFSMInfo", true))
        if (BaseStateCommand* command = get_StatesCommand()) command->InitStateInfo(fsm);
    ApplyInstance(*row, CreateInstance(row, useFake));
}

void PetEntity::Clear() {
    NPCEntity::Clear();
    petSheetId = 0;
}

// --- the player's own pet ----------------------------------------------------------------------

UserPetEntity::UserPetEntity() : PetEntity(9), hatredManager(std::make_unique<CHatredManager>()) {
    MarkKind(KindUserPet, true);
}

UserPetEntity::~UserPetEntity() {
    // A pet let go without its Clear must not stay subscribed.
    if (levelSubscribed) get_Attributes()->remove_OnLevelChangeEvent(ZT_DELEGATE(this, &UserPetEntity::OnLevelChanged));
    MarkKind(KindUserPet, false);
}

void UserPetEntity::InitEntity() {
    auto states = std::make_unique<PetStatesManager>(this);
    petStatesManager = states.get();
    BaseStateCommand* command = states->get_StatesCommand();
    SetStatesManager(std::move(states), command);
    if (!aiController_) aiController_ = std::make_shared<AIController>(this);
}

bool UserPetEntity::BuildEntityInternal() {
    PetEntity::BuildEntityInternal();
    moveReport.ResetPosition();
    if (!levelSubscribed) {
        get_Attributes()->add_OnLevelChangeEvent(ZT_DELEGATE(this, &UserPetEntity::OnLevelChanged));
        levelSubscribed = true;
    }
    OnLevelChanged();
    return true;
}

void UserPetEntity::OnUpdate(float time, float deltaTime) {
    PetEntity::OnUpdate(time, deltaTime);
    SendMoveRequest();
    UpdateHatridList(deltaTime);
    if (aiController_) aiController_->DoUpdate(deltaTime);
}

void UserPetEntity::OnPositionChanging(const engine::Vector3& newPos) {
    moveReport.OnPositionChanging(position, newPos, get_MoveAbility()->MovingSpeed());
}

bool UserPetEntity::MoveToPosition(const engine::Vector3& pos, const engine::Vector3& dir, float speed) {
    if (IsDead() || !PetEntity::MoveToPosition(pos, dir, speed)) return false;
    if (BaseStateCommand* command = get_StatesCommand()) command->SetState(1, false, 4, false, 0);
    return true;
}

void UserPetEntity::ForceMoveToPosition(const engine::Vector3& pos, float seconds) {
    if (!IsDead()) PetEntity::ForceMoveToPosition(pos, seconds);
}

void UserPetEntity::SendMoveRequest() {
    if (!get_curInstance() || get_MoveAbility()->IsPassiveMove()) return;
    if (get_SkillExt()->IsInCommonCD()) return;
    moveReport.Send(get_entityId(), position, get_Forward());
}

bool UserPetEntity::IsCanManualMove(bool /*showTip*/) const {
    if (IsDead() || LoadingController::isShowing()) return false;
    auto* self = const_cast<UserPetEntity*>(this);
    if (get_SkillExt()->IsInCommonCD() || self->get_SkillCd()->IsInYingZhiCD()) return false;
    if (!self->get_BufferState()->IsCanMove()) return false;
    const BaseStateCommand* command = get_StatesCommand();
    return !command || command->CurrentAllowMove(1);
}

int UserPetEntity::get_GetLayerMask() const { return LayerUtils::PlayerLayer(); }

void UserPetEntity::Clear() {
    if (levelSubscribed) {
        get_Attributes()->remove_OnLevelChangeEvent(ZT_DELEGATE(this, &UserPetEntity::OnLevelChanged));
        levelSubscribed = false;
    }
    PetEntity::Clear();
    if (petStatesManager) {
        petStatesManager->Dispose();
        petStatesManager = nullptr;
        SetStatesManager(nullptr, nullptr);
    }
    if (aiController_) aiController_->Clear();
    aiController_.reset();
}

void UserPetEntity::AddHateValue(int entityId, int value, int priority) {
    if (entityId == get_entityId() || Entities()->IsUserEntity(entityId)) return;
    if (!hatredManager) {
        hatredManager = std::make_unique<CHatredManager>();
        hatredManager->Init();
    }
    hatredManager->AddHateValue(entityId, value, priority);
}

void UserPetEntity::ClearHateValue() {
    if (hatredManager) hatredManager->ClearHateValue();
}

int UserPetEntity::GetAttackTargetId() { return hatredManager ? hatredManager->GetAttackTargetId() : -1; }

bool UserPetEntity::IfHateEntityByDatasetID(int entityId) const {
    return hatredManager && hatredManager->IfHateEntityByDatasetID(entityId);
}

void UserPetEntity::UpdateHatridList(float deltaTime) {
    if (hatredManager) hatredManager->UpdateHatedList(deltaTime);
}

bool UserPetEntity::CanAddHateValue() const { return engine::Time::time() > cannotAddHateUntil; }

void UserPetEntity::SetCannotAddHataValueTime() { cannotAddHateUntil = engine::Time::time() + HateCooldown; }

void UserPetEntity::OnLevelChanged(int /*level*/) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventLevelChanged, true, 0.0f);
}

}  // namespace zt
