/*
 * Turns a character sheet row and its server record into a creature standing in the world.
 * BuildEntityInternal gets a body from CreateInstance, fits it with ApplyInstance and then applies
 * mount, hold, shadow and death; BuildEntity_End sets the position and adds the static effect and
 * the dynamic block. The row also yields the logic type, which decides about the static effect and
 * about slow motion at death. OnDeath and Clear share slowedTime_, so normal speed returns even if
 * the creature leaves early. Queries on the row answer 0, false or empty text when there is none.
 */
#include "world/entities/NPCEntity.h"

#include <algorithm>

#include "config/ConfAnimationSpeed.h"
#include "config/ConfMountSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "core/CountDownManager.h"
#include "core/LayerUtils.h"
#include "features/pets/MountRideManager.h"
#include "platform/engine/Time.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/states/NpcStatesManager.h"

namespace zt {

namespace {
const std::string kModelSheet = "ConfModelInfo";
const std::string kFsmSheet = "ConfFSMInfo";

const ConfCharacterClientInfo* ClientInfo(const ConfCharacterSheet* row) { return row ? row->clientinfo() : nullptr; }
}  // namespace

void NPCEntity::InitEntity() {
    auto states = std::make_unique<NpcStatesManager>(this);
    // Taken before the move below, which leaves states empty.
    BaseStateCommand* command = states->get_StatesCommand();
    SetStatesManager(std::move(states), command);
}

int NPCEntity::GetSheetId() const {
    const ConfCharacterSheet* row = const_cast<NPCEntity*>(this)->get_confCharacterSheet();
    return row ? row->id() : 0;
}

int NPCEntity::get_GetLayerMask() const { return LayerUtils::NpcLayer(); }

// Worked out anew at each call unless a kind was set, so an answer that depends on the relation
// can change while the entity lives.
int NPCEntity::get_EntityLogicType() const {
    if (logicType != 0) return logicType;
    const ConfCharacterSheet* row = const_cast<NPCEntity*>(this)->get_confCharacterSheet();
    return row ? SheetLogicType(*row) : 0;
}

// Maps creature type, monster type, species and relation to one number; combinations without a
// case give 0 or their branch's default. The relation is asked for only in the branches that need
// it.
int NPCEntity::SheetLogicType(const ConfCharacterSheet& row) const {
    // By the entity itself: it is asked while the entity is built, before
    // the manager can find it by its id.
    const auto relation = [this] {
        return static_cast<int>(Singleton<EntityManager>::GetInstance()->GetRelationType(const_cast<NPCEntity*>(this)));
    };
    const int monsterType = static_cast<int>(row.monster_type());
    const int species = static_cast<int>(row.monster_species());
    switch (row.creature_type()) {
        case 1: {
            const int r = relation();
            return r == 2 ? 39 : r == 1 ? 34 : 38;
        }
        case 2:
            // Species 1 to 4 give 41 to 44, so species 3 gives 43; any other species counts as 41.
            if (monsterType == 1) return species >= 1 && species <= 4 ? 40 + species : 41;
            if (monsterType == 2) {
                switch (species) {
                    case 1: return relation() != 0 ? 52 : 51;
                    case 2: return 53;
                    case 3: return 54;
                    // Shares 52 with species 1 of a non-zero relation, so OnDeath slows time for
                    // both.
                    default: return 52;
                }
            }
            return 0;
        case 3:
            if (monsterType < 1 || monsterType > 3) return 85;
            // Relation 2 gives 80 to 82 and any other 84 to 86: monster type 2 becomes 81 or 85.
            // Monster types outside 1 to 3 have already been given 85.
            return (relation() == 2 ? 79 : 83) + monsterType;
        case 5: return monsterType == 1 ? 30 : 33;
        case 6: return 35;
        case 7: return 60;
        case 9: return monsterType == 2 ? 71 : 70;
        case 10: return 37;
        case 14: return 83;
        case 15: return 87;
        default: return 0;
    }
}

int NPCEntity::get_CreatureAttackType() const {
    const ConfCharacterSheet* row = const_cast<NPCEntity*>(this)->get_confCharacterSheet();
    return row ? row->attack_type() : 0;
}

float NPCEntity::GetInterviewDis() const {
    const ConfCharacterSheet* row = const_cast<NPCEntity*>(this)->get_confCharacterSheet();
    return row ? row->interview_dis() : 0;
}

bool NPCEntity::IsCanShadow() const {
    const ConfCharacterSheet* row = const_cast<NPCEntity*>(this)->get_confCharacterSheet();
    if (!row) return false;
    const int type = row->creature_type();
    return type == 1 || type == 2 || type == 6;
}

// Chooses between two kinds of body. A row with a skeleton and no prefab is assembled from bone,
// animator and mesh; any other row uses a single named prefab. Only a null row gives null before
// the actor manager is asked.
CharacterInstance* NPCEntity::CreateInstance(const ConfCharacterSheet* row, bool useFake) {
    if (!row) return nullptr;
    const ConfCharacterClientInfo* info = row->clientinfo();
    ActorManager* actors = Singleton<ActorManager>::GetInstance();
    if (info && info->prefabname().empty() && !info->bone().empty()) {
        ActorResData data;
        data.ActorBone = info->bone();
        data.AnimContr = info->animator();
        // Without a model row the body is still requested, but with no mesh part added.
        if (const auto* model =
                XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfModelInfo>(info->modeid(), kModelSheet, true))
            data.AddData(0, model->mesh(), nullptr);
        return actors->GetCharacterInstance(data, useFake);
    }
    // A row naming neither a prefab nor a skeleton (or without client
    // information) has the stand-in body named after its id, which the
    // generated data sets provide.
    const bool named = info && !info->prefabname().empty();
    // With no prefab name, a row with id 1203 asks for "npc_1203".
    SimpleActorElementData data(named ? info->prefabname() : "npc_" + std::to_string(row->id()));
    // Each clip name is added once, in the row's order, even when the row lists it several times.
    for (const ConfPreloadAnimation& clip : row->animation())
        if (std::find(data.Animations.begin(), data.Animations.end(), clip.name()) == data.Animations.end())
            data.Animations.push_back(clip.name());
    return actors->GetCharacterInstance(data, useFake);
}

// Accepts a null instance: it is still bound, and the radius and head height still reach the
// attributes when the row has control information, so those values do not depend on having a body.
void NPCEntity::ApplyInstance(const ConfCharacterSheet& row, CharacterInstance* instance) {
    const ConfCharacterClientInfo* info = row.clientinfo();
    Display->BindInstance(instance);
    if (const ConfCharacterControlInfo* control = info ? info->controlinfo() : nullptr) {
        if (instance) instance->SetControllerBound(control->center(), row.radius(), control->height());
        get_Attributes()->set_Radius(row.radius());
        get_Attributes()->set_HeadHeight(control->height());
    }
    if (instance) {
        ObjectCommon::SetObjLayer(instance->get_tran(), LayerUtils::NpcLayer(), true);
        instance->set_entityId(entityId);
        instance->gameObject()->SetName(std::to_string(entityId));
        if (info) instance->SetScale(info->scale());
        ActionMoveTo();
    }
    // Goes through the currently bound instance rather than the argument, and gives it the facing
    // the entity already holds.
    if (ActorInstance* current = get_curInstance(); current && current->get_tran()) current->SetRotation(Rotation);
}

bool NPCEntity::BuildEntityInternal() {
    CharacterEntity::BuildEntityInternal();
    const pb::PBEntity* record = get_pbEntity();
    const ConfCharacterSheet* row = get_confCharacterSheet();
    if (!record || !row) return false;
    if (!row->clientinfo()) {
        // Unbuilt, but standing in the world on the stand-in body, held and
        // dead as the record says.
        ApplyInstance(*row, CreateInstance(row, useFake));
        CheckEntityHugState(record->hold_state(), record->hold_target_id());
        if (IsDead()) SetDeath(true, 0);
        return false;
    }
    const ConfCharacterClientInfo& info = *row->clientinfo();
    // A non-empty name in the record's player data wins over the sheet's display name.
    entityName = record->has_player_main_data() && !record->player_main_data().name().empty()
                     ? record->player_main_data().name()
                     : info.showName();
    entityShowTitle = info.showTitle();
    get_MoveAbility()->HighStatus = row->high_status();
    SetHighStatus();
    if (const auto* fsm = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfFSMInfo>(info.fsmid(), kFsmSheet, true))
        if (BaseStateCommand* command = get_StatesCommand()) command->InitStateInfo(fsm);
    // Must come before CreateInstance, which receives the flag. This class answers type 2, so the
    // line acts only for a derived class that answers 3.
    if (get_EntityType() == 3) useFake = !Singleton<EntityManager>::GetInstance()->get_isShowPet();
    ApplyInstance(*row, CreateInstance(row, useFake));
    // Mount and hold state come after ApplyInstance, when the new body is already bound.
    SetRiding(record->mount_id());
    CheckEntityHugState(record->hold_state(), record->hold_target_id());
    if (IsCanShadow()) InitShadow();
    if (IsDead()) SetDeath(true, 0);
    return true;
}

bool NPCEntity::BuildEntity_End() {
    CharacterEntity::BuildEntity_End();
    Singleton<MountRideManager>::GetInstance()->CheckNpcMount(entityId, this);
    if (IsDead())
        if (BaseStateCommand* command = get_StatesCommand()) command->SetState(28, false, 4, false, 0);
    // A row without client information ends here, after the mount check and the death state but
    // before position, static effect and dynamic block.
    if (!ClientInfo(get_confCharacterSheet())) return false;
    SetPosition(position);
    const int logic = get_EntityLogicType();
    // The sheet gives 30 and 33 only to creature type 5, which therefore gets no static effect
    // here.
    if (logic != 33 && logic != 30) PlayStaticEffect();
    if (GetDynamicBlockInfo()) Singleton<DynamicEntityBlockMgr>::GetInstance()->AddDynamicEntity(this);
    return true;
}

// Slows time only for logic type 52 and only when the death is not immediate. Client information
// is required because it holds the length of the slow motion.
void NPCEntity::OnDeath(bool immediate) {
    CharacterEntity::OnDeath(immediate);
    if (immediate || get_EntityLogicType() != 52) return;
    const ConfCharacterClientInfo* info = ClientInfo(get_confCharacterSheet());
    if (!info) return;
    engine::Time::SetTimeScale(BossDeathTimeScale);
    // Lets Clear restore the speed if this entity goes before the delayed call.
    slowedTime_ = true;
    // The delay is kept as configured, although it reads as ten-thousandths.
    SingleBase<CountDownManager>::GetInstance()->AddDelayCallBack(DelegateVoidVoid(&NPCEntity::ResumeTimeScale),
                                                                   info->deathexpressiontime() * DeathExpressionSeconds);
}

void NPCEntity::ResumeTimeScale() { engine::Time::SetTimeScale(1); }

void NPCEntity::PlayDieEffect() {
    if (ActorInstance* actor = Display->get_ActorInstance()) actor->PlayDieEffect();
}

void NPCEntity::PlayHitBlinkEffect(float r, float g, float b, float a, float seconds) {
    // A zero or negative duration is ignored before the actor is looked up.
    if (seconds <= 0) return;
    if (ActorInstance* actor = Display->get_ActorInstance()) actor->PlayHitBlinkEffect(engine::Color(r, g, b, a), seconds);
}

std::string NPCEntity::GetGatherDesc() {
    const ConfCharacterSheet* row = get_confCharacterSheet();
    return row && row->gather_data() ? row->gather_data()->gather_desc() : std::string();
}

std::string NPCEntity::GetGatherConsume() {
    const ConfCharacterSheet* row = get_confCharacterSheet();
    return row && row->gather_data() ? row->gather_data()->consume() : std::string();
}

// Like the other gather queries, gives its empty answer both without a row and for a row without
// gather data.
float NPCEntity::GetGatherTime() {
    const ConfCharacterSheet* row = get_confCharacterSheet();
    return row && row->gather_data() ? row->gather_data()->gather_time() : 0;
}

int NPCEntity::GetGatherTaskId() {
    const ConfCharacterSheet* row = get_confCharacterSheet();
    return row && row->gather_data() ? row->gather_data()->task_id() : 0;
}

// Gives 0 when the row, its client information or its icon set is absent; otherwise the entity's
// present camp picks the icon.
int NPCEntity::GetIconId() {
    const ConfCharacterClientInfo* info = ClientInfo(get_confCharacterSheet());
    const ConfIconInfo* icons = info ? info->iconinfo() : nullptr;
    if (!icons) return 0;
    switch (get_CampID()) {
        case 1: return icons->camp1_icon_id();
        case 2: return icons->camp2_icon_id();
        default: return icons->defautl_icon_id();
    }
}

void NPCEntity::Clear() {
    // A boss leaving (also with the scene or the sign-out) must not leave
    // the client in slow motion until the delayed call.
    if (slowedTime_) {
        // Reset first, so a second Clear does not touch the time scale again.
        slowedTime_ = false;
        ResumeTimeScale();
    }
    Singleton<MountRideManager>::GetInstance()->DestroyNpc(entityId, this);
    CharacterEntity::Clear();
}

}  // namespace zt
