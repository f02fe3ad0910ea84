/*
 * Plays back canned mount and pet traffic by building protobuf messages and serialising each into
 * an id and body pair. The frames for entering come from fixed demo data, while the request
 * handlers registered on the fake server build their replies when a request arrives. The only
 * state is the rider's entity id, guarded by a mutex and read at that moment, so it can be set
 * before or after the handlers are registered.
 */
#include "testing/CompanionServerScript.h"

#include "protocol/ids/possessions.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/pet_skill.pb.h"
#include "protocol/messages/scene_entity.pb.h"

namespace zt::testing {

namespace {

// Takes the rider's id as a parameter and does no locking itself, because the ride and rest
// handlers call it with the non-recursive mutex already held.
FakeGameServer::OutFrame MountUpdate(int entityId, int mountId) {
    pb::PBMsgS2CEntityMountUpdate update;
    update.set_entity_id(entityId);
    update.set_mount_id(mountId);
    return {pb::ID_SCEEN_ENTITY_UPDATE_MOUNT, update.SerializeAsString()};
}

}  // namespace

pb::PBMsgS2CMountInfoResponse CompanionServerScript::MountList() {
    pb::PBMsgS2CMountInfoResponse list;
    pb::PBMount* mount = list.add_mount_list();
    mount->set_mount_id(DemoMount);
    mount->set_unlock(true);
    mount->set_mount_power(120);
    list.set_skin_power(120);
    return list;
}

// Uses the same entity id, template and name as PetInView, so the pet listed here and the one that
// later comes into view are the same entity.
pb::PBMsgS2CPetNotify CompanionServerScript::PetNotice() {
    pb::PBMsgS2CPetNotify notice;
    pb::PBMsgPetInfo* pet = notice.add_pet_info();
    pet->set_pet_entity_id(DemoPetEntity);
    pet->set_pet_tpl_id(DemoPetTemplate);
    pet->set_name(DemoPetName);
    pet->set_energy(80);
    pet->set_jie(1);
    pet->set_level(5);
    pet->set_duan(1);
    return notice;
}

// The owner is written twice, on the entity and in its pet data, and both must carry the same id.
pb::PBMsgS2CEntityInVision CompanionServerScript::PetInView(int ownerRoleId) {
    pb::PBMsgS2CEntityInVision vision;
    pb::PBEntity* pet = vision.add_entity();
    pet->set_entity_id(DemoPetEntity);
    pet->set_entity_type(3);
    pet->set_template_id(DemoPetTemplate);
    pet->set_owner_id(ownerRoleId);
    pet->mutable_pet_main_data()->set_owner_role_id(ownerRoleId);
    pet->mutable_pet_main_data()->set_name(DemoPetName);
    pet->mutable_position()->set_x(41);
    pet->mutable_position()->set_z(41);
    return vision;
}

void CompanionServerScript::SetRider(int entityId) {
    std::lock_guard guard(lock_);
    rider_ = entityId;
}

std::vector<FakeGameServer::OutFrame> CompanionServerScript::EnterFrames() const {
    pb::PBMsgS2CMountActivateNotice activate;
    activate.set_activate_mount_id(DemoMount);
    return {{pb::ID_S2C_MOUNT_INFO_RESPONSE, MountList().SerializeAsString()},
            {pb::ID_S2C_MOUNT_ACTIVATE_NOTICE, activate.SerializeAsString()},
            {pb::ID_S2C_PET_NOTIFY, PetNotice().SerializeAsString()}};
}

// The ride, rest and fight handlers capture this, so the script must outlive their use by the
// server. Until SetRider is called they answer for entity 0.
void CompanionServerScript::Install(FakeGameServer& server) {
    server.AnswerRequest(pb::ID_C2S_MOUNT_RIDE_REQUEST, [this](const FakeGameServer::ReceivedFrame&) {
        std::lock_guard guard(lock_);
        // Order matters to the scripted exchange: the response comes first, then the entity
        // update.
        return std::vector<FakeGameServer::OutFrame>{
            {pb::ID_S2C_MOUNT_RIDE_RESPONSE, pb::PBMsgS2CMountRideResponse().SerializeAsString()},
            MountUpdate(rider_, DemoMount)};
    });
    server.AnswerRequest(pb::ID_C2S_MOUNT_REST_REQUEST, [this](const FakeGameServer::ReceivedFrame&) {
        std::lock_guard guard(lock_);
        return std::vector<FakeGameServer::OutFrame>{
            {pb::ID_S2C_MOUNT_REST_RESPONSE, pb::PBMsgS2CMountRestResponse().SerializeAsString()},
            MountUpdate(rider_, 0)};
    });
    server.AnswerRequest(pb::ID_C2S_PET_FIGHT_REQ, [this](const FakeGameServer::ReceivedFrame&) {
        std::lock_guard guard(lock_);
        return std::vector<FakeGameServer::OutFrame>{
            {pb::ID_S2C_PET_FIGHT_RES, pb::PBMsgS2CPetFightRes().SerializeAsString()},
            {pb::ID_CORE_ENTITY_IN_VISION, PetInView(rider_).SerializeAsString()}};
    });
    // Needs no lock or captured state, since the reply echoes the request: pet 70001 with
    // appearance 12 comes back as 70001, 12 and the fixed demo name.
    server.AnswerRequest(pb::ID_C2S_PET_HUANHUA_REQ, [](const FakeGameServer::ReceivedFrame& frame) {
        pb::PBMsgC2SPetHuanHuaReq request;
        request.ParseFromString(frame.body);
        pb::PBMsgS2CPetHuanHuaRes answer;
        answer.set_pet_entity_id(request.pet_entity_id());
        answer.set_appearance_id(request.appearance_id());
        answer.set_name(DemoPetName);
        return std::vector<FakeGameServer::OutFrame>{{pb::ID_S2C_PET_HUANHUA_RES, answer.SerializeAsString()}};
    });
    // Echoes both ids without recording the unlock, so repeating a request gives the same answer.
    server.AnswerRequest(pb::ID_C2S_PET_UNLOCK_SKIN_REQ, [](const FakeGameServer::ReceivedFrame& frame) {
        pb::PBMsgC2SPetUnlockSkinReq request;
        request.ParseFromString(frame.body);
        pb::PBMsgS2CPetUnlockSkinRes answer;
        answer.set_pet_entity_id(request.pet_entity_id());
        answer.set_appearance_id(request.appearance_id());
        return std::vector<FakeGameServer::OutFrame>{{pb::ID_S2C_PET_UNLOCK_SKIN_RES, answer.SerializeAsString()}};
    });
}

}  // namespace zt::testing
