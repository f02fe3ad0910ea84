#include "world/entities/UserEntity.h"

#include <cmath>

#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "platform/engine/Time.h"
#include "protocol/PBPositionExtension.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/PetEntity.h"

namespace zt {

namespace {
// The report of the user entity and of its pet: nothing while moved
// passively, while controlled or during the common cooldown of a cast.
void ReportPosition(CharacterEntity& entity) {
    if (entity.get_MoveAbility()->IsPassiveMove() || entity.get_IsControlled()) return;
    if (entity.get_SkillExt()->IsInCommonCD()) return;
    pb::PBMSGC2SMoveRequest request;
    PBPositionExtension::FromVector3(request.mutable_position(), entity.get_position());
    const engine::Vector3 forward = entity.get_Forward();
    request.set_angle(std::atan2(forward.x, forward.z) * 57.29578f);
    request.set_speed(entity.get_MoveAbility()->MovingSpeed());
    request.set_entity_id(entity.get_entityId());
    EntityMsgHandler::SendMoveRequest(request);
}
}  // namespace

bool UserEntity::BuildEntityInternal() {
    if (!PlayerEntity::BuildEntityInternal()) return false;
    if (!Display->get_IsReady()) return false;
    if (ActorInstance* actor = Display->get_ActorInstance())
        ObjectCommon::SetObjLayer(actor->transform(), LayerUtils::UserLayer(), true);
    return true;
}

void UserEntity::SendMoveRequest() { ReportPosition(*this); }
void UserPetEntity::SendMoveRequest() { ReportPosition(*this); }

void UserEntity::StartAutoFight() {
    set_IsAutoFight(true);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventAutoFightStarted, true, 0.0f);
}

void UserEntity::StopAutoFight() {
    set_IsAutoFight(false);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventAutoFightStopped, true, 0.0f);
}

void UserEntity::SetDriveStatus(int vehicleId) {
    PlayerEntity::SetDriveStatus(vehicleId);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventDriveStatusChanged, true, 0.0f);
}

void UserPetEntity::AddHateValue(int entityId, int hate, int kind) {
    if (entityId == get_entityId() || Singleton<EntityManager>::GetInstance()->IsUserEntity(entityId)) return;
    for (HateValue& entry : hateList_)
        if (entry.entityId == entityId) {
            entry.hate += hate;
            entry.kind = kind;
            return;
        }
    hateList_.push_back({entityId, hate, kind});
}

bool UserPetEntity::CanAddHateValue() const { return engine::Time::time() >= hateCoolDownEnd_; }

}  // namespace zt
