#include "combat/skills/SkillCommon.h"

#include <cmath>

#include "world/entities/EntityManager.h"

namespace zt {

float SkillCommon::GetDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

float SkillCommon::ComputeFlyTime(std::int32_t fromEntityId, std::int32_t toEntityId, float speed) {
    if (speed <= 0) return 0;
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    const EntityBase* from = entities->GetEntity(fromEntityId);
    const EntityBase* to = entities->GetEntity(toEntityId);
    if (!from || !to) return 0;
    return GetDistance(from->get_position(), to->get_position()) / speed;
}

}  // namespace zt
