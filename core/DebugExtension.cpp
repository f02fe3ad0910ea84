/*
 * Draws flat shapes as line segments at the height of their centre. Sectors and circles are both
 * arcs: they go through DebugArc, which limits the number of points before collecting them and
 * then joins them up.
 */
#include "core/DebugExtension.h"

#include <cmath>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/DebugDraw.h"

namespace zt {

void DebugExtension::DebugRect(const engine::Color& color, const engine::Vector3& center,
                               const engine::Vector2& size) {
    float halfX = size.x * 0.5f;
    float halfZ = size.y * 0.5f;
    engine::Vector3 corners[4] = {{center.x - halfX, center.y, center.z - halfZ},
                                  {center.x + halfX, center.y, center.z - halfZ},
                                  {center.x + halfX, center.y, center.z + halfZ},
                                  {center.x - halfX, center.y, center.z + halfZ}};
    // The corners run around the outline, and the modulo closes it: i = 3 joins corner 3 to corner
    // 0.
    for (int i = 0; i < 4; ++i) engine::DebugDraw::DrawLine(corners[i], corners[(i + 1) % 4], color);
}

void DebugExtension::DebugArc(const engine::Color& color, const engine::Vector3& center, float radius, float angle,
                              float step) {
    // A zero, negative or NaN step would never reach the angle.
    if (!(step > 0.0f)) return;
    // Negated so that a NaN angle is refused too. An angle of 20000 in steps of 0.1 would need
    // 200000 points and is refused.
    if (!(angle / step <= static_cast<float>(MaxArcPoints))) {
        engine::Debug::LogWarning("DebugArc: too many points, nothing drawn");
        return;
    }
    std::vector<engine::Vector3> points;
    for (float a = 0.0f; a < angle; a += step)
        points.emplace_back(center.x + radius * std::cos(a), center.y, center.z + radius * std::sin(a));
    // An angle of zero or less gives no points, and front() needs at least one.
    if (points.empty()) return;
    for (std::size_t i = 1; i < points.size(); ++i) engine::DebugDraw::DrawLine(points[i - 1], points[i], color);
    // On a full circle this closes the last gap; on a smaller angle it is a chord that does not
    // pass through the centre.
    engine::DebugDraw::DrawLine(points.front(), points.back(), color);
}

void DebugExtension::DebugSector(const engine::Color& color, const engine::Vector3& center, const engine::Vector3&,
                                 float radius, float angle) {
    DebugArc(color, center, radius, angle, 0.1f);
}

void DebugExtension::DebugCircle(const engine::Color& color, const engine::Vector3& center, float radius,
                                 float step) {
    // A full turn in radians; a step of 0.1 gives 63 points, the last at about 6.2.
    DebugArc(color, center, radius, 6.2831855f, step);
}

}  // namespace zt
