#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "combat/fight/BuffExt.h"
#include "combat/skills/SkillAbility.h"
#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillExt.h"
#include "combat/effects/EntityZoneEffectMgr.h"
#include "core/DebugExt.h"
#include "features/pets/MountAbility.h"
#include "platform/engine/Ray.h"
#include "protocol/enums/entity.pb.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityBase.h"
#include "world/movement/MoveAbility.h"
#include "world/states/SimpleStatesManager.h"

namespace zt {

class AIController;
class ActorInstance;
class BattleRelationExt;
class ConfAnimationSpeed;
class ConfCharacterSheet;
class ConfDynamicBlockInfo;
class ConfFlyAnimationFxSet;
class ConfSkillLogic;
class NPCEntity;
class PetEntity;
class PlayerEntity;
class ShadowExt;
class SimpleActorElementData;
class TeamFollowAbility;
class TransformtionExt;
class UserPetEntity;

// Everything in the world with a body and behaviour: players, NPCs,
// monsters, pets, gifts, pickups and portals. Owns its parts (attributes,
// movement, mount, skills, cooldowns, buffs, debug drawing, a state machine),
// runs their per-frame update in a fixed order, turns the server's death,
// level and property changes into local state, places its body, and couples
// itself to other characters (hold, drive, power passing).
// Built in two phases (see README): construction creates the parts,
// InitEntity the state machine, CreateEntity(record) the rest.
class CharacterEntity : public EntityBase {
public:
    static constexpr int EventShowHeadInfo = 13;
    static constexpr int EventRemoveHeadInfo = 14;
    static constexpr int EventUserHugChanged = 8501;
    // Seconds a normal monster in a city keeps the bar a hit gave it.
    static constexpr float MonsterHeadInfoSeconds = 6.0f;
    // The bone of the holder at which a held character hangs.
    static constexpr const char* HugBoneName = "hug_point";

    CharacterEntity();
    ~CharacterEntity() override;

    // --- kinds ------------------------------------------------------------------------
    // The character as the kinds a state machine's states keep of their
    // owner, or null. Each kind marks itself while it is constructed and
    // unmarks itself while it is destroyed, as a run-time type check would
    // answer; the states ask in their constructors, where such a check cost
    // more than the rest of making them.
    PlayerEntity* AsPlayer() const;
    NPCEntity* AsNpc() const;
    PetEntity* AsPet() const;
    UserPetEntity* AsUserPet() const;

    // --- parts ------------------------------------------------------------------------
    AttributeAbility* get_Attributes() { return &cold_->Attributes; }
    const AttributeAbility* get_Attributes() const { return &cold_->Attributes; }
    MoveAbility* get_Movement() { return &Movement; }
    MoveAbility* get_MoveAbility() { return &Movement; }
    const MoveAbility* get_MoveAbility() const { return &Movement; }
    MountAbility* get_Mount() { return &Mount; }
    const MountAbility* get_Mount() const { return &Mount; }
    SkillAbility* get_Skill() { return &cold_->Skill; }
    SkillExt* get_SkillExt() { return &cold_->skillExt; }
    const SkillExt* get_SkillExt() const { return &cold_->skillExt; }
    SkillCdExt* get_SkillCd() { return &cold_->SkillCd; }
    BuffExt* get_BufferState() { return &BufferState; }
    DebugExt* get_DebugExt() { return &cold_->debugExt; }
    SkillAutoUseAbility* get_SkillAutoUse() const { return SkillAutoUse.get(); }
    TeamFollowAbility* get_teamFollowAbility() const { return teamFollowAbility.get(); }
    AbstractStatesManager* get_StatesManager() const { return StatesManager; }
    BaseStateCommand* get_StatesCommand() const { return StatesCommand; }
    BattleRelationExt* get_battleRelationExt();
    EntityZoneEffectMgr* get_zoneEffectMgr() const { return zoneEffectMgr; }
    TransformtionExt* get_transformationExt() const { return transformationExt.get(); }
    ShadowExt* get_shadowExt() const { return shadowExt.get(); }

    // --- sheet rows and what they say -------------------------------------------------
    const ConfCharacterSheet* get_confCharacterSheet();
    const ConfAnimationSpeed* get_confAnimationSpeed();
    virtual int GetConfCharacterSheetID() const;
    virtual int GetAnimationSpeedID();
    virtual int GetAvatarId() const;
    virtual float GetInterviewDis() const;
    float get_ControlRadius() const;
    virtual float GetSpeedLimit() const;
    void SetSpeedLimit(float limit) { speedLimit_ = limit; }
    int get_DeathAttachFxId() const;
    int get_HpUiNum() const;
    bool IsMiniMapShowIcon() const;
    const ConfDynamicBlockInfo* GetDynamicBlockInfo();
    void Option_Dispose() { confCharacterSheet = nullptr; }

    // --- body -------------------------------------------------------------------------
    ActorInstance* get_curInstance() const;
    engine::Transform* get_tran() const;
    // Asks the actor manager for a body from one prefab and binds it.
    void CreateAvatarInstance(const SimpleActorElementData& data);
    // The body is ready.
    virtual void LoadedCallBack();

    // --- overridden from EntityBase ---------------------------------------------------
    void SetLayer(int value) override;
    bool BuildEntity_End() override;
    bool BuildEntityInternal() override;
    void DebugFunc() override {}
    void OnUpdate(float time, float deltaTime) override;
    void PrefetchUpdate(int stage) const override;
    void Clear() override;
    void Show(int state) override;
    void SetPosition(const engine::Vector3& value) override;
    void OnPositionChanged() override;
    void SetServerMovingData(const engine::Vector3& pos, float angle, float speed) override;
    void InitEntity3DData(const engine::Vector3& pos, const engine::Vector3& dir) override;
    int get_EntityLogicType() const override { return 0; }
    int get_GetLayerMask() const override;
    void OnShowStateChange(bool fake) override { useFake = fake; }

    // --- new virtual operations -------------------------------------------------------
    void InitEntity() override;
    virtual void UpdateFightStatus(int modes);
    int get_FightStatus() const;
    virtual void DoInputProcess() {}
    virtual void LookAtTarget(int entityId);
    virtual bool IsCanShadow() const { return true; }
    virtual void InitShadow();
    virtual void DisposeShadow();
    virtual void DoEnterStateNotify(int state);
    virtual void DoStateDoneNotify(int /*state*/) {}
    virtual void PlayDieEffect() {}
    virtual void PlayHitBlinkEffect(float /*r*/, float /*g*/, float /*b*/, float /*a*/, float /*seconds*/) {}
    virtual void ActionMoveTo();
    virtual void UpdateAngle(float deltaTime);
    virtual void SetDriveStatus(int vehicleId) { driveStatus = vehicleId; }
    virtual void SetRiding(int mountId);
    // A client-driven step; false when refused.
    virtual bool MoveToPosition(const engine::Vector3& target, const engine::Vector3& direction, float speed);
    virtual void ForceMoveToPosition(const engine::Vector3& pos, float seconds = 0);
    virtual void OnStand() {}
    virtual void OnPositionChanging(const engine::Vector3& /*value*/) {}
    virtual void SendMoveRequest() {}
    // The AI controller of the user entity or its pet; none for the others.
    virtual const std::shared_ptr<AIController>& get_AIController() const;
    virtual bool IsCanManualMove(bool /*showTip*/) const { return true; }
    virtual void UpdateLevel(int level);
    virtual void UpdateProperty(const pb::PBS2CMsgEntityPropertyUpdate& record);
    virtual void SetDeath(bool immediate, int killerId);
    virtual void OnDeath(bool immediate);
    virtual void SetRevive();
    virtual void TargetChangedNotify() {}
    virtual pb::ERelationType GetRelation() = 0;

    // --- small operations ---------------------------------------------------------------
    void SetAngryID(int id) { angryID = id; }
    int get_AngryID() const { return angryID; }
    void ChangeZoneType(int type);
    void ResetZoneEffectInfo();
    void RegisterMountAniEvent();
    void PlayStaticEffect();
    void RemoveStaticEffect();
    virtual float GetPositionHeight(const engine::Vector3& pos);
    bool IsNormalMonster();
    void UpdateShadow();
    // Re-grounds the character at its actual position.
    virtual void RefreshPosition();
    void SetHighStatus();
    virtual bool IsRidingNpc() const { return isRideNpc; }
    virtual bool IsMountRiding() const;

    // --- death --------------------------------------------------------------------------
    void SetDeadInfo(int killer, int damage, int expressId);
    void SetDeathTime(float time) { deathTime = std::max(deathTime, time); }
    float get_deathTime() const { return deathTime; }
    void ClearDeathData();
    void UpdateDeath(float time);
    void StartDeadFlyAway();
    bool get_isDeathSet() const { return isDeathSet; }
    int get_killerId() const { return killerId; }
    int get_deadFlyExpressId() const { return deadFlyExpressId; }
    float get_deadDamageRatio() const { return deadDamageRatio; }
    int get_deadDamage() const { return deadDamage; }

    // --- head bar -----------------------------------------------------------------------
    void InitHeadInfo();
    void AddHeadInfo();
    void RemoveHeadInfo();
    void ShowMonsterHeadInfo();
    void UpdateHeadInfo();
    bool get_headInfoShown() const { return headInfoShown; }
    float get_headInfoTimer() const { return headInfoTimer; }

    // --- buffs --------------------------------------------------------------------------
    void InitBuffList();

    // --- hold, drive and presentation -----------------------------------------------------
    int get_HugState() const { return HugState; }
    CharacterEntity* get_HugTargetEntity() const;
    void set_HugTargetEntity(CharacterEntity* partner);
    bool IsBeHug() const { return HugState == pb::HOLD_STATE_BE_HOLD; }
    bool IsHuging() const { return HugState == pb::HOLD_STATE_HOLD_OTHER || HugState == pb::HOLD_STATE_BE_HOLD; }
    bool IsChuanGong() const;
    bool get_IsDriving() const { return driveStatus != 0; }
    int get_driveStatus() const { return driveStatus; }
    bool IsUnderControlDrive() const;
    // Held, riding an NPC, passing power or driven by a vehicle: it neither
    // turns nor moves its body by itself.
    virtual bool get_IsControlled() const;
    bool get_isRideNpc() const { return isRideNpc; }
    void set_isRideNpc(bool value) { isRideNpc = value; }
    int get_rideNpcAnimId() const { return rideNpcAnimId; }
    void set_rideNpcAnimId(int value) { rideNpcAnimId = value; }
    void set_IsDelayHighStatus(bool value) { IsDelayHighStatus = value; }
    bool get_IsDelayHighStatus() const { return IsDelayHighStatus; }
    void ClearDriveStatus();
    void CheckEntityHugState(int holdState, int targetId);
    void ChangeHugState(CharacterEntity* other, int state);
    void ChangeDriveStatus(CharacterEntity* other, int state);
    void DoChuanGong();
    virtual void LookAtPoint(const engine::Vector3& point);
    bool IsGrounded() const;
    bool PlayAnimation(const std::string& name, const std::string& mountName, bool crossFade, int fadeMilliseconds);
    float GetPlayAnimationSpeedRate(const std::string& name);
    bool IsAnimationPlaying(const std::string& name, int loops) const;
    bool IsFrameEnd(const std::string& name) const;
    bool Transformation(int id, float time);
    virtual void ReleaseTransformation();
    void SetCastSkillInfo(int skillLogicId);
    void ClearCastSkillInfo();
    const ConfFlyAnimationFxSet* GetFlyAnimationFxSet(const ConfSkillLogic& row) const;
    bool IsPreShowSkill(int skillLogicId) const;
    int get_curCastSkillLogicID() const { return curCastSkillLogicID; }
    void set_curCastSkillLogicID(int v) { curCastSkillLogicID = v; }
    float get_curSkillCastTime() const { return curSkillCastTime; }
    void set_curSkillCastTime(float v) { curSkillCastTime = v; }
    float get_curCastStartTime() const { return curCastStartTime; }
    void set_curCastStartTime(float v) { curCastStartTime = v; }
    const ConfFlyAnimationFxSet* get_curFlyAnimSet() const { return curFlyAnimSet; }
    void set_curFlyAnimSet(const ConfFlyAnimationFxSet* v) { curFlyAnimSet = v; }

protected:
    enum Kind : std::uint8_t { KindPlayer = 1, KindNpc = 2, KindPet = 4, KindUserPet = 8 };
    void MarkKind(Kind kind, bool on) {
        kinds_ = static_cast<std::uint8_t>(on ? kinds_ | kind : kinds_ & ~kind);
    }
    // The kinds' body: a one-prefab avatar, the hold state of the record and
    // the death of an entity that arrives dead.
    void BuildBody(const SimpleActorElementData& avatar);
    // The kinds replace the state machine with their own.
    void SetStatesManager(std::unique_ptr<AbstractStatesManager> manager, BaseStateCommand* command);
    // Players and pets hide their body behind the fake one and drop the
    // shadow with it; showing again brings both back.
    void ChangeBodyShowState(bool hide);

    std::unique_ptr<SkillAutoUseAbility> SkillAutoUse;
    std::unique_ptr<TeamFollowAbility> teamFollowAbility;

private:
    bool PostsGrass() const;
    void PostGrass(const engine::Vector3& p);

    // What the per-frame walk reads is held in the character itself and
    // comes first, so that it shares few cache lines and one page; the rest
    // follows, the large parts in ColdParts.
    // StatesManager is whichever state machine is in use: the default one in
    // the cold parts, or a kind's own one owned beside them.
    AbstractStatesManager* StatesManager = nullptr;
    BaseStateCommand* StatesCommand = nullptr;
    EntityZoneEffectMgr* zoneEffectMgr = nullptr;
    std::unique_ptr<TransformtionExt> transformationExt;
    std::unique_ptr<ShadowExt> shadowExt;
    MoveAbility Movement;
    MountAbility Mount;

    engine::Ray groundRay;
    int angryID = 0;
    int killerId = 0;
    float deathTime = 0;
    bool isDeathSet = false;
    int deadFlyExpressId = 0;
    float deadDamageRatio = 0;
    int deadDamage = 0;
    bool headInfoShown = false;
    float headInfoTimer = 0;
    int HugState = 0;
    int hugTargetId = 0;
    int driveStatus = 0;
    bool isRideNpc = false;
    int rideNpcAnimId = 0;
    bool IsDelayHighStatus = false;
    // Kind bits, in what would be padding.
    std::uint8_t kinds_ = 0;
    float grassTimer = 0;
    const ConfCharacterSheet* confCharacterSheet = nullptr;
    const ConfAnimationSpeed* confAnimationSpeed = nullptr;
    float animSpeedValue = 0;
    bool animSpeedFound = false;
    float animSpeedRate = 1;
    int curCastSkillLogicID = 0;
    float curSkillCastTime = 0;
    float curCastStartTime = 0;
    const ConfFlyAnimationFxSet* curFlyAnimSet = nullptr;
    float speedLimit_ = 0;
    // Its list heads are read each frame, the rest seldom.
    BuffExt BufferState;
    std::unique_ptr<AbstractStatesManager> ownStates_;
    std::unique_ptr<BattleRelationExt> battleRelationExt;
    std::string animSpeedName;

    // The large parts the frame does not read live in a block of their own:
    // held here, they would spread what it reads (and the kinds' fields after
    // them) over two pages of every character.
    struct ColdParts {
        explicit ColdParts(CharacterEntity* owner)
            : SkillCd(owner), debugExt(owner), skillExt(owner), Attributes(owner), Skill(owner) {}
        SkillCdExt SkillCd;
        DebugExt debugExt;
        SkillExt skillExt;
        AttributeAbility Attributes;
        SkillAbility Skill;
        std::optional<SimpleStatesManager> defaultStates;
        std::optional<EntityZoneEffectMgr> zoneEffect;
    };
    const std::unique_ptr<ColdParts> cold_;
};

}  // namespace zt
