#pragma once

#include <unordered_map>
#include <vector>

#include "platform/engine/Vector3.h"

namespace zt {

// Area tests over entity positions by id; every result is nearest first by
// 3-D distance from the reference point.
class Utils {
public:
    using Positions = std::unordered_map<int, engine::Vector3>;

    static std::vector<int> GetEntitiesInRange(const Positions& positions, const engine::Vector3& center,
                                               const engine::Vector3& forward, float radius);
    // `angle` in degrees: the whole opening, split evenly around `forward`.
    static std::vector<int> GetEntitiesInSector(const Positions& positions, const engine::Vector3& center,
                                                const engine::Vector3& forward, float radius, float angle,
                                                float minDistance);
    // The rectangle runs from the origin along the direction for length +
    // extra2 and is width + extra1 wide, on the horizontal plane.
    static std::vector<int> GetEntitiesFrontLine_Rect(const Positions& positions, const engine::Vector3& origin,
                                                      const engine::Vector3& direction, float length, float width,
                                                      float extra1, float extra2);
};

}  // namespace zt
