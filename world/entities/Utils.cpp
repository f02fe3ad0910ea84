/*
 * Plane geometry and distance ordering for picking targets. A caller tests positions against a
 * sector, or builds a rectangle ahead of an origin and counts the sides a probe along +x meets.
 * The rectangle tests read x and z only, so height plays no part there. The sorting half turns
 * distance and id pairs into a nearest-first id list. Nothing here keeps state between calls.
 */
#include "world/entities/Utils.h"

#include <algorithm>
#include <cmath>

namespace zt {

bool Utils::InSector(const engine::Vector3& position, float d, const engine::Vector3& origin,
                     const engine::Vector3& forward, float maxDistance, float angle, float minDistance) {
    if (d > maxDistance || d < minDistance) return false;
    // Closer than a body's radius the arcsine has no value: always inside.
    if (d < 0.5f) return true;
    // Radians subtracted from degrees, as the skills were tuned against.
    const float tolerance = std::asin(0.5f / d);
    // With d = 1 the tolerance is asin(0.5), about 0.52, so a 60 degree sector accepts up to about
    // 30.52 either side of forward.
    return engine::Vector3::Angle(position - origin, forward) - tolerance <= angle * 0.5f;
}

Utils::Rect Utils::FrontRect(const engine::Vector3& origin, const engine::Vector3& direction, float width,
                             float length) {
    // Width and length come out true only for a horizontal direction of length one.
    const engine::Vector3 right = engine::Vector3::Cross(direction, engine::Vector3::up());
    Rect r;
    r.a = origin + right * (width / 2);
    r.b = origin - right * (width / 2);
    r.c = r.a + direction * length;
    r.e = r.b + direction * length;
    // A point left of the rectangle can still reach one side with its probe, so the bounds start
    // ProbeLength earlier.
    r.minX = std::min({r.a.x, r.b.x, r.c.x, r.e.x}) - ProbeLength;
    r.maxX = std::max({r.a.x, r.b.x, r.c.x, r.e.x});
    r.minZ = std::min({r.a.z, r.b.z, r.c.z, r.e.z});
    r.maxZ = std::max({r.a.z, r.b.z, r.c.z, r.e.z});
    return r;
}

// Corners must follow the outline: for a FrontRect that is a, b, e, c.
bool Utils::InRect(const engine::Vector3& point, const engine::Vector3& c1, const engine::Vector3& c2,
                   const engine::Vector3& c3, const engine::Vector3& c4) {
    const engine::Vector3 probe = point + engine::Vector3(ProbeLength, 0, 0);
    const int met = int(CrossPoint(point, probe, c1, c2)) + int(CrossPoint(point, probe, c2, c3)) +
                    int(CrossPoint(point, probe, c3, c4)) + int(CrossPoint(point, probe, c4, c1));
    return met == 1;
}

bool Utils::CrossPoint(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                       const engine::Vector3& d) {
    // Collinear segments give zero products below, so only this box check separates those lying
    // apart.
    if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
        std::max(a.z, b.z) < std::min(c.z, d.z) || std::max(c.z, d.z) < std::min(a.z, b.z))
        return false;
    if (mulptis(a, b, c) * mulptis(a, b, d) > 0) return false;
    return mulptis(c, d, a) * mulptis(c, d, b) <= 0;
}

float Utils::mulptis(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c) {
    return (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
}

void Utils::SortByDistance(std::vector<int>& ids, const Positions& table, const engine::Vector3& center) {
    Hits hits;
    hits.reserve(ids.size());
    for (int id : ids) {
        const auto found = table.find(id);
        hits.emplace_back(found == table.end() ? engine::Mathf::Infinity : engine::Vector3::Distance(found->second, center), id);
    }
    // Ids missing from the table stay, at the end in their old order.
    ids = SortedIds(hits);
}

std::vector<int> Utils::SortedIds(Hits& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<int> ids;
    ids.reserve(hits.size());
    for (const auto& hit : hits) ids.push_back(hit.second);
    return ids;
}

}  // namespace zt
