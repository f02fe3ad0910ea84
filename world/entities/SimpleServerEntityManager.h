#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "world/entities/SimpleServerEntity.h"

namespace zt {

namespace pb {
class PBMsgS2CEntityInVision;
class PBMsgS2CEntityOutVision;
class PBMsgS2CEntityPositionUpdate;
}  // namespace pb

// The server the client simulates for the NPCs that exist on the client only.
// It decides when each comes into and leaves the player's view, walks the
// followers after the player and sends what a server would: in-vision (516),
// out-of-vision (517) and position (518) records through client events 3001,
// 3002 and 3003, which the entity message handler turns into NPC entities.
// Its ids are negative, a range the server never hands out, so a simulated
// NPC can never take the place of a server entity.
class SimpleServerEntityManager : public Singleton<SimpleServerEntityManager> {
public:
    static constexpr int EventInVision = 3001;
    static constexpr int EventOutVision = 3002;
    static constexpr int EventPositionUpdate = 3003;
    static constexpr float EnterViewDistance = 12.0f;
    static constexpr float LeaveViewDistance = 25.0f;
    // Ids run from -1 down to -MaxEntityId; past that nothing more is created.
    static constexpr std::int32_t MaxEntityId = 0xFFFFFF;

    SimpleServerEntityManager();
    ~SimpleServerEntityManager() override;

    void OnInit() override;
    void OnUpdate(float dt) override;
    void OnReConnect() override { DestoryAllEntity(); }
    void Clear() override { DestoryAllEntity(); }

    // One entity per template; null when the template has one or the id range is spent.
    SimpleServerEntity* CreateEntity(int templateId, int mapId, float x, float y, float z, float angle);
    SimpleServerEntity* CreateEntity(int templateId, int mapId, const engine::Vector3& position, float angle) {
        return CreateEntity(templateId, mapId, position.x, position.y, position.z, angle);
    }
    void InitEntity(int templateId, bool isFollow, int mapId, float x, float y, float z, float angle);
    void InitEntity(int templateId, bool isFollow, int mapId, const engine::Vector3& position, float angle) {
        InitEntity(templateId, isFollow, mapId, position.x, position.y, position.z, angle);
    }
    void UpdateEntity(int templateId, bool isFollow);
    void ResetEntity(int templateId, int mapId, float x, float y, float z, float angle);
    void ResetEntity(int templateId, int mapId, const engine::Vector3& position, float angle) {
        ResetEntity(templateId, mapId, position.x, position.y, position.z, angle);
    }
    void DestoryEntity(int templateId);
    void DestoryAllEntity();
    void OnChangeSceneNotify(int sceneId);

    SimpleServerEntity* GetSimpleEntity(int templateId) const;
    bool IsExist(int templateId) const { return GetSimpleEntity(templateId) != nullptr; }
    SimpleServerEntity* GetAEntity() const { return entities.empty() ? nullptr : entities.front().get(); }
    static bool CheckEntityValid(const SimpleServerEntity* entity, int mapId);
    // Approximate ground distance from the player; 0 without one.
    static float GetEntityDistance(float x, float z);
    const std::vector<std::unique_ptr<SimpleServerEntity>>& get_entities() const { return entities; }

private:
    // 0 once the range is spent.
    int CreateNewEntityID();
    void SendInVision(SimpleServerEntity& entity);
    void SendOutVision(const SimpleServerEntity& entity);
    void SendPositionUpdate(const SimpleServerEntity& entity);

    std::vector<std::unique_ptr<SimpleServerEntity>> entities;
    // Reused for every send: the handler is done with a record before the next one.
    std::shared_ptr<pb::PBMsgS2CEntityPositionUpdate> positionUpdate;
    std::shared_ptr<pb::PBMsgS2CEntityInVision> inVision;
    std::shared_ptr<pb::PBMsgS2CEntityOutVision> outVision;

protected:
    // The last id given out, as a count: 0 before the first.
    std::int32_t idCounter = 0;
};

}  // namespace zt
