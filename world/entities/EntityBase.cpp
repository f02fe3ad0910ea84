/*
 * Keeps what scene entities share: the record, the placement, the bound display and the attached
 * effects. CreateEntity takes over the record, loads layer, rotation and position from it, and
 * then runs the subclass's build hooks. The record-backed getters answer fixed defaults while
 * there is no record, so they can be asked before CreateEntity and after Clear. Rotation is the
 * stored facing and Forward is worked out from it on demand, so changes must go through
 * set_Rotation to mark Forward stale.
 */
#include "world/entities/EntityBase.h"

#include <cmath>

#include "combat/effects/AttachedFxManager.h"
#include "core/MathGUtils.h"
#include "core/TimeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "protocol/PBPositionExtension.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/EntityDisplay.h"

namespace zt {

EntityBase::EntityBase() : display_(this) {}
EntityBase::~EntityBase() = default;

// Effects are removed by their stored handles, not by the entity id, so they can still go after
// the id has become -1. Callers that need the id must read it before this.
void EntityBase::Clear() {
    entityId = -1;
    pbEntity.reset();
    layer = 1;
    useFake = false;
    RemoveAllAttachFx();
}

void EntityBase::Show(int showState) {
    if (ShowState != showState) ShowState = showState;
}

// Fails only without a record or a position; the results of the build hooks are ignored. The id is
// taken before the position test, so a refused entity already answers its record's id.
bool EntityBase::CreateEntity(std::shared_ptr<pb::PBEntity> record) {
    pbEntity = std::move(record);
    if (!pbEntity) return false;
    entityId = pbEntity->entity_id();
    if (!pbEntity->has_position()) return false;
    DebugFunc();
    LoadEntity3DData(*pbEntity);
    BuildEntityInternal();
    BuildEntity_End();
    return true;
}

void EntityBase::LoadEntity3DData(const pb::PBEntity& record) {
    const engine::Vector3 direction = MathGUtils::RadianToVector3(record.angle()).normalized();
    set_Rotation(engine::Quaternion::LookRotation(direction));
    SetLayer(record.layer());
    SetPosition(PBPositionExtension::ToVector3(record.position()));
    // Passes the member instead of the record's value, so an override of SetPosition that adjusts
    // the point has its say first.
    InitEntity3DData(position, direction);
}

int EntityBase::get_FightMode() const { return pbEntity ? pbEntity->fight_mode() : 4; }
void EntityBase::set_FightMode(int value) {
    // A value outside the enum is dropped and the old mode stays.
    if (pbEntity && pb::EFightMode_IsValid(value)) pbEntity->set_fight_mode(static_cast<pb::EFightMode>(value));
}
int EntityBase::get_CampID() const { return pbEntity ? pbEntity->camp_id() : -1; }
void EntityBase::set_CampID(int value) {
    if (pbEntity) pbEntity->set_camp_id(value);
}
int EntityBase::get_TitleId() const { return pbEntity ? pbEntity->title_id() : -1; }
void EntityBase::set_TitleId(int value) {
    if (pbEntity) pbEntity->set_title_id(value);
}
int EntityBase::get_TitleChildId() const { return pbEntity ? pbEntity->title_child_id() : -1; }
void EntityBase::set_TitleChildId(int value) {
    if (pbEntity) pbEntity->set_title_child_id(value);
}
int EntityBase::get_RaceID() const { return pbEntity ? pbEntity->race_id() : -1; }
void EntityBase::set_RaceID(int value) {
    if (!pbEntity) {
        engine::Debug::LogError("EntityBase: race set on an entity without a record");
        return;
    }
    pbEntity->set_race_id(value);
}
int EntityBase::get_ownerID() const { return pbEntity ? pbEntity->owner_id() : 0; }

// Once the record carries player data, that guild id counts even when it is unset there; the
// record's own field serves the other kinds.
int EntityBase::get_GuildID() const {
    if (!pbEntity) return -1;
    return pbEntity->has_player_main_data() ? pbEntity->player_main_data().guild_id() : pbEntity->guild_id();
}
std::string EntityBase::get_GuildName() const {
    return pbEntity && pbEntity->has_player_main_data() ? pbEntity->player_main_data().guild_name() : std::string();
}
std::string EntityBase::get_GuildNickName() const {
    return pbEntity && pbEntity->has_player_main_data() ? pbEntity->player_main_data().guild_nickname()
                                                        : std::string();
}
int EntityBase::get_GuildTitle() const {
    return pbEntity && pbEntity->has_player_main_data() ? pbEntity->player_main_data().guild_title() : 0;
}
bool EntityBase::IsRedName() const {
    return pbEntity && pbEntity->has_player_main_data() && pbEntity->player_main_data().red_name();
}

int EntityBase::get_reviveTime() const {
    if (!pbEntity) return 0;
    const runtime::TimeSpan left =
        TimeManager::GetTimeDiff(TimeManager::get_CurrenTime(), TimeManager::GetTime(pbEntity->wild_boss_revive_time()));
    return static_cast<int>(left.TotalSeconds());
}

int EntityBase::get_PathLayerType() const {
    if (layer == pb::LAYER_LOW_SKY) return 1;
    if (layer == pb::LAYER_HIGH_SKY) return 2;
    return 0;
}

bool EntityBase::IsBoss() const {
    const int type = get_EntityLogicType();
    return type >= 51 && type <= 54;
}
bool EntityBase::IsSelfBuilding() const {
    const int type = get_EntityLogicType();
    // The two building ranges are 80 to 82 and 84 to 86, so logic type 83 is no building.
    return type >= 84 && type <= 86;
}
bool EntityBase::IsEnemyBuilding() const {
    const int type = get_EntityLogicType();
    return type >= 80 && type <= 82;
}

// Written straight to the actor's transform and not kept here: a call before an actor is bound has
// no effect.
void EntityBase::SetScale(const engine::Vector3& scale) {
    ActorInstance* actor = Display->get_ActorInstance();
    if (actor && actor->get_tran()) actor->get_tran()->SetLocalScale(scale);
}

void EntityBase::set_Rotation(const engine::Quaternion& value) {
    if (value == Rotation) return;
    Rotation = value;
    forwardDirty = true;
}

engine::Vector3 EntityBase::get_Forward() {
    if (forwardDirty) {
        Forward = Rotation * engine::Vector3(0, 0, 1);
        forwardDirty = false;
    }
    return Forward;
}

void EntityBase::set_Forward(const engine::Vector3& value) {
    if (value == Forward) return;
    // Stores the rotation alone; the next get_Forward derives the vector again from it.
    set_Rotation(engine::Quaternion::LookRotation(value.normalized()));
}

void EntityBase::LookAt(const engine::Vector3& target) {
    // A target straight above or below gives no heading on the ground plane, so the rotation stays
    // as it is.
    if (engine::Mathf::Approximately(target.x, position.x) && engine::Mathf::Approximately(target.z, position.z)) return;
    engine::Vector3 direction = target - position;
    direction.y = 0;
    direction = direction.normalized();
    if (engine::Mathf::Approximately(direction.x, 0) && engine::Mathf::Approximately(direction.z, 0)) return;
    set_Rotation(engine::Quaternion::LookRotation(direction));
}

void EntityBase::AddAttachFx(int fxId) {
    if (fxId <= 0 || attachFxTable.contains(fxId)) return;
    // The entry is made even when the manager returns no handles, so the id counts as attached and
    // further adds are ignored until it is removed.
    attachFxTable[fxId] =
        Singleton<AttachedFxManager>::GetInstance()->AddFxByAnimationID4Entity(fxId, entityId, false, 0).value_or(
            std::vector<int>{});
}

void EntityBase::RemoveAttachFx(int fxId) {
    auto found = attachFxTable.find(fxId);
    if (found == attachFxTable.end()) return;
    for (int handle : found->second) Singleton<AttachedFxManager>::GetInstance()->DestoryAttachedFx(handle);
    attachFxTable.erase(found);
}

void EntityBase::RemoveAllAttachFx() {
    for (const auto& [fxId, handles] : attachFxTable) {
        try {
            for (int handle : handles) Singleton<AttachedFxManager>::GetInstance()->DestoryAttachedFx(handle);
        } catch (const std::exception&) {
            // One effect that fails to go must not keep the others attached.
        }
    }
    attachFxTable.clear();
}

// Type 0 places the object at the actor's root with the entity's rotation, 1 attaches it to a
// bone, 2 and 4 move it to a bone's position, and 3 attaches it to bones 34 and 35 alone. Without
// an actor nothing happens.
void EntityBase::Attach(engine::Transform* object, int attachType, int bone, const engine::Vector3& offset) {
    ActorInstance* actor = Display->get_ActorInstance();
    if (!object || !actor || attachType < 0 || attachType > 4) return;
    switch (attachType) {
        case 0:
            actor->MoveObjectToPosition(actor->get_tran(), object, offset, Rotation);
            break;
        case 1:
            actor->AttachingSth(object, bone, true, offset);
            break;
        case 2:
        case 4:
            ActorInstance::MoveObjectToPosition(actor->GetBoneByIndex(bone), object, false, offset);
            break;
        case 3:
            if (bone == 34 || bone == 35)
                actor->AttachingSth(object, bone, true, offset);
            else
                engine::Debug::LogWarning("EntityBase: no follow attachment on bone " + std::to_string(bone));
            break;
    }
}

// Replaces the builder's content, so one string can serve many calls. The casts cut toward zero: x
// 12.9 and z -3.7 give "12,-3".
void EntityBase::GetPos2String(std::string& builder) const {
    builder.clear();
    builder += std::to_string(static_cast<int>(position.x));
    builder += ',';
    builder += std::to_string(static_cast<int>(position.z));
}

}  // namespace zt
