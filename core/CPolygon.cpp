/*
 * Keeps a polygon's distinct points in their first-seen order and tests whether a point lies
 * inside by counting edge crossings on the x-z plane.
 */
#include "core/CPolygon.h"

#include <algorithm>

namespace zt {

namespace {
bool ExactlyEqual(const engine::Vector3& a, const engine::Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
}  // namespace

CPolygon::CPolygon(const std::vector<engine::Vector3>* source) {
    // A null source leaves an empty polygon, which contains nothing.
    if (source == nullptr) return;
    for (const engine::Vector3& p : *source) {
        const bool seen = std::any_of(points.begin(), points.end(), [&](const auto& q) { return ExactlyEqual(p, q); });
        if (!seen) points.push_back(p);
    }
}

bool CPolygon::IsContain(const engine::Vector3& point) const {
    const size_t n = points.size();
    if (n < 3) return false;

    float minX = points[0].x, minZ = points[0].z;
    float maxX = points[1].x, maxZ = points[1].z;
    for (const engine::Vector3& p : points) {
        minX = std::min(minX, p.x);
        minZ = std::min(minZ, p.z);
        maxX = std::max(maxX, p.x);
        maxZ = std::max(maxZ, p.z);
    }
    if (point.x < minX || point.x > maxX || point.z < minZ || point.z > maxZ) return false;

    // Counts edges crossed by a ray towards +x; an odd count means inside. In the square from 0 to
    // 4, point (1, 2) crosses only the edge at x = 4.
    int crossings = 0;
    for (size_t j = 0; j < n; ++j) {
        const engine::Vector3& a = points[j];
        const engine::Vector3& b = points[(j + 1) % n];
        // The one-sided comparison counts a shared corner once and skips level edges, so the
        // division below never meets b.z == a.z.
        const bool straddles = (a.z > point.z) != (b.z > point.z);
        if (!straddles) continue;
        const float x = a.x + (b.x - a.x) * (point.z - a.z) / (b.z - a.z);
        if (x > point.x) ++crossings;
    }
    return crossings % 2 == 1;
}

}  // namespace zt
