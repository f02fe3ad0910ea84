#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/team/TeamFollowAbility.h"
#include "platform/engine/Object.h"
#include "protocol/messages/scene_entity.pb.h"
#include "world/ai/AIController.h"
#include "world/entities/MoveReport.h"
#include "world/entities/PlayerEntity.h"
#include "world/movement/UserController.h"

namespace zt {

class ClientEvent;

// The player's own entity (type 0), always in slot 0 of the entity list: the
// one entity that takes input. The joystick moves it a frame's distance per
// step along the walkable grid, it reports its moves to the server (513)
// only when something worth telling changed, and it owns the player's
// automatic actions (AIController) and the automatic fight switch.
class UserEntity : public PlayerEntity {
public:
    static constexpr int EventAutoFightStarted = 7000;
    static constexpr int EventAutoFightStopped = 7001;
    static constexpr int EventDriveStatusChanged = 10301;
    static constexpr int EventUserBuilt = 10206;
    static constexpr int EventFightModeChanged = 7002;
    static constexpr int EventUserMoveAction = 1418;
    static constexpr int EventGuildIdChanged = 6917;
    static constexpr int EventLevelUp = 8001;
    static constexpr int EventLevelUpProperties = 44;
    static constexpr int EventTargetPanel = 10251;
    // Return codes shown when a drag is refused or the level rises.
    static constexpr int BeingCarriedCode = 51203;
    static constexpr int PassingPowerCode = 52356;
    static constexpr int LevelUpCode = 50004;
    // Move reports: summed |dx| + |dz|, a turn in radians, a speed change.
    static constexpr float ReportDistance = MoveReport::ReportDistance;
    static constexpr float ReportAngle = MoveReport::ReportAngle;
    // The camera pivot on the own body stands this high above its origin.
    static constexpr float PivotHeight = 1.27f;
    static constexpr const char* RevivePanelName = "UIRevivePanel";
    static constexpr const char* LevelUpPropertyPanelName = "LevelUpPropertyChangePanel";
    static constexpr const char* TargetPanelName = "UITargetHPPanel";

    UserEntity();
    // Past here the entity is a user no more, as a run-time type check would say.
    ~UserEntity() override;

    // --- overridden -------------------------------------------------------------------
    int get_GetLayerMask() const override { return LayerUtils::UserLayer(); }
    int get_EntityLogicType() const override { return 1; }
    void InitEntity() override;
    // The player's build, the body and its children on the user's layer,
    // the input component with the camera pivot, and the event handlers.
    bool BuildEntityInternal() override;
    bool BuildEntity_End() override;
    void DoEventNotify(int kind, int value) override;
    void OnUpdate(float time, float deltaTime) override;
    void DoInputProcess() override;
    void InitShadow() override;
    void ActionMoveTo() override;
    void SetRiding(int mountId) override;
    void SetDriveStatus(int vehicleId) override;
    // A refused step (dead, or the grid gives no way on) is false.
    bool MoveToPosition(const engine::Vector3& pos, const engine::Vector3& dir, float speed) override;
    void ForceMoveToPosition(const engine::Vector3& pos, float seconds = 0) override;
    void OnStand() override { moveReport.OnStand(); }
    void OnPositionChanging(const engine::Vector3& newPos) override;
    // Position, facing and speed to the server after 2.0 units of summed
    // |dx| + |dz|, a turn of 0.1 rad or a speed change; nothing while moved
    // passively, while controlled or during the common cooldown.
    void SendMoveRequest() override;
    bool IsCanManualMove(bool showTip) const override;
    void SetDeath(bool immediate, int killerId) override;
    void UpdateLevel(int level) override;
    void UpdateProperty(const pb::PBS2CMsgEntityPropertyUpdate& message) override;
    void TargetChangedNotify() override;
    void UpdateFightStatus(int status) override;
    void LoadedCallBack() override;
    void TransformationLoadedCallBack() override;
    void FreshGuildId() override;
    void Clear() override;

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

    // --- input -----------------------------------------------------------------------------
    // The input component's callbacks: they only note what came; the step
    // happens in DoInputProcess.
    void FaceToDirMove(const engine::Vector3& dir);
    void OnJoyStickMoveBegin() { joystickMoveBegin = true; }
    void OnJoyStickMoveEnd() { joystickMoveEnd = true; }
    void OnSpeedModifer(float delta);
    UserController* get_userController() const { return userController.get(); }
    // The camera pivot on the body (or the driven vehicle's height over it).
    void SetPivotTran(float height);
    void SetPivotTran(engine::Transform* transform, float height);
    void SetPivotTran(engine::Transform* transform) { SetPivotTran(transform, 0.0f); }
    // What the camera pivot hangs on: the body, the mount or the vehicle.
    engine::Transform* get_PivotTran() const {
        const UserController* controller = userController.get();
        return controller && controller->get_pivotTran() ? controller->get_pivotTran()->parent() : nullptr;
    }
    void ChangeHeight();

    // --- automatic fight and team follow --------------------------------------------------------
    bool get_IsAutoFight() const { return IsAutoFight; }
    void set_IsAutoFight(bool autoFight) { IsAutoFight = autoFight; }
    void StartAutoFight();
    void StopAutoFight();
    void SetAutoSkillList();
    void StopFollowOperate();
    // Whether the player attacks other players first (the scene's attack mode).
    bool get_IsAttackPlayerFirst() const { return IsAttackPlayerFirst; }
    void set_IsAttackPlayerFirst(bool first) { IsAttackPlayerFirst = first; }
    // The setting the last target search followed.
    bool get_IsAttackPlayerFirstOld() const { return IsAttackPlayerFirstOld; }
    void set_IsAttackPlayerFirstOld(bool first) { IsAttackPlayerFirstOld = first; }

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

    // --- small queries ------------------------------------------------------------------------
    // Server layer to path layer: 2 is 1, 4 is 2, anything else 0.
    static int ConvertServerLayer(int layer) { return layer == 2 ? 1 : layer == 4 ? 2 : 0; }
    float GetFlyDownRange() const;
    // The buff part's transformation buffs, or the state set here for
    // callers without buffs of their own.
    bool HasTransformBuff() const;
    void SetBuffState(bool hasBuffState, bool transformBuff) {
        hasBuffState_ = hasBuffState;
        transformBuff_ = transformBuff;
    }
    int get_targetCircleFxId() const { return targetCircleFxId; }
    float get_movedDistance() const { return moveReport.get_movedDistance(); }

    // Event 1418's list: a scene id and x, y, z. Outside text (a chat link
    // can carry it), so only a scene of the scene table and a point on that
    // map's grid are walked to; anything else is refused with a warning.
    void OnUserMoveAction(const ClientEvent& event);

private:
    void RegisterClientEvent();
    void UnRegisterClientEvent();
    void OnEntityRemove(const ClientEvent& event);
    void OnChangeScene(const ClientEvent& event);
    void OnExecuteTask(const ClientEvent& event);
    void OnEventStopTeamFollow(const ClientEvent& event);
    void OnEquipSuitAfxChanged(const ClientEvent& event);
    void OnMarryDataChanged(const ClientEvent& event);
    void BindZoneEffects();

    mutable std::shared_ptr<AIController> aiController_;
    engine::Ref<UserController> userController;
    engine::Vector3 joystickDir;
    bool joystickMoving = false;
    bool joystickMoveBegin = false;
    bool joystickMoveEnd = false;
    int guildId = 0;
    float frameDelta = 0;
    int targetCircleFxId = -1;
    bool IsAttackPlayerFirst = false;
    // The target search's own first value, which the skill bar and the search keep.
    bool IsAttackPlayerFirstOld = false;
    bool IsAutoFight = false;
    bool eventsRegistered = false;
    bool hasBuffState_ = false;
    bool transformBuff_ = false;
    MoveReport moveReport;
};

}  // namespace zt
