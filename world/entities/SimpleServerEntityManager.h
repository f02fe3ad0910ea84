#pragma once

#include <cstdint>
#include <map>

#include "core/Singleton.h"
#include "platform/engine/Vector3.h"

namespace zt {

// The server the client simulates for its own entities; it feeds the entity
// message handler through client events 3001 to 3005. So far it keeps the
// scene it was last told of, counts the times its entities were all
// destroyed, and keeps the NPCs the tasks asked of it by sheet id (no
// entity is produced from them yet).
class SimpleServerEntityManager : public Singleton<SimpleServerEntityManager> {
public:
    // One client-side NPC as the tasks left it.
    struct SimpleEntity {
        std::int32_t mapId = 0;
        engine::Vector3 position;
        float angle = 0;
        bool isFollow = false;
    };

    void OnChangeSceneNotify(int sceneId) {
        lastSceneId = sceneId;
        ++sceneChanges;
    }
    void DestoryAllEntity() { ++destroys; }

    void InitEntity(std::int32_t npcId, bool follow, std::int32_t mapId, const engine::Vector3& position, float angle) {
        entities[npcId] = {mapId, position, angle, follow};
    }
    void CreateEntity(std::int32_t npcId, std::int32_t mapId, const engine::Vector3& position, float angle) {
        SimpleEntity& entity = entities[npcId];
        entity.mapId = mapId;
        entity.position = position;
        entity.angle = angle;
    }
    // Unknown NPCs are left alone: only a created one can follow.
    void UpdateEntity(std::int32_t npcId, bool follow) {
        if (auto it = entities.find(npcId); it != entities.end()) it->second.isFollow = follow;
    }
    void ResetEntity(std::int32_t npcId, std::int32_t mapId, const engine::Vector3& position, float angle) {
        if (auto it = entities.find(npcId); it != entities.end()) {
            it->second.mapId = mapId;
            it->second.position = position;
            it->second.angle = angle;
            it->second.isFollow = false;  // a moved NPC stays where it was put
        }
    }
    void DestoryEntity(std::int32_t npcId) { entities.erase(npcId); }
    void Clear() override { entities.clear(); }

    int lastSceneId = 0;
    int sceneChanges = 0;
    int destroys = 0;
    std::map<std::int32_t, SimpleEntity> entities;
};

}  // namespace zt
