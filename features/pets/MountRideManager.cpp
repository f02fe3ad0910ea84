/*
 * Keeps a record per NPC of who sits where, apart from the visible attachment of the models.
 * AddMountRider writes the record and tries to seat the rider at once; CheckNpcMount repeats the
 * attempt from the record. DownMount and DestroyNpc remove the record first and then detach the
 * models through DownMountEx.
 */
#include "features/pets/MountRideManager.h"

#include <algorithm>
#include <string>

#include "core/LayerUtils.h"
#include "features/pets/MountRideConfig.h"
#include "platform/engine/Debug.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {
// A given entity wins and the id is then ignored. Callers check the result for null.
CharacterEntity* Character(int entityId, CharacterEntity* given = nullptr) {
    return given ? given : Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(entityId);
}
}  // namespace

// Zero for either id or for the seat means there is nothing to record.
void MountRideManager::AddMountRider(int mountEntityId, int riderEntityId, int seatPos, CharacterEntity* rider) {
    if (mountEntityId == 0 || riderEntityId == 0 || seatPos == 0) return;
    MountRideData* data = GetMountRideData(mountEntityId);
    if (!data) {
        rideDataList.push_back({mountEntityId, {}});
        data = &rideDataList.back();
    }
    // Adding a known rider again overwrites its seat: rider 7 on seat 1, then added on seat 2, is
    // recorded once, on 2. Nothing here stops two riders from sharing a seat.
    data->riders[riderEntityId] = seatPos;
    TryRideNpc(mountEntityId, riderEntityId, seatPos, nullptr, rider);
}

void MountRideManager::CheckNpcMount(int npcEntityId, CharacterEntity* npc) {
    const MountRideData* data = GetMountRideData(npcEntityId);
    if (!data) return;
    // Seating touches no record, but a copy keeps the walk safe whatever it calls.
    const std::map<int, int> riders = data->riders;
    for (const auto& [rider, seat] : riders) TryRideNpc(npcEntityId, rider, seat, npc);
}

void MountRideManager::SetRiderPos(int mountEntityId, const engine::Vector3& position,
                                   const engine::Quaternion& rotation) {
    const MountRideData* data = GetMountRideData(mountEntityId);
    if (!data) return;
    // Riders the entity manager does not list are skipped but stay recorded.
    for (const auto& [riderId, seat] : data->riders) {
        EntityBase* rider = Singleton<EntityManager>::GetInstance()->GetEntity(riderId);
        if (!rider) continue;
        rider->set_Rotation(rotation);
        rider->SetPosition(position);
    }
}

void MountRideManager::DownMount(int mountEntityId, int riderEntityId, CharacterEntity* rider) {
    // Only a rider that was recorded is put down, so a repeated call does nothing.
    if (RemoveRiderData(mountEntityId, riderEntityId)) DownMountEx(mountEntityId, riderEntityId, nullptr, rider);
}

void MountRideManager::DestroyNpc(int npcEntityId, CharacterEntity* npc) {
    if (npcEntityId == 0) return;
    auto it = std::find_if(rideDataList.begin(), rideDataList.end(),
                           [&](const MountRideData& d) { return d.mountEntityId == npcEntityId; });
    if (it == rideDataList.end()) return;
    // The riders are moved out and the record erased before anyone is put down, so the loop does
    // not depend on the list, and a lookup made meanwhile no longer finds this NPC.
    const std::map<int, int> riders = std::move(it->riders);
    rideDataList.erase(it);
    for (const auto& [rider, seat] : riders) DownMountEx(npcEntityId, rider, npc);
}

MountRideData* MountRideManager::GetMountRideData(int mountEntityId) {
    for (MountRideData& data : rideDataList)
        if (data.mountEntityId == mountEntityId) return &data;
    return nullptr;
}

bool MountRideManager::RemoveRiderData(int mountEntityId, int riderEntityId) {
    if (mountEntityId == 0 || riderEntityId == 0) return false;
    auto it = std::find_if(rideDataList.begin(), rideDataList.end(),
                           [&](const MountRideData& d) { return d.mountEntityId == mountEntityId; });
    if (it == rideDataList.end()) return false;
    const bool removed = it->riders.erase(riderEntityId) > 0;
    // Drops a record with its last rider, so a found record means someone is seated: with only
    // rider 7 recorded, removing 7 erases the record, while removing 9 returns false and changes
    // nothing.
    if (it->riders.empty()) rideDataList.erase(it);
    return removed;
}

// Safe to repeat, since it gives up quietly while either model is missing. An NPC already on the
// user layer keeps it, so a later rider cannot move it to another layer.
void MountRideManager::TryRideNpc(int mountEntityId, int riderEntityId, int seatPos, CharacterEntity* npc,
                                  CharacterEntity* rider) {
    npc = Character(mountEntityId, npc);
    rider = Character(riderEntityId, rider);
    ActorInstance* npcActor = npc ? GetCharacterActorInstance(0, npc) : nullptr;
    ActorInstance* riderActor = rider ? GetCharacterActorInstance(0, rider) : nullptr;
    // Whichever is still missing is seated later by CheckNpcMount or AddMountRider.
    if (!npcActor || !riderActor) return;
    // An NPC carrying the player's own character is drawn on the player's layer.
    if (npcActor->gameObject()->layer() != LayerUtils::UserLayer())
        npcActor->gameObject()->SetLayer(rider->get_GetLayerMask());
    // The seat bone depends on the NPC's sheet and the seat position. If either lookup fails, an
    // error is logged and the rider stays recorded but unattached.
    const int sheetId = npc->GetConfCharacterSheetID();
    const ConfMountInfo* mountInfo = MountRideConfig::get_instance()->GetMountInfo(sheetId);
    if (!mountInfo) {
        engine::Debug::LogError("MountRideManager: no seats for character sheet " + std::to_string(sheetId));
        return;
    }
    const ConfMonutPosInfo* posInfo = MountRideConfig::GetMountPosInfo(mountInfo, seatPos);
    if (!posInfo) {
        engine::Debug::LogError("MountRideManager: character sheet " + std::to_string(sheetId) + " has no seat " +
                                std::to_string(seatPos));
        return;
    }
    // Set only after both lookups succeed, so a rider without a seat bone is never marked as
    // riding.
    rider->set_isRideNpc(true);
    rider->set_rideNpcAnimId(mountInfo->base_anim_id());
    npcActor->AttachingSth(posInfo->mount_bone(), riderActor, std::string(), engine::Vector3::zero());
}

void MountRideManager::DownMountEx(int mountEntityId, int riderEntityId, CharacterEntity* npc,
                                   CharacterEntity* rider) {
    rider = Character(riderEntityId, rider);
    npc = Character(mountEntityId, npc);
    ActorInstance* npcActor = npc ? GetCharacterActorInstance(0, npc) : nullptr;
    ActorInstance* riderActor = rider ? GetCharacterActorInstance(0, rider) : nullptr;
    // All four are needed; if one is missing, the riding flag, the position and the state are left
    // untouched.
    if (!rider || !npcActor || !npc || !riderActor) return;
    // Detached first, so the rotation and position below apply to an actor that no longer hangs on
    // the seat bone.
    npcActor->UnattachSth(riderActor);
    rider->set_isRideNpc(false);
    riderActor->SetRotation(npcActor->transform()->rotation());
    rider->SetPosition(npc->get_position());
    // Forced, so a carried posture ends whatever the rider was doing.
    if (BaseStateCommand* command = rider->get_StatesCommand()) command->SetState(5, true, 4, false, 0);
    // For the player's own character, the pivot is set to its own actor's transform.
    if (rider->IsUser())
        if (auto* user = dynamic_cast<UserEntity*>(rider)) user->SetPivotTran(riderActor->transform());
}

// Returns null while the entity or its display is missing, which the seating code takes as "not
// ready yet".
ActorInstance* MountRideManager::GetCharacterActorInstance(int entityId, CharacterEntity* entity) {
    if (!entity) entity = Character(entityId);
    if (!entity || !entity->get_Display()) return nullptr;
    return entity->get_Display()->get_ActorInstance();
}

}  // namespace zt
