/*
 * Shows one role model at a time for role creation and keeps it moving with an occasional idle
 * animation. CreatePlayerInstance() replaces the previous model, places the new one from the
 * config and registers a callback for when it has loaded. That callback starts the idle schedule,
 * and PlayIdleUpdate(), meant to be called repeatedly, then switches between the standby and idle
 * animations. RotationCharacter() turns the same model by dragging.
 */
#include "login/role/CreatePlayerMgr.h"

#include "combat/effects/ShadowRender.h"
#include "config/ConfMountSheet.h"
#include "config/ConfPlayerTempleteList.h"
#include "core/LayerUtils.h"
#include "core/services/Sound.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorManager.h"
#include "world/entities/ConfPlayerExtend.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {

ActorInstance* CreatePlayerMgr::CreatePlayerInstance(int occupation, int sex, const pb::PBRoleFashionView* fashionView,
                                                     bool idlePlay) {
    // Zero means that no idle is scheduled, which keeps PlayIdleUpdate() quiet until the new model
    // has loaded.
    nextIdleTime_ = 0.0f;
    // The old model goes before any check, so when a check below fails and null is returned,
    // preview() is null as well.
    Clear();
    auto* players = PlayerInfoManager::GetInstance();
    const ConfPlayerTemplete* templete = players->GetConfPlayerInfo(static_cast<std::uint8_t>(occupation));
    if (!templete) return nullptr;
    const ConfPlayerGenderInfo* gender = ConfPlayerExtend::GetConfPlayerGenderInfo(templete, static_cast<std::uint8_t>(sex));
    if (!gender || !gender->create_info()) return nullptr;
    const ConfCreateClientInfo& placement = *gender->create_info();

    // A new role wears what it would be created with, so the preview matches the request.
    const pb::PBRoleFashionView fashions =
        fashionView ? *fashionView : PlayerInfoManager::GetRoleFashionView(occupation, sex);
    // Without a skeleton there is nothing to preview.
    if (gender->bone_info().empty()) return nullptr;
    ActorInstance* actor = PlayerEntity::CreateInstance(occupation, sex, &fashions, false, -1);
    if (!actor) return nullptr;
    preview_ = actor;

    if (engine::Transform* transform = actor->transform()) {
        previewTransform_ = transform;
        // The shadow object is optional; without it the model is still placed and shown.
        if (engine::GameObject* shadow = engine::GameObject::Find(ShadowObjectName)) {
            ShadowRender* render = shadow->GetComponent<ShadowRender>();
            if (render && Singleton<EntityManager>::GetInstance()->get_ShowRuntimeShadow() > 0)
                render->set_centerTarget(transform);
        }
        ObjectCommon::SetObjLayer(transform, LayerUtils::PlayerLayer(), true);
        transform->SetPosition(placement.pos());
        transform->SetEulerAngles(placement.euler());
        transform->SetLocalScale(placement.scale());
        standbyAnimation_ = DefaultStandbyAnimation;
        if (!placement.animation().empty()) standbyAnimation_ = placement.animation();
        currentAnimation_ = standbyAnimation_;
        idlePlay_ = idlePlay;
        if (placement.play_audio_id() != 0) idleSoundId_ = placement.play_audio_id();
    }
    // Registered last, because the callback reads idlePlay_, which must already belong to this
    // model.
    actor->AddLoadedCallBack(ZT_DELEGATE(this, &CreatePlayerMgr::LoadedCallBack));
    return actor;
}

ActorInstance* CreatePlayerMgr::preview() const { return preview_.get(); }

void CreatePlayerMgr::Clear() {
    // The manager is told to remove the model while the pointer is still held; clearing it first
    // would leave nothing to pass.
    if (preview_) Singleton<ActorManager>::GetInstance()->RemoveInstance(preview_.get());
    preview_ = nullptr;
    previewTransform_ = nullptr;
}

void CreatePlayerMgr::LoadedCallBack() {
    // Passing true makes the first idle due at once instead of after a random wait.
    if (idlePlay_) GenerateRandTime(true);
}

void CreatePlayerMgr::GenerateRandTime(bool now) {
    const ConfIdlePlayInfo* idle = PlayerInfoManager::GetInstance()->get_idlePlayInfo();
    if (!idle) {
        nextIdleTime_ = 0.0f;
        return;
    }
    nextIdleTime_ = engine::Time::time();
    // At time 10 with an interval of 5 to 8, the next idle falls between 15 and 18.
    if (!now) nextIdleTime_ += engine::Random::Range(idle->minintervaltime(), idle->maxintervaltime());
}

void CreatePlayerMgr::Play(const std::string& animation) {
    currentAnimation_ = animation;
    // There is no null check here, so callers must make sure that a preview exists, as
    // PlayIdleUpdate() does.
    preview_->PlayAnim(animation, true, 1.0f, 0.0f);
}

void CreatePlayerMgr::PlayIdleUpdate() {
    if (!idlePlay_ || !preview_ || nextIdleTime_ == 0.0f || currentAnimation_.empty()) return;
    const ConfIdlePlayInfo* idle = PlayerInfoManager::GetInstance()->get_idlePlayInfo();
    if (!idle || idle->idle_anim_name().empty()) return;
    const float now = engine::Time::time();
    // Returns to standby once the idle animation has ended. The guard time skips this check just
    // after the start, when the animation may not yet report as playing and would be cut off at
    // once.
    if (now > idleGuardTime_ && currentAnimation_ == idle->idle_anim_name() &&
        !preview_->IsPlaying(idle->idle_anim_name(), 1)) {
        Play(standbyAnimation_);
        return;
    }
    if (now > nextIdleTime_) {
        // Plans the next idle before playing this one; otherwise the old time would stay in the
        // past and the idle would restart on the next update.
        GenerateRandTime(false);
        Play(idle->idle_anim_name());
        services::Sound().playSound(idleSoundId_);
        idleGuardTime_ = now + IdleGuardSeconds;
    }
}

void CreatePlayerMgr::RotationCharacter(float deltaX, float /*deltaY*/) {
    // Only the horizontal drag counts, turning the model about the vertical axis. Without a
    // preview the drag is ignored.
    if (previewTransform_) previewTransform_->Rotate(engine::Vector3(0.0f, DegreesPerDragUnit * deltaX, 0.0f));
}

}  // namespace zt
