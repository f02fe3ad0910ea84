/*
 * Gives a character its mount and takes it away again: it creates the mount actor, sticks the
 * rider to it, steers the owner's height and scales animation speed. SetRiding1 records the wanted
 * mount id and either builds at once, swaps, or starts a descent. OnUpdateMountHeight moves the
 * owner towards targetHeight and, when a descent lands, releases the old mount and builds the one
 * mountId then names. MountStatus carries the flight phase between these calls, while riding tells
 * whether a mount is currently built.
 */
#include "features/pets/MountAbility.h"

#include <algorithm>
#include <cmath>

#include "combat/effects/ShadowRender.h"
#include "combat/effects/AttachedFxManager.h"
#include "combat/effects/ParticleInstance.h"
#include "combat/effects/ParticleManager.h"
#include "config/ConfAnimationFxSet.h"
#include "config/ConfAnimationSpeed.h"
#include "config/ConfClientSetting.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "config/ConfMountSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "core/MathGUtils.h"
#include "core/services/ClientSettings.h"
#include "features/pets/MountManager.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/ActorResData.h"
#include "world/avatar/CharacterInstance.h"
#include "world/camera/TPCamera.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {

const ConfMountSheet* MountSheet(int id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfMountSheet>(id, "ConfMountSheet");
}

const ConfMountSetting* MountSetting() {
    return services::ClientSettings().get_mount_setting();
}

}  // namespace

// Without an owner the answer is false.
bool MountAbility::get_isFlying() const { return owner && owner->get_MoveAbility()->HighStatus != 0; }

// Going from 0 to 5 builds at once. Going from 5 to 0 only starts the descent, and the mount goes
// on landing. Going from 5 to 7 swaps at once, unless the owner is in the air and 7 is a ground
// mount, in which case 7 is built after landing.
void MountAbility::SetRiding1(int newId) {
    // Done even when the id is unchanged, and ahead of BuildMount, which reads HighStatus to pick
    // the starting phase.
    if (owner) {
        owner->set_IsDelayHighStatus(false);
        owner->SetHighStatus();
    }
    if (newId == mountId) return;
    if (mountId == 0) {
        mountId = newId;
        BuildMount();
        return;
    }
    if (newId == 0) {
        // Cleared before the descent, so that landing releases the mount and builds nothing in its
        // place.
        mountId = 0;
        SkyLayerToGround();
        return;
    }
    mountId = newId;
    // With StatusNone there is no height to lose, so the swap needs no look at the new mount's
    // layer type.
    if (MountStatus != StatusNone) {
        const ConfMountSheet* sheet = MountSheet(newId);
        if (!sheet) return;
        if (sheet->mount_layer_type() != 2) {
            // A ground mount cannot stay up: come down first, build on landing.
            SkyLayerToGround();
            return;
        }
    }
    // The release has to come first: BuildMount returns early while riding is still set.
    ReleaseMount();
    BuildMount();
}

// Stays mounted; OnUpdateMountHeight turns this phase into StatusInSky once the height is within
// 0.1 of the target.
void MountAbility::HighLayerToMedium() {
    MountStatus = StatusToLowSky;
    if (owner) FlyStartDownHeight = owner->get_position().y;
}

// Only marks the descent. The mount stays until OnUpdateMountHeight finds the owner within 0.1 of
// the target, which on the ground can be the very next update.
void MountAbility::SkyLayerToGround() {
    MountStatus = StatusDescending;
    if (owner) FlyStartDownHeight = owner->get_position().y;
}

// Acts for the user's own character alone, since the shadow renderer belongs to the single camera.
// BuildMount passes false and ReleaseMount restores with true.
void MountAbility::SetViewDistance(bool normal) const {
    if (!owner || !owner->IsUser()) return;
    TPCamera* camera = TPCamera::get_instance();
    ShadowRender* shadow = camera ? camera->GetShadowRender() : nullptr;
    if (shadow && shadow->get_instance()) shadow->SetViewDistance(normal);
}

// Returns true without building when a mount is already up, and false when there is no owner or no
// actor could be created.
bool MountAbility::BuildMount() {
    if (!owner) return false;
    if (riding) return true;
    const ConfMountSheet* sheet = MountSheet(mountId);
    MountInstance = CreateInstance(sheet);
    ActorInstance* mount = MountInstance.get();
    // CreateInstance gives null for an absent row or absent client info, so past this point both
    // sheet and info can be dereferenced.
    if (!mount) return false;
    SetViewDistance(false);
    const ConfMountClientInfo* info = sheet->clientinfo();
    mountLayerType = sheet->mount_layer_type();
    rideType = info->ride_type();
    animationSpeedId = info->animationspeedid();
    ZoneEffectId = info->zoneeffectid();
    mount->transform()->SetPosition(owner->get_position());
    mount->SetRotation(owner->get_Rotation());
    if (const ConfCharacterControlInfo* control = info->controlinfo())
        mount->SetControllerBound(control->center(), control->size().x, control->height());
    mount->set_entityId(owner->get_entityId());
    // An owner who is already up starts in the rising phase; otherwise the mount simply follows
    // the ground.
    MountStatus = owner->get_MoveAbility()->HighStatus != 0 ? StatusRising : StatusNone;
    mount->gameObject()->SetLayer(owner->get_GetLayerMask());
    // The display may be absent; the mount is then built with nobody attached to it.
    ActorInstance* rider = owner->get_Display() ? owner->get_Display()->get_ActorInstance() : nullptr;
    if (rider) mount->AttachingSth(info->mount_stickbone(), rider, info->character_stickbone(), engine::Vector3::zero());
    mount->gameObject()->SetActive(true);
    AttachedFxManager* fx = Singleton<AttachedFxManager>::GetInstance();
    if (const ConfMountSetting* setting = MountSetting(); setting && setting->showmountfxid() != 0)
        fx->AddFxByAnimationID4Entity(setting->showmountfxid(), owner->get_entityId(), false, 0.0f);
    if (info->attachfxid() != 0)
        fx->AddFxByAnimationID4Actor(info->attachfxid(), mount, EntityManager::GetParticleTypeByEntity(owner, false),
                                     -1, 0.0f);
    SetMountState(1);
    riding = true;
    // Comes after ZoneEffectId is set; ReleaseMount keeps the same order when it clears the id.
    owner->ResetZoneEffectInfo();
    // The user's pivot moves to the mount here and goes back to the rider in ReleaseMount.
    if (auto* user = dynamic_cast<UserEntity*>(owner)) {
        user->SetPivotTran(mount->transform());
        mount->AddLoadedCallBack(ActorInstance::Action(this, &MountAbility::LoadedCallBack, "MountAbility::LoadedCallBack"));
    }
    return true;
}

void MountAbility::LoadedCallBack() {
    if (owner) owner->RegisterMountAniEvent();
}

// Undoes BuildMount. Everything past the riding flag needs a ready display and an existing mount.
// mountId is left alone, which lets OnUpdateMountHeight and ShowMount build again from it.
void MountAbility::ReleaseMount() {
    riding = false;
    EntityDisplay* display = owner ? owner->get_Display() : nullptr;
    ActorInstance* mount = MountInstance.get();
    if (!display || !display->get_IsReady() || !mount) return;
    SetViewDistance(true);
    rideType = 0;
    animationSpeedId = 0;
    ZoneEffectId = 0;
    owner->ResetZoneEffectInfo();
    ActorInstance* rider = display->get_ActorInstance();
    ActorManager* actors = Singleton<ActorManager>::GetInstance();
    // The rider must leave the mount and take over its rotation while the mount still exists,
    // hence before RemoveInstance.
    if (rider) {
        mount->UnattachSth(rider);
        actors->AddToRoot(rider);
        rider->SetRotation(mount->transform()->rotation());
        rider->transform()->SetPosition(owner->get_position());
    }
    SetMountState(0);
    if (const ConfMountSetting* setting = MountSetting(); setting && setting->hidemountfxid() != 0 && rider)
        Singleton<AttachedFxManager>::GetInstance()->AddFxByAnimationID4Actor(
            setting->hidemountfxid(), rider, EntityManager::GetParticleTypeByEntity(owner, false), -1, 0.0f);
    MountStatus = StatusNone;
    actors->RemoveInstance(mount);
    MountInstance = nullptr;
    if (auto* user = dynamic_cast<UserEntity*>(owner); user && rider) user->SetPivotTran(rider->transform());
}

// CanMount reads this same flag, so it has to be set and cleared in step with the mount.
void MountAbility::SetMountState(int value) {
    if (BaseStateCommand* command = owner ? owner->get_StatesCommand() : nullptr) command->set_IsMounting(value);
}

ActorInstance* MountAbility::CreateInstance(const ConfMountSheet* sheet) {
    if (!sheet || !sheet->clientinfo()) return nullptr;
    SimpleActorElementData data(sheet->clientinfo()->prefabname());
    // Collects each animation to preload once: "run", "", "run", "idle" gives run and idle.
    for (const ConfPreloadAnimation& animation : sheet->animation()) {
        const std::string& name = animation.name();
        if (name.empty() || std::find(data.Animations.begin(), data.Animations.end(), name) != data.Animations.end())
            continue;
        data.Animations.push_back(name);
    }
    return Singleton<ActorManager>::GetInstance()->GetCharacterInstance(data, false);
}

// Meant to be called with the time since the last update; does nothing while no mount is built.
void MountAbility::OnUpdateMountHeight(float deltaTime) {
    if (!riding || !owner) return;
    ComputeMountHeight();
    const float y = owner->get_position().y;
    if (std::fabs(y - targetHeight) <= 0.1f) {
        if (MountStatus == StatusRising || MountStatus == StatusToLowSky) {
            MountStatus = StatusInSky;
        } else if (MountStatus == StatusDescending) {
            // Landing ends the descent. A non-zero mountId here means a ground mount was chosen in
            // the air and has been waiting for this moment.
            ReleaseMount();
            if (mountId != 0) BuildMount();
            return;
        }
    }
    // At the exact height nothing is moved and no move request is sent.
    if (MathGUtils::floatEqual(y, targetHeight)) return;
    owner->SetPositiony(MoveHeight(deltaTime));
    owner->SendMoveRequest();
}

void MountAbility::ComputeMountHeight() {
    if (!owner) return;
    const float ground = owner->get_MoveAbility()->GroundAltitude;
    // In the air, ground changes smaller than retargetDistance are ignored, so the owner does not
    // bob with every bump. With StatusNone the target follows the ground exactly.
    if (MountStatus != StatusNone && std::fabs(targetHeight - ground) < retargetDistance) return;
    targetHeight = ground;
}

// Returns the next height without applying it.
float MountAbility::MoveHeight(float deltaTime) const {
    if (!owner) return targetHeight;
    const float y = owner->get_position().y;
    if (MountStatus != StatusNone) {
        const float gap = targetHeight - y;
        // The speed falls as the gap closes. With FlyHeightAcc 4 and a gap of 8 it is sqrt(4 * 0.5
        // * 8) = 4, so 0.05 s moves the owner by 0.2.
        const float step = std::sqrt(FlyHeightAcc * 0.5f * std::fabs(gap)) * deltaTime;
        // Prevents overshooting the target on a long frame.
        if (step >= std::fabs(gap)) return targetHeight;
        return gap > 0 ? y + step : y - step;
    }
    if (std::fabs(y - targetHeight) <= 0.05f) return targetHeight;
    // t is the share of the gap that remains: 0.7 for frames up to 0.02 s, 0.25 at 0.05 s. From
    // about 0.067 s the clamp holds it at 0, which lands on the target instead of beyond it.
    const float t = std::clamp(std::min(0.7f, 1.0f - 15.0f * deltaTime), 0.0f, 1.0f);
    return targetHeight + (y - targetHeight) * t;
}

// Playback rate that fits the animation to the actual movement: moving at 6 with a table speed of
// 4 gives 1.5. No table or no entry for the name gives 1, while an entry with speed 0, or no
// owner, gives 0.
float MountAbility::GetPlayAnimationSpeedRate(const std::string& name) {
    // The row follows the mount: a mount change brings another speed table.
    if (!confAnimationSpeed || confAnimationSpeed->id() != animationSpeedId) {
        confAnimationSpeed = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfAnimationSpeed>(
            animationSpeedId, "ConfAnimationSpeed");
        // Forgetting the name forces a new lookup, since a speed found in the old table does not
        // hold for the new one.
        lastAnimationName.clear();
        hasAnimationSpeed = false;
        animationSpeed = 0;
    }
    if (!confAnimationSpeed || confAnimationSpeed->animation().empty()) return 1.0f;
    if (name != lastAnimationName) {
        lastAnimationName = name;
        hasAnimationSpeed = false;
        animationSpeed = 0;
        // There is no early exit, so the last of several entries with the same name wins.
        for (const ConfAniSpeed& entry : confAnimationSpeed->animation())
            if (entry.name() == name) {
                animationSpeed = entry.speed();
                hasAnimationSpeed = true;
            }
    }
    if (!hasAnimationSpeed) return 1.0f;
    if (animationSpeed == 0) return 0.0f;
    return owner ? owner->get_MoveAbility()->MovingSpeed() / animationSpeed : 0.0f;
}

// An owner without a state command counts as not mounted.
bool MountAbility::CanMount() const {
    if (!Singleton<MountManager>::GetInstance()->HasActivateMount()) return false;
    const BaseStateCommand* command = owner ? owner->get_StatesCommand() : nullptr;
    return !(command && command->get_IsMounting());
}

// Hides the mount for a while: mountId is kept and the flight state saved, so ShowMount can bring
// both back.
void MountAbility::HideMount() {
    if (!owner || !owner->get_Display() || !owner->get_Display()->get_IsReady() || !riding) return;
    savedHighStatus = owner->get_MoveAbility()->HighStatus;
    ReleaseMount();
}

void MountAbility::ShowMount() {
    if (mountId == 0 || riding || !owner) return;
    MoveAbility* move = owner->get_MoveAbility();
    // Restored before BuildMount reads it, so a mount hidden in the air comes back rising. A
    // non-zero status set in the meantime is kept.
    if (move->HighStatus == 0) move->HighStatus = savedHighStatus;
    BuildMount();
}

// Clearing the pointer makes a second call do nothing.
void MountAbility::Dispose() {
    if (ActorInstance* mount = MountInstance.get()) Singleton<ActorManager>::GetInstance()->RemoveInstance(mount);
    MountInstance = nullptr;
}

// Returns the transforms of the effects it created. Unknown effects and particles that could not
// be obtained are skipped, so the result can be shorter than the configured list. The owner
// parameter hides the member of that name and is what Attach receives.
std::vector<engine::Transform*> MountAbility::PlayAttachFx(ActorInstance* actor, int fxSetId, CharacterEntity* owner) {
    std::vector<engine::Transform*> placed;
    if (!actor || fxSetId == 0) return placed;
    auto* sheets = XmlSheetConfigManager::GetInstance();
    const ConfAnimationFxSet* set = sheets->GetEntitySheetById<ConfAnimationFxSet>(fxSetId, "ConfAnimationFxSet");
    if (!set) return placed;
    const int particleType = EntityManager::GetParticleTypeByEntity(owner, false);
    for (int effectId : set->effectid_list()) {
        const ConfEffect* effect = sheets->GetEntitySheetById<ConfEffect>(effectId, "ConfEffect");
        if (!effect) continue;
        ParticleInstance* particle =
            Singleton<ParticleManager>::GetInstance()->GetParticleInstance(effect->fx_name(), particleType, 0);
        if (!particle) continue;
        int mode = effect->fx_stickmode();
        // Attach rejects 5 and above, so mode 5 is turned into the bone placement of mode 4; mode
        // 2 takes the same branch there anyway.
        if (mode == 5 || mode == 2) mode = 4;
        Attach(owner, actor, particle->transform(), mode, effect->fx_stickbone(), effect->fx_StickOffestPos());
        placed.push_back(particle->transform());
    }
    return placed;
}

// Mode 0 places the effect relative to the actor using the owner's rotation, mode 1 sticks it to a
// bone, and 2 and 4 move it to a bone's position. Mode 3 and negative modes leave it where it is.
void MountAbility::Attach(CharacterEntity* owner, ActorInstance* actor, engine::Transform* effect, int stickMode,
                          int bone, const engine::Vector3& offset) {
    if (!actor || !effect || stickMode >= 5) return;
    switch (stickMode) {
        case 0:
            ActorInstance::MoveObjectToPosition(actor->transform(), effect, offset,
                                                owner ? owner->get_Rotation() : engine::Quaternion::identity());
            break;
        case 1:
            actor->AttachingSth(effect, bone, true, offset);
            break;
        case 2:
        case 4:
            ActorInstance::MoveObjectToPosition(actor->GetBoneByIndex(bone), effect, false, offset);
            break;
        default:
            break;
    }
}

}  // namespace zt
