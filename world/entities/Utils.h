#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Vector3.h"

namespace zt {

// Area tests over a snapshot of entity positions by id. Circle and sector
// measure full 3-D distance; every other test is on the x-z plane. Results
// are nearest first by 3-D distance from the reference point; equal distances
// keep the table's order.
//
// A table is any range of (id, position) entries: the flat `PositionTable`
// the entity manager fills once per query, or an id-keyed map.
class Utils {
public:
    struct EntityPosition {
        int id = 0;
        engine::Vector3 position;
    };
    using PositionTable = std::vector<EntityPosition>;
    using Positions = std::unordered_map<int, engine::Vector3>;

    // `forward` is not used; callers pass the character's facing or zero.
    template <class Table>
    static std::vector<int> GetEntitiesInRange(const Table& table, const engine::Vector3& center,
                                               const engine::Vector3& forward, float radius);
    // `angle` in degrees: the whole opening, split evenly around `forward`.
    template <class Table>
    static std::vector<int> GetEntitiesInSector(const Table& table, const engine::Vector3& origin,
                                                const engine::Vector3& forward, float maxDistance, float angle,
                                                float minDistance);
    // The rectangle runs from the origin along `direction` for length +
    // lengthPlus and is width + widthPlus wide.
    template <class Table>
    static std::vector<int> GetEntitiesFrontLine_Rect(const Table& table, const engine::Vector3& origin,
                                                      const engine::Vector3& direction, float length, float width,
                                                      float widthPlus, float lengthPlus);

    static constexpr float ProbeLength = 50.0f;
    // Inside exactly when a probe 50 units along +x meets one edge of the
    // quadrilateral c1-c2-c3-c4, so shapes must lie within 50 units in +x.
    static bool InRect(const engine::Vector3& point, const engine::Vector3& c1, const engine::Vector3& c2,
                       const engine::Vector3& c3, const engine::Vector3& c4);
    // Whether segments a-b and c-d meet on the x-z plane; touching counts.
    static bool CrossPoint(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                           const engine::Vector3& d);
    // x-z cross product (b - a) x (c - a).
    static float mulptis(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c);
    // Ascending 3-D distance of each id's table position from `center`; ids
    // missing from the table go last.
    static void SortByDistance(std::vector<int>& ids, const Positions& table, const engine::Vector3& center);

    // One entry's sector test, given its distance d from the origin.
    static bool InSector(const engine::Vector3& position, float d, const engine::Vector3& origin,
                         const engine::Vector3& forward, float maxDistance, float angle, float minDistance);

private:
    struct Rect {
        engine::Vector3 a, b, c, e;
        // Outside this box the probe of `InRect` meets no edge at all.
        float minX, maxX, minZ, maxZ;
        bool MayHold(const engine::Vector3& p) const { return p.z >= minZ && p.z <= maxZ && p.x >= minX && p.x <= maxX; }
    };
    static Rect FrontRect(const engine::Vector3& origin, const engine::Vector3& direction, float width,
                          float length);
    using Hits = std::vector<std::pair<float, int>>;
    // Nearest first; a stable sort on a strict `<`, so ties keep table order.
    static std::vector<int> SortedIds(Hits& hits);
};

template <class Table>
std::vector<int> Utils::GetEntitiesInRange(const Table& table, const engine::Vector3& center,
                                           const engine::Vector3&, float radius) {
    Hits hits;
    for (const auto& [id, position] : table) {
        const float d = engine::Vector3::Distance(position, center);
        if (d <= radius) hits.emplace_back(d, id);
    }
    return SortedIds(hits);
}

template <class Table>
std::vector<int> Utils::GetEntitiesInSector(const Table& table, const engine::Vector3& origin,
                                            const engine::Vector3& forward, float maxDistance, float angle,
                                            float minDistance) {
    Hits hits;
    for (const auto& [id, position] : table) {
        const float d = engine::Vector3::Distance(position, origin);
        if (InSector(position, d, origin, forward, maxDistance, angle, minDistance)) hits.emplace_back(d, id);
    }
    return SortedIds(hits);
}

template <class Table>
std::vector<int> Utils::GetEntitiesFrontLine_Rect(const Table& table, const engine::Vector3& origin,
                                                  const engine::Vector3& direction, float length, float width,
                                                  float widthPlus, float lengthPlus) {
    const Rect r = FrontRect(origin, direction, width + widthPlus, length + lengthPlus);
    Hits hits;
    for (const auto& [id, position] : table)
        if (r.MayHold(position) && InRect(position, r.c, r.e, r.b, r.a)) hits.emplace_back(engine::Vector3::Distance(position, origin), id);
    return SortedIds(hits);
}

}  // namespace zt
