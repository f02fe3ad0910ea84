#include "world/entities/PetEntity.h"

#include "config/ConfAnimationSpeed.h"
#include "config/XmlSheetConfigManager.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/EntityManager.h"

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

}  // namespace zt
