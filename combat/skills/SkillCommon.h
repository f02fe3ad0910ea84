#pragma once

#include <cstdint>

#include "platform/engine/Vector3.h"

namespace zt {

class EntityBase;

// Conversions and distances shared by the cast decision and the fight
// replay. Server coordinates are hundredths of a client unit.
class SkillCommon {
public:
    // Truncates toward zero, as the server's integer coordinates do.
    static std::int32_t ConverClientPosToServer(float value) { return static_cast<std::int32_t>(value * 100.0f); }
    static float ConvertServerPosToClient(std::int32_t value) { return static_cast<float>(value) * 0.01f; }
    // Horizontal: both heights are taken as 0.
    static float GetDistance(const engine::Vector3& a, const engine::Vector3& b);
    // Horizontal distance between the two entities over the speed; 0 for a
    // speed of 0 or less or a missing entity.
    static float ComputeFlyTime(std::int32_t fromEntityId, std::int32_t toEntityId, float speed);
};

// An entity's last two skill uses.
class UseSkillEntity {
public:
    explicit UseSkillEntity(EntityBase* owner, std::int32_t useType = 2) : owner(owner), useType(useType) {}

    void SetLastSkill(std::int32_t skillId, std::int32_t stage, float time) {
        lastSkillId = skillId;
        lastSkillStage = stage;
        lastSkillTime = time;
    }
    void CachePreLastSkill() {
        prevSkillId = lastSkillId;
        prevSkillStage = lastSkillStage;
        prevSkillTime = lastSkillTime;
    }

    EntityBase* owner;
    std::int32_t useType;
    std::int32_t lastSkillId = 0, lastSkillStage = 0;
    float lastSkillTime = 0;
    std::int32_t prevSkillId = 0, prevSkillStage = 0;
    float prevSkillTime = 0;
};

}  // namespace zt
