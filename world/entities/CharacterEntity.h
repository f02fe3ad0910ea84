#pragma once

#include <memory>

#include "platform/engine/Ray.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityBase.h"
#include "world/movement/MoveAbility.h"

namespace zt {

class ConfDynamicBlockInfo;

// An entity with attributes, a movement part and a fight status (players,
// monsters, NPCs, pets). Only the skeleton the entity manager, the message
// handler and the movement part call on.
class CharacterEntity : public EntityBase {
public:
    CharacterEntity();
    ~CharacterEntity() override;

    AttributeAbility* get_Attributes() { return &attributes_; }
    const AttributeAbility* get_Attributes() const { return &attributes_; }
    MoveAbility* get_MoveAbility() { return moveAbility_.get(); }
    const MoveAbility* get_MoveAbility() const { return moveAbility_.get(); }

    bool BuildEntityInternal() override { return true; }
    int get_EntityLogicType() const override { return 0; }
    int get_GetLayerMask() const override;
    void Clear() override;

    void SetServerMovingData(const engine::Vector3& pos, float angle, float speed) override;
    void InitEntity3DData(const engine::Vector3& pos, const engine::Vector3& dir) override;
    void SetPosition(const engine::Vector3& value) override;
    virtual void OnPositionChanging(const engine::Vector3& /*value*/) {}
    void OnUpdate(float time, float deltaTime) override;
    void OnShowStateChange(bool fake) override { useFake = fake; }

    virtual void SetRiding(int mountId) { mountId_ = mountId; }
    int get_mountId() const { return mountId_; }
    virtual void UpdateFightStatus(int modes) { fightStatus_ = modes; }
    int get_FightStatus() const { return fightStatus_; }
    virtual void SetRevive() { SetEntityState(0); }
    virtual void SetDeath() { SetEntityState(1); }
    virtual void UpdateProperty(const pb::PBS2CMsgEntityPropertyUpdate& record);
    int propertyUpdateCount() const { return propertyUpdates_; }
    // Re-grounds the character, as after the scene's objects appear.
    virtual void RefreshPosition();
    virtual const ConfDynamicBlockInfo* GetDynamicBlockInfo() const { return nullptr; }
    void SetAngryID(int id) { angryId_ = id; }
    int get_AngryID() const { return angryId_; }

    // --- what the movement part asks of its owner ---------------------------------
    virtual void OnStand() {}
    virtual bool IsCanManualMove(bool /*showTip*/) const { return true; }
    virtual void SendMoveRequest() {}
    // Thousandths of a unit per second.
    virtual float GetSpeedLimit() const { return speedLimit_; }
    void SetSpeedLimit(float limit) { speedLimit_ = limit; }
    virtual bool get_IsControlled() const { return controlled_; }
    void SetControlled(bool controlled) { controlled_ = controlled; }
    virtual bool IsRidingNpc() const { return false; }
    virtual bool IsMountRiding() const { return false; }
    virtual float GetPositionHeight(const engine::Vector3& pos);
    // Puts the model at the logical position; no model is assembled yet.
    virtual void ActionMoveTo() {}
    void MoveToPosition(const engine::Vector3& pos, const engine::Vector3& dir, float speed) {
        moveAbility_->ClientMarkEntity3DData(pos, dir, speed);
    }
    void ForceMoveToPosition(const engine::Vector3& pos, float seconds) { moveAbility_->ServerForceMove(pos, seconds); }

private:
    AttributeAbility attributes_;
    std::unique_ptr<MoveAbility> moveAbility_;
    engine::Ray heightRay_;
    float speedLimit_ = 0;
    int mountId_ = 0;
    int fightStatus_ = 0;
    int angryId_ = 0;
    int propertyUpdates_ = 0;
    bool controlled_ = false;
};

}  // namespace zt
