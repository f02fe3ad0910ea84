// Hold, drive and presentation of a character: hugging, driving, power
// passing, turning towards a point, animations at the movement's pace,
// transformation and the skill being cast.
#include "combat/skills/SkillExt.h"
#include "combat/skills/TransformtionExt.h"
#include "combat/effects/SkillExpressManager.h"
#include "config/ConfAnimationSpeed.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "config/ConfSkill.h"
#include "config/ConfSkillLogic.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/pets/MountAbility.h"
#include "platform/engine/Time.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/EntityManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
}  // namespace

// The partner is kept by id: it may leave the view first.
CharacterEntity* CharacterEntity::get_HugTargetEntity() const {
    // Id 0 stands for no partner. The look-up is repeated on each call, so a caller has to check
    // the result for null every time.
    return hugTargetId != 0 ? Entities()->GetEntity<CharacterEntity>(hugTargetId) : nullptr;
}

void CharacterEntity::set_HugTargetEntity(CharacterEntity* partner) {
    hugTargetId = partner ? partner->get_entityId() : 0;
}

// Reads the server's record and not HugState, because DoChuanGong leaves HugState alone. Power
// passing therefore ends as soon as the record holds another state.
bool CharacterEntity::IsChuanGong() const {
    const pb::PBEntity* record = get_pbEntity();
    return record && record->hold_state() == pb::HOLD_STATE_CHUANGONG;
}

// Out of line: get_IsControlled runs several times an entity's frame, and a
// vehicle's look-up inlined there would make every call save registers.
[[gnu::noinline]] bool CharacterEntity::IsUnderControlDrive() const {
    if (driveStatus == 0) return false;
    EntityBase* vehicle = Entities()->GetEntity(driveStatus);
    // A vehicle that cannot be found does not control its driver, so the character can turn and
    // move by itself although driveStatus is still set.
    if (!vehicle) return false;
    const int logic = vehicle->get_EntityLogicType();
    return logic == 84 || logic == 80;
}

// The plain field tests come first and the vehicle's look-up last. Testing driveStatus here as
// well spares characters that drive nothing the call out of line.
bool CharacterEntity::get_IsControlled() const {
    return HugState == pb::HOLD_STATE_BE_HOLD || isRideNpc || IsChuanGong() ||
           (driveStatus != 0 && IsUnderControlDrive());
}

void CharacterEntity::ClearDriveStatus() {
    // SetDriveStatus is virtual; the test keeps a kind's override from running when there is no
    // vehicle to leave.
    if (driveStatus != 0) SetDriveStatus(0);
}

// Turns a hold state and partner id into the matching change. The passive states are carried out
// from the other side: for BE_HOLD the partner is told to hold this character, so attaching is
// always done by the holder. An id without an entity, or a state outside 1 to 5, changes nothing;
// a state of 0 thus does not end a hold here.
void CharacterEntity::CheckEntityHugState(int holdState, int targetId) {
    auto* partner = Entities()->GetEntity<CharacterEntity>(targetId);
    if (!partner || holdState < 1 || holdState > 5) return;
    switch (holdState) {
        case pb::HOLD_STATE_HOLD_OTHER: ChangeHugState(partner, 1); break;
        case pb::HOLD_STATE_BE_HOLD: partner->ChangeHugState(this, 1); break;
        case pb::HOLD_STATE_DRIVE: ChangeDriveStatus(partner, 3); break;
        case pb::HOLD_STATE_BE_DRIVE: partner->ChangeDriveStatus(this, 3); break;
        case pb::HOLD_STATE_CHUANGONG: DoChuanGong(); break;
    }
}

// Enters or leaves a hold and brings the partner along. The two characters call each other, and
// the recursion ends because HugState is stored before the switch and an unchanged state returns
// at once.
void CharacterEntity::ChangeHugState(CharacterEntity* other, int state) {
    if (state == HugState) return;
    HugState = state;
    // Only the user's own character announces the change, with the partner's name, or an empty one
    // when there is no partner.
    if (IsUser())
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(
            EventUserHugChanged, true, 0.0f, state, other ? other->entityName : std::string());
    switch (state) {
        case pb::HOLD_STATE_BE_HOLD:
            if (StatesCommand) StatesCommand->SetState(112, false, 4, false, 0);
            break;
        case pb::HOLD_STATE_HOLD_OTHER: {
            ActorInstance* own = get_curInstance();
            ActorInstance* held = other ? other->get_curInstance() : nullptr;
            if (!own || !held) return;
            own->AttachingSth(HugBoneName, held, std::string(), engine::Vector3::zero());
            // The held side only enters its state here. Attaching the body and storing both
            // partner ids stay with the holder, so they happen once per hold.
            other->ChangeHugState(this, pb::HOLD_STATE_BE_HOLD);
            if (StatesCommand) StatesCommand->SetState(110, false, 4, false, 0);
            set_HugTargetEntity(other);
            other->set_HugTargetEntity(this);
            break;
        }
        case pb::HOLD_STATE_NONE: {
            set_HugTargetEntity(nullptr);
            if (StatesCommand) StatesCommand->SetState(5, true, 4, false, 0);
            RefreshPosition();
            ClearDriveStatus();
            // The nested call made for the partner below passes null and stops here, after
            // resetting its own side. Without that the two would go on releasing each other.
            if (!other) break;
            ActorInstance* own = get_curInstance();
            ActorInstance* partner = other->get_curInstance();
            if (!own || !partner) break;
            own->UnattachSth(partner);
            other->set_HugTargetEntity(nullptr);
            // Returns at once when the partner is already in NONE. The three steps after it reset
            // the partner in that case too; otherwise they repeat what the nested call did. The
            // body is detached before this, so that the partner is re-grounded on its own.
            other->ChangeHugState(nullptr, pb::HOLD_STATE_NONE);
            other->RefreshPosition();
            if (BaseStateCommand* command = other->get_StatesCommand()) command->SetState(5, true, 4, false, 0);
            other->ClearDriveStatus();
            break;
        }
        default: break;
    }
}

// HugState also keeps the driving states, so a character is either in a hold or driving, not both.
void CharacterEntity::ChangeDriveStatus(CharacterEntity* other, int state) {
    if (!other || state == HugState) return;
    // A hold is ended before the new state is stored. The order matters: leaving a hold sets
    // HugState to NONE and clears the drive status, which would wipe the vehicle id set below.
    if (HugState == pb::HOLD_STATE_HOLD_OTHER || HugState == pb::HOLD_STATE_BE_HOLD)
        ChangeHugState(other, pb::HOLD_STATE_NONE);
    HugState = state;
    if (state == pb::HOLD_STATE_DRIVE)
        SetDriveStatus(other->get_entityId());
    else if (state == pb::HOLD_STATE_NONE)
        ClearDriveStatus();
}

void CharacterEntity::DoChuanGong() {
    const pb::PBEntity* record = get_pbEntity();
    // Checks the record again, the same condition IsChuanGong uses, so the pose is not entered for
    // a state the server has not set.
    if (!record || record->hold_state() != pb::HOLD_STATE_CHUANGONG) return;
    if (StatesCommand) StatesCommand->SetState(113, false, 4, false, 0);
    // The state is entered even when the partner cannot be found; only the turn towards it is left
    // out.
    if (EntityBase* partner = Entities()->GetEntity(record->hold_target_id())) LookAt(partner->get_position());
}

void CharacterEntity::LookAtPoint(const engine::Vector3& point) {
    LookAt(point);
    // Puts Rotation on the body in the same call. Without a body only LookAt runs.
    if (ActorInstance* instance = get_curInstance()) instance->SetRotation(Rotation);
}

// True means "not known to be in the air": a flying mount and a missing body both count as
// grounded, so the result does not prove contact with the ground.
bool CharacterEntity::IsGrounded() const {
    if (Mount.get_isFlying()) return true;
    ActorInstance* instance = get_curInstance();
    if (!instance || !instance->get_tran()) return true;
    return instance->isGround();
}

// True only when everything asked for has started. With a mount animation named but no mount
// present it returns false, although the character's own animation is already playing.
bool CharacterEntity::PlayAnimation(const std::string& name, const std::string& mountName, bool crossFade,
                                    int fadeMilliseconds) {
    if (name.empty() || !Display || !Display->get_IsReady()) return false;
    ActorInstance* instance = Display->get_ActorInstance();
    const float rate = GetPlayAnimationSpeedRate(name);
    const bool started = instance->PlayAnim(name, crossFade, rate, static_cast<float>(fadeMilliseconds));
    if (mountName.empty()) return started;
    ActorInstance* mount = Mount.get_MountInstance();
    if (!mount) return false;
    // The mount is given its own rate, as its animations have their own pace.
    const bool mountStarted = mount->PlayAnim(mountName, crossFade, Mount.GetPlayAnimationSpeedRate(mountName),
                                              static_cast<float>(fadeMilliseconds));
    return started && mountStarted;
}

// Scales an animation to the movement: an entry of 4 at a moving speed of 6 plays at 1.5. Without
// a row, or without an entry of that name, the rate is 1.
float CharacterEntity::GetPlayAnimationSpeedRate(const std::string& name) {
    const ConfAnimationSpeed* row = get_confAnimationSpeed();
    if (!row || row->animation().empty()) return 1.0f;
    // The entries are searched only when the name changes, while the rate is worked out on each
    // call. If a name occurs twice, the last entry wins.
    if (name != animSpeedName) {
        animSpeedName = name;
        animSpeedFound = false;
        for (const ConfAniSpeed& entry : row->animation())
            if (entry.name() == name) {
                animSpeedValue = entry.speed();
                animSpeedFound = true;
            }
    }
    if (!animSpeedFound) {
        animSpeedRate = 1.0f;
        return animSpeedRate;
    }
    // An entry of 0 gives rate 0 instead of a division by zero.
    animSpeedRate = animSpeedValue == 0 ? 0.0f : Movement.MovingSpeed() / animSpeedValue;
    return animSpeedRate;
}

bool CharacterEntity::IsAnimationPlaying(const std::string& name, int loops) const {
    // While a transformation is active it alone answers, since the character's own body is hidden.
    if (transformationExt && transformationExt->get_Active()) return transformationExt->IsAnimationPlaying(name, loops);
    if (!Display->get_IsReady()) return false;
    return Display->get_ActorInstance()->IsPlaying(name, loops);
}

bool CharacterEntity::IsFrameEnd(const std::string& name) const {
    if (!Display->get_IsReady()) return false;
    bool end = Display->get_ActorInstance()->IsFrameEnd(name);
    // With a mount, both bodies must have reached the end of the animation of that name.
    if (ActorInstance* mount = Mount.get_MountInstance()) end = end && mount->IsFrameEnd(name);
    return end;
}

bool CharacterEntity::Transformation(int id, float time) {
    // Made at the first transformation and kept for later ones.
    if (!transformationExt) transformationExt = std::make_unique<TransformtionExt>(this);
    const float radius = get_ControlRadius();
    const bool done = transformationExt->Transformation(id, radius, time);
    // The body is hidden only after success, so a failed transformation leaves the character
    // visible.
    if (done)
        if (ActorInstance* instance = get_curInstance()) instance->gameObject()->SetActive(false);
    return done;
}

void CharacterEntity::ReleaseTransformation() {
    if (ActorInstance* instance = get_curInstance()) {
        instance->gameObject()->SetActive(true);
        // The body reappears at the entity's present position, not where it stood when it was
        // hidden.
        instance->get_tran()->SetPosition(position);
        if (StatesCommand) StatesCommand->SetState(0, true, 4, false, 0);
    }
    // Stands outside the body's check, so the transformation is released even when there is no
    // body to show again.
    if (transformationExt) transformationExt->ReleaseTransformation();
}

void CharacterEntity::SetCastSkillInfo(int skillLogicId) {
    // Cleared first, so that an id without a row does not leave the previous cast in place.
    ClearCastSkillInfo();
    const ConfSkillLogic* row =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfSkillLogic>(skillLogicId, "ConfSkillLogic", true);
    if (!row) return;
    curCastSkillLogicID = skillLogicId;
    curCastStartTime = engine::Time::time();
    // Milliseconds to seconds: a casttime of 1500 becomes 1.5.
    curSkillCastTime = static_cast<float>(row->casttime()) * 0.001f;
    curFlyAnimSet = GetFlyAnimationFxSet(*row);
}

// Start time and cast time keep their last values; a skill id of 0 is what tells that no cast is
// recorded.
void CharacterEntity::ClearCastSkillInfo() {
    curCastSkillLogicID = 0;
    curFlyAnimSet = nullptr;
}

const ConfFlyAnimationFxSet* CharacterEntity::GetFlyAnimationFxSet(const ConfSkillLogic& row) const {
    const ConfSkillExpress* express =
        Singleton<SkillExpressManager>::GetInstance()->GetSkillExpressConfig(row.id());
    // A skill without an express row and one whose row names no set, written as 0, both give null.
    if (!express || express->fly_animationfx() == 0) return nullptr;
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfFlyAnimationFxSet>(
        express->fly_animationfx(), "ConfFlyAnimationFxSet", true);
}

bool CharacterEntity::IsPreShowSkill(int skillLogicId) const {
    // Compares with the id the skill part holds, which is separate from curCastSkillLogicID set by
    // SetCastSkillInfo.
    return cold_->skillExt.get_castSkillLogicId() == skillLogicId;
}

}  // namespace zt
