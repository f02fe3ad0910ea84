#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "world/avatar/ActorInstance.h"

namespace zt {

class CharacterEntity;
class ConfAnimationSpeed;
class ConfMountSheet;

// The mount part of a character: builds the mount model from the mount's
// configuration, seats the rider on the mount's bone, plays the mount and
// dismount effects and eases the rider's height between the ground and the
// two sky layers. The server says who rides what (entity message 525); the
// entity hands the mount id to SetRiding1 and calls OnUpdateMountHeight
// every frame while riding.
class MountAbility {
public:
    // Height transitions: none, rising, high to low sky, coming down, settled in the sky.
    enum Status { StatusNone = 0, StatusRising = 1, StatusToLowSky = 2, StatusDescending = 3, StatusInSky = 4 };

    explicit MountAbility(CharacterEntity* owner) : owner(owner) {}

    void SetRiding1(int newId);
    void OnUpdateMountHeight(float deltaTime);
    void FlyUp() { MountStatus = StatusRising; }
    void HighLayerToMedium();
    // The mount model's speed multiplier for the moving speed.
    float GetPlayAnimationSpeedRate(const std::string& name);
    bool CanMount() const;
    void HideMount();
    void ShowMount();
    void Dispose();
    // A pooled mount model for the sheet, or none.
    static ActorInstance* CreateInstance(const ConfMountSheet* sheet);
    // Places the effects of an effect set on an actor; what was placed.
    static std::vector<engine::Transform*> PlayAttachFx(ActorInstance* actor, int fxSetId, CharacterEntity* owner);
    static void Attach(CharacterEntity* owner, ActorInstance* actor, engine::Transform* effect, int stickMode,
                       int bone, const engine::Vector3& offset);

    ActorInstance* get_MountInstance() const { return MountInstance.get(); }
    bool get_riding() const { return riding; }
    int get_rideType() const { return rideType; }
    int get_mountId() const { return mountId; }
    int get_ZoneEffectId() const { return ZoneEffectId; }
    int get_MountStatus() const { return MountStatus; }
    int get_mountLayerType() const { return mountLayerType; }
    int get_animationSpeedId() const { return animationSpeedId; }
    float get_targetHeight() const { return targetHeight; }
    float get_FlyHeightAcc() const { return FlyHeightAcc; }
    float get_FlyStartDownHeight() const { return FlyStartDownHeight; }
    void set_FlyStartDownHeight(float value) { FlyStartDownHeight = value; }
    const ConfAnimationSpeed* get_confAnimationSpeed() const { return confAnimationSpeed; }
    bool get_isFlying() const;

    CharacterEntity* owner;

private:
    bool BuildMount();
    void ReleaseMount();
    void SkyLayerToGround();
    void ComputeMountHeight();
    float MoveHeight(float deltaTime) const;
    void SetMountState(int value);
    void LoadedCallBack();
    void SetViewDistance(bool normal) const;

    engine::Ref<ActorInstance> MountInstance;
    int mountId = 0;
    int rideType = 0;
    int animationSpeedId = 0;
    int ZoneEffectId = 0;
    bool riding = false;
    int mountLayerType = 1;
    int MountStatus = StatusNone;
    float targetHeight = 0;
    const ConfAnimationSpeed* confAnimationSpeed = nullptr;
    float retargetDistance = 0.5f;
    float FlyHeightAcc = 29.4f;
    float FlyStartDownHeight = 0;
    float animationSpeed = 0;
    bool hasAnimationSpeed = false;
    int savedHighStatus = 0;
    // Set when an animation plays: after the fields a rider's frame reads.
    std::string lastAnimationName;
};

}  // namespace zt
