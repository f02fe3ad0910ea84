#pragma once

#include <memory>

#include "features/team/TeamFollowAbility.h"
#include "world/ai/AIController.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

// The player's own entity (type 0), always in slot 0 of the entity list.
class UserEntity : public PlayerEntity {
public:
    UserEntity() : PlayerEntity(0) {
        asUser_ = this;
        aiController_ = std::make_shared<AIController>(this);
        SkillAutoUse = std::make_unique<SkillAutoUseAbility>(this);
        teamFollowAbility = std::make_unique<TeamFollowAbility>();
    }
    // Past here the entity is a user no more, as a run-time type check would say.
    ~UserEntity() override { asUser_ = nullptr; }

    int get_GetLayerMask() const override { return LayerUtils::UserLayer(); }
    int get_EntityLogicType() const override { return 1; }
    // The player's build, then the body and its children moved onto the
    // user's layer, where the trigger boxes look for the player.
    bool BuildEntityInternal() override;

    // Handed from an old user entity to its replacement.
    // Never empty: a controller taken away is made again on the next ask.
    const std::shared_ptr<AIController>& get_AIController() const override {
        if (!aiController_) aiController_ = std::make_shared<AIController>(const_cast<UserEntity*>(this));
        return aiController_;
    }
    void set_AIController(std::shared_ptr<AIController> controller) {
        aiController_ = std::move(controller);
        if (aiController_) aiController_->ChangeEntity(this);
    }

    // True while the buff state holds a transformation buff; no buff state
    // means no transformation.
    bool HasTransformBuff() const { return hasBuffState_ && transformBuff_; }
    void SetBuffState(bool hasBuffState, bool transformBuff) {
        hasBuffState_ = hasBuffState;
        transformBuff_ = transformBuff;
    }

    // Whether the player attacks other players first (the scene's attack mode).
    bool get_IsAttackPlayerFirst() const { return isAttackPlayerFirst_; }
    void set_IsAttackPlayerFirst(bool first) { isAttackPlayerFirst_ = first; }
    // The setting the last target search followed.
    bool get_IsAttackPlayerFirstOld() const { return isAttackPlayerFirstOld_; }
    void set_IsAttackPlayerFirstOld(bool first) { isAttackPlayerFirstOld_ = first; }
    // Position, facing and speed to the server; nothing while moved
    // passively, while controlled or during the common cooldown.
    void SendMoveRequest() override;
    bool get_IsAutoFight() const { return isAutoFight_; }
    void set_IsAutoFight(bool autoFight) { isAutoFight_ = autoFight; }
    // The camera's pivot: the body, or the mount's body while riding.
    void SetPivotTran(engine::Transform* pivot) { pivotTran_ = pivot; }
    engine::Transform* get_PivotTran() const { return pivotTran_.get(); }
    // Auto fight on and off, raising 7000 and 7001.
    static constexpr int EventAutoFightStarted = 7000;
    static constexpr int EventAutoFightStopped = 7001;
    static constexpr int EventDriveStatusChanged = 10301;
    void StartAutoFight();
    void StopAutoFight();
    // The drive state, raising 10301.
    void SetDriveStatus(int vehicleId) override;

    // Following the team's captain, through the follow ability.
    void StartFollow(const pb::PBPositionData* captainPosition) {
        if (!teamFollowAbility) return;
        teamFollowAbility->UpdateFollowPosition(captainPosition);
        teamFollowAbility->StartFollow();
    }
    void StopFollow() {
        if (teamFollowAbility) teamFollowAbility->StopFollow();
    }
    void UpdateFollowPosition(const pb::PBPositionData* captainPosition) {
        if (teamFollowAbility) teamFollowAbility->UpdateFollowPosition(captainPosition);
    }
    bool get_IsFollowMode() const { return teamFollowAbility && teamFollowAbility->get_followMode(); }

private:
    mutable std::shared_ptr<AIController> aiController_;
    engine::Ref<engine::Transform> pivotTran_;
    bool isAttackPlayerFirst_ = false;
    bool isAttackPlayerFirstOld_ = false;
    bool isAutoFight_ = false;
    bool hasBuffState_ = false;
    bool transformBuff_ = false;
};

}  // namespace zt
