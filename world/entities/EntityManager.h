#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Vector3.h"
#include "protocol/enums/entity.pb.h"
#include "protocol/records/entity.pb.h"
#include "world/entities/EntityBase.h"
#include "world/entities/EntityIdIndex.h"
#include "world/entities/UserEntity.h"
#include "world/entities/Utils.h"

namespace zt {

class ClientEvent;
namespace ConfRuntime {
class PBRaceRelationList;
}
class ActorInstance;
class CharacterEntity;
class PlayerEntity;
class UserPetEntity;

// A handle on an entity that reads empty once the manager has let it go.
using EntityRef = std::weak_ptr<EntityBase>;

// Every entity in view, in one list: slot 0 is the user's own entity (or
// empty), the others follow in arrival order. The manager owns them; others
// hold ids or EntityRef handles.
class EntityManager : public Singleton<EntityManager> {
public:
    static constexpr int EventEntityAdded = 1401;
    static constexpr int EventEntityRemoved = 1402;
    static constexpr int EventAllRemoved = 1403;
    static constexpr int EventPlayerAdded = 1405;
    static constexpr int EventAllShown = 22;

    EntityManager();
    ~EntityManager() override;

    void OnInit() override;

    // --- creation and removal ---------------------------------------------------
    // The first argument is not read: the id is the record's. Virtual, as is
    // RemoveAllEntityNoUser, so a recorder can stand in for the manager.
    virtual EntityBase* AddEntity(int entityId, int entityType, const pb::PBEntity& record);
    // Constructed and initialised by entity type (and creature type), not built.
    static std::shared_ptr<EntityBase> CreateEntity(const pb::PBEntity& record);
    // The placement, title and build steps of AddEntity for an entity already
    // constructed and initialised; its type is the record's.
    EntityBase* PlaceEntity(std::shared_ptr<EntityBase> entity, std::shared_ptr<pb::PBEntity> record);
    void RemoveEntity(int entityId);
    void RemoveAllEntity();
    virtual void RemoveAllEntityNoUser();

    // --- per frame and show control -------------------------------------------------
    void UpdateAllEntity(float time, float deltaTime);
    void ShowAllEntity(int showState);
    void ChangeShowState(bool fake, int count, int entityType);
    void ChangePlayerShowCount();
    void ChangePetShowCount();
    int get_maxPlayerCount() const { return maxPlayerCount; }
    void set_maxPlayerCount(int count);
    int get_maxPetCount() const { return maxPetCount; }
    void set_maxPetCount(int count);
    int get_playerCount() const { return CountOfType(1, false); }
    int get_realPlayerCount() const { return CountOfType(1, true); }
    int get_playerPetCount() const { return CountOfType(3, false); }
    int get_realPlayerPetCount() const { return CountOfType(3, true); }
    bool get_isShowPlayer() const { return maxPlayerCount >= get_playerCount(); }
    bool get_isShowPet() const { return maxPetCount >= get_playerPetCount(); }
    int get_ShowRuntimeShadow() const { return ShowRuntimeShadow; }
    // Below 1 switches the camera's real-time shadow off; 1 is high quality, more is low.
    void set_ShowRuntimeShadow(int value);
    bool get_disable_fashion() const { return disable_fashion; }
    void set_disable_fashion(bool value) { disable_fashion = value; }

    // --- look-ups -------------------------------------------------------------------
    EntityBase* GetEntity(int entityId) const;
    template <class T>
    T* GetEntity(int entityId) const {
        if constexpr (std::is_same_v<std::remove_const_t<T>, CharacterEntity>) {
            const EntityBase* entity = GetEntity(entityId);
            return entity ? entity->AsCharacter() : nullptr;
        } else {
            return dynamic_cast<T*>(GetEntity(entityId));
        }
    }
    EntityRef GetEntityRef(int entityId) const;
    EntityBase* GetEntityByIndex(int index) const;
    template <class T>
    T* GetEntityByIndex(int index) const {
        return dynamic_cast<T*>(GetEntityByIndex(index));
    }
    const std::vector<std::shared_ptr<EntityBase>>& get_allEntity() const { return allEntity; }
    std::vector<int> get_entityIdList() const;
    UserEntity* get_userEntity() const;
    // A copy of the player's look (the own player's, or that of the player
    // entity with the id) for the interface; null otherwise.
    ActorInstance* CloneUserInstance() const;
    ActorInstance* CloneEntityInstanceByEntityId(int entityId) const;
    int get_userEntityId() const;
    int GetUserEntityId() const;
    bool IsUserEntity(int id) const;
    bool IsUserOrUserPet(int id) const;
    UserPetEntity* get_userPetEntity() const;
    int get_userLv() const;
    engine::Vector3 GetUserPosition() const;
    EntityBase* GetEntityBySheetId(int sheetId) const;
    int GetEntityId(int sheetId) const;
    std::vector<EntityBase*> GetNpcEntitys() const;
    std::vector<EntityBase*> GetNpcEntitysForTest() const;
    std::vector<EntityBase*> GetPLayerEntitys() const;
    PlayerEntity* GetPlayerEntityByRoleId(int roleId) const;
    int GetRoleIdByEntityId(int entityId) const;
    const std::vector<PlayerEntity*>& GetNearbyPlayerEntities();
    static int GetParticleTypeByEntity(const EntityBase* entity, bool alternate);

    // --- geometry ---------------------------------------------------------------------
    // Every area answer is nearest first by 3-D distance; among equal
    // distances the later arrival comes first.
    std::optional<std::vector<int>> GetEntityInRange(int entityId, float radius);
    std::vector<int> GetEntityInRange(const engine::Vector3& center, float radius);
    // The characters within `radius` of the point that `keep(CharacterEntity&)`
    // accepts, in the order of GetEntityInRange. The list is the manager's own
    // and holds until the next such search, which `keep` must not start. A
    // search over every entity in view makes no look-up, type check or
    // allocation per candidate, and sorts only the accepted ones.
    template <class Keep>
    const std::vector<CharacterEntity*>& GetCharactersInRange(const engine::Vector3& center, float radius,
                                                              Keep&& keep);
    std::optional<std::vector<int>> GetEntityInSector(int entityId, float radius, float angle, float minDistance);
    std::optional<std::vector<int>> GetEntityDirLine_Rect(int entityId, float length, const engine::Vector3& direction,
                                                          float width, float extra1, float extra2);
    std::optional<std::vector<int>> GetEntityFrontLine_Rect(int entityId, float length, float width, float extra1,
                                                            float extra2);
    std::optional<std::vector<EntityBase*>> GetEntityNearby(int entityId, float maxDistance, float minDistance) const;
    std::optional<std::vector<EntityBase*>> GetEntitiesNearby(const EntityBase* entity, float maxDistance,
                                                              float minDistance) const;
    float GetDistance(int entityId1, int entityId2) const;
    static float GetDistance(const EntityBase* a, const EntityBase* b);

    // --- relations and status -----------------------------------------------------------
    static constexpr const char* RaceRelationConfigName = "PBRaceRelationList";
    // The relation of the entity to the local player.
    pb::ERelationType GetRelationType(int entityId);
    pb::ERelationType GetRelationType(EntityBase* other);
    // The race table's first entry for the two races; none without one.
    pb::ERelationType GetOtherRelation(const EntityBase* self, const EntityBase* other);
    void SetRaceID(int entityId, int raceId);
    bool IsPvEStatus(int entityId) const;
    bool IsPvPStatus(int entityId) const;
    bool IsFightStatus(int entityId) const;

    void RefreshEntityPosition(const ClientEvent& event);
    void RefreshDynamicBlock(const ClientEvent& event);
    void OnEquipSuitAfxIdChanged(const ClientEvent& event);

    bool showDebugName = false;
    bool disableHeadInfo = false;

private:
    int CountOfType(int type, bool realOnly) const;
    // Keep typeCounts_ as an entity enters or leaves the list; counting in
    // again moves an entity to the type it answers now.
    void CountIn(EntityBase& entity);
    void CountOut(EntityBase& entity);
    void ModifyPBEntityName(pb::PBEntity& record) const;
    // Removes slot `index` (slot 0 is emptied) keeping the walk and the id index right.
    void DropSlot(size_t index);
    void Retire(std::shared_ptr<EntityBase> entity);
    void Unindex(const EntityBase* entity);
    std::shared_ptr<pb::PBEntity> TakeRecord(const pb::PBEntity& source);
    // Clears the entity, keeping its record for reuse when nobody else holds it.
    void ClearEntity(EntityBase& entity);
    void FillPositions();
    struct RangeHit {
        float distance;
        std::uint32_t arrival;  // the slot in allEntity
        EntityBase* entity;
    };
    // Fills rangeHits_ with the entities within `radius` that `keep` accepts, nearest first.
    template <class Keep>
    void CollectInRange(const engine::Vector3& center, float radius, Keep&& keep);
    void SortRangeHits();
    std::vector<int> RangeHitIds() const;

    std::vector<std::shared_ptr<EntityBase>> allEntity;
    // The listed entities by type: each player's build asks whether players
    // are shown, which counted the whole list every time.
    static constexpr int CountedTypes = 16;
    std::array<int, CountedTypes> typeCounts_{};
    // Beside allEntity for the look-ups by id; every order stays the list's.
    EntityIdIndex idIndex_;
    // Records of entities that left, copied into again for the next ones so
    // that their sub-messages and strings are not made anew.
    static constexpr std::size_t MaxSpareRecords = 4096;
    std::vector<std::shared_ptr<pb::PBEntity>> spareRecords_;
    Utils::PositionTable positionScratch;
    // Kept between range searches so that they allocate nothing once warm.
    std::vector<RangeHit> rangeHits_;
    std::vector<CharacterEntity*> rangeCharacters_;
    std::vector<PlayerEntity*> nearbyPlayers;
    // Entities removed while the walk runs live until it ends.
    std::vector<std::shared_ptr<EntityBase>> retired_;
    bool walking_ = false;
    size_t walkIndex_ = 0;
    int maxPlayerCount = 30;
    int maxPetCount = 10;
    bool disable_fashion = false;
    int ShowRuntimeShadow = 0;
    const ConfRuntime::PBRaceRelationList* raceRelationList = nullptr;
};

template <class Keep>
void EntityManager::CollectInRange(const engine::Vector3& center, float radius, Keep&& keep) {
    rangeHits_.clear();
    for (std::size_t i = 0; i < allEntity.size(); ++i) {
        EntityBase* entity = allEntity[i].get();
        if (!entity) continue;
        const float distance = engine::Vector3::Distance(entity->get_position(), center);
        if (distance <= radius && keep(*entity)) rangeHits_.push_back({distance, static_cast<std::uint32_t>(i), entity});
    }
    SortRangeHits();
}

template <class Keep>
const std::vector<CharacterEntity*>& EntityManager::GetCharactersInRange(const engine::Vector3& center, float radius,
                                                                         Keep&& keep) {
    CollectInRange(center, radius, [&keep](EntityBase& entity) {
        CharacterEntity* character = entity.AsCharacter();
        return character && keep(*character);
    });
    rangeCharacters_.clear();
    for (const RangeHit& hit : rangeHits_) rangeCharacters_.push_back(hit.entity->AsCharacter());
    return rangeCharacters_;
}

// Ids for entities the client makes itself: they count down from the
// complement of a clock seed, below the simulated NPCs' range, so they never
// meet the server's positive ids nor a simulated NPC's.
class EntityIdCreator {
public:
    using SeedSource = uint32_t (*)();
    static int ApplyNewId();
    // The clock seed, for tests; none restores the local clock.
    static void SetSeedSource(SeedSource source);
    static void Reset();

private:
    static uint32_t counter_;
    static SeedSource seedSource_;
};

}  // namespace zt
