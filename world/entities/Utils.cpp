#include "world/entities/Utils.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zt {

namespace {

template <class Inside>
std::vector<int> Collect(const Utils::Positions& positions, const engine::Vector3& reference, Inside inside) {
    std::vector<std::pair<float, int>> found;
    for (const auto& [id, position] : positions) {
        const float distance = engine::Vector3::Distance(position, reference);
        if (inside(position, distance)) found.emplace_back(distance, id);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> ids;
    ids.reserve(found.size());
    for (const auto& entry : found) ids.push_back(entry.second);
    return ids;
}

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

}  // namespace

std::vector<int> Utils::GetEntitiesInRange(const Positions& positions, const engine::Vector3& center,
                                           const engine::Vector3&, float radius) {
    return Collect(positions, center, [&](const engine::Vector3&, float distance) { return distance <= radius; });
}

std::vector<int> Utils::GetEntitiesInSector(const Positions& positions, const engine::Vector3& center,
                                            const engine::Vector3& forward, float radius, float angle,
                                            float minDistance) {
    const engine::Vector3 ahead = Flat(forward).normalized();
    const float halfCos = std::cos(angle * 0.5f * 0.017453292f);
    return Collect(positions, center, [&](const engine::Vector3& position, float distance) {
        if (distance > radius || distance < minDistance) return false;
        const engine::Vector3 to = Flat(position - center);
        if (to.sqrMagnitude() < 1e-10f) return true;  // the centre itself
        return engine::Vector3::Dot(to.normalized(), ahead) >= halfCos;
    });
}

std::vector<int> Utils::GetEntitiesFrontLine_Rect(const Positions& positions, const engine::Vector3& origin,
                                                  const engine::Vector3& direction, float length, float width,
                                                  float extra1, float extra2) {
    const engine::Vector3 along = Flat(direction).normalized();
    const engine::Vector3 side(along.z, 0, -along.x);
    const float reach = length + extra2;
    const float half = (width + extra1) * 0.5f;
    return Collect(positions, origin, [&](const engine::Vector3& position, float) {
        const engine::Vector3 to = Flat(position - origin);
        const float a = engine::Vector3::Dot(to, along);
        return a >= 0 && a <= reach && std::fabs(engine::Vector3::Dot(to, side)) <= half;
    });
}

}  // namespace zt
