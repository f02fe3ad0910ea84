#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "protocol/records/entity.pb.h"
#include "world/entities/EntityDisplay.h"

namespace engine {
class Transform;
}

namespace zt {

class CharacterEntity;
class UserEntity;

// Root of every scene entity. Built in two steps by the entity manager:
// construction, InitEntity(), then CreateEntity(record) (see README).
class EntityBase {
public:
    EntityBase();
    virtual ~EntityBase();
    EntityBase(const EntityBase&) = delete;
    EntityBase& operator=(const EntityBase&) = delete;

    // The subclass's own set-up, run right after construction; constructors
    // cannot reach overrides.
    virtual void InitEntity() {}

    // --- virtual operations -------------------------------------------------
    virtual int GetSheetId() const { return -1; }
    virtual void SetLayer(int value) { layer = value; }
    virtual bool BuildEntity_End() { return true; }
    virtual bool BuildEntityInternal() = 0;
    virtual void DebugFunc() {}
    virtual int get_EntityType() const = 0;
    virtual int get_EntityLogicType() const = 0;
    virtual void DoEventNotify(int, int) {}
    virtual void OnUpdate(float time, float deltaTime) = 0;
    // A hint, changing nothing: asks the processor for what OnUpdate will
    // read. The manager's walk calls stages 0 to PrefetchStages - 1 on the
    // entities next in line, the farthest first, each stage following the
    // pointers that the one before brought in.
    static constexpr int PrefetchStages = 3;
    virtual void PrefetchUpdate(int /*stage*/) const {}
    virtual int get_CreatureAttackType() const { return 0; }
    virtual int get_GetLayerMask() const = 0;
    virtual void OnShowStateChange(bool /*useFake*/) {}
    virtual void Clear();
    virtual void Show(int showState);
    virtual void SetPosition(const engine::Vector3& value) { position = value; }
    virtual void OnPositionChanged() {}
    virtual void SetServerMovingData(const engine::Vector3& /*pos*/, float /*angle*/, float /*speed*/) {}
    virtual void InitEntity3DData(const engine::Vector3& /*pos*/, const engine::Vector3& /*dir*/) {}

    // --- building -------------------------------------------------------------
    bool CreateEntity(std::shared_ptr<pb::PBEntity> record);
    void LoadEntity3DData(const pb::PBEntity& record);

    // --- record-backed values -------------------------------------------------
    pb::PBEntity* get_pbEntity() const { return pbEntity.get(); }
    // The record itself, shared.
    std::shared_ptr<pb::PBEntity> SharePbEntity() const { return pbEntity; }
    int get_FightMode() const;
    void set_FightMode(int value);
    int get_CampID() const;
    void set_CampID(int value);
    int get_TitleId() const;
    void set_TitleId(int value);
    int get_TitleChildId() const;
    void set_TitleChildId(int value);
    int get_RaceID() const;
    void set_RaceID(int value);
    int get_ownerID() const;
    int get_GuildID() const;
    std::string get_GuildName() const;
    std::string get_GuildNickName() const;
    int get_GuildTitle() const;
    bool IsRedName() const;
    int get_reviveTime() const;
    int get_PathLayerType() const;

    // --- state and kind tests -------------------------------------------------
    int get_entityId() const { return entityId; }
    bool IsDead() const { return EntityState == 1; }
    void SetEntityState(int state) { EntityState = state; }
    bool IsUser() const { return get_EntityType() == 0; }
    bool IsPlayer() const { return get_EntityType() == 1; }
    bool IsNpc() const { return get_EntityType() == 2; }
    bool IsPet() const { return get_EntityType() == 3; }
    bool IsRobotPlayer() const { return get_EntityType() == 4; }
    bool IsRobotPet() const { return get_EntityType() == 5; }
    bool IsUserPet() const { return get_EntityType() == 9; }
    bool IsPlayerOrUser() const { return IsPlayer() || IsUser(); }
    bool IsMyEntity() const { return IsUser() || IsUserPet(); }
    bool IsRobot() const { return IsRobotPlayer() || IsRobotPet(); }
    bool IsBoss() const;
    bool IsSlaughterPlayer() const { return get_EntityLogicType() == 14; }
    bool IsTeammatePlayer() const { return get_EntityLogicType() == 13; }
    bool IsSelfBuilding() const;
    bool IsEnemyBuilding() const;
    bool IsBuilding() const { return IsSelfBuilding() || IsEnemyBuilding(); }

    // --- placement --------------------------------------------------------------
    const engine::Vector3& get_position() const { return position; }
    void SetPositiony(float y) { position.y = y; }
    void SetScale(const engine::Vector3& scale);
    const engine::Quaternion& get_Rotation() const { return Rotation; }
    void set_Rotation(const engine::Quaternion& value);
    engine::Vector3 get_Forward();
    void set_Forward(const engine::Vector3& value);
    void LookAt(const engine::Vector3& target);

    // --- attached effects and objects -------------------------------------------
    void AddAttachFx(int fxId);
    void RemoveAttachFx(int fxId);
    void RemoveAllAttachFx();
    void Attach(engine::Transform* object, int attachType, int bone, const engine::Vector3& offset);
    void GetPos2String(std::string& builder) const;

    EntityDisplay* get_Display() const { return Display; }
    // The entity as a character, or null. Kept from construction: the
    // searches over every entity in view ask it per candidate, where a
    // run-time type check would cost more than the test itself.
    CharacterEntity* AsCharacter() const { return asCharacter_; }
    // The entity as the player's own, or null; kept the same way, as the
    // manager asks for the user on every arrival.
    UserEntity* AsUser() const { return asUser_; }

    int entityId = 0;
    int layer = 1;
    int LocateArea = 0;
    int EntityState = 0;
    int ShowState = 3;
    bool useFake = false;

private:
    friend class EntityManager;
    // The type the entity manager counts it under while it is listed, -1
    // while it is not (in what would be padding).
    std::int8_t countedType_ = -1;

protected:
    std::shared_ptr<pb::PBEntity> pbEntity;
    // Held in place: every entity has one for its whole life.
    EntityDisplay display_;
    EntityDisplay* const Display = &display_;
    engine::Vector3 position;
    engine::Quaternion Rotation{0, 0, 0, 0};
    bool forwardDirty = false;
    engine::Vector3 Forward{0, 0, 1};

private:
    friend class CharacterEntity;
    friend class UserEntity;
    CharacterEntity* asCharacter_ = nullptr;
    UserEntity* asUser_ = nullptr;

public:
    // After what every frame reads, so that the frame's fields share few cache lines.
    std::string entityName;
    std::string entityShowTitle;
    int entityXingzuo = 0;
    int TitleEffectID = 0;
    std::map<int, std::vector<int>> attachFxTable;
};

// A holder of entity constants; no state of its own.
struct EntityConst {};

// An entity event hook: (kind, value).
using EntityEventNotify = std::function<void(int, int)>;

}  // namespace zt
