#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace zt {

// Shapes of the horizontal (x-z) plane drawn with the engine's debug lines,
// each shown for one frame.
class DebugExtension {
public:
    // Width size.x along x, depth size.y along z, at height center.y.
    static void DebugRect(const engine::Color& color, const engine::Vector3& center, const engine::Vector2& size);
    // Points at a = 0, step, 2 step ... while a < angle (radians), joined in
    // order, and a closing line from the first point to the last. A step
    // that is not positive draws nothing, as does an arc beyond MaxArcPoints.
    static void DebugArc(const engine::Color& color, const engine::Vector3& center, float radius, float angle,
                         float step);
    // An arc in steps of 0.1; the direction is not used.
    static void DebugSector(const engine::Color& color, const engine::Vector3& center,
                            const engine::Vector3& direction, float radius, float angle);
    static void DebugCircle(const engine::Color& color, const engine::Vector3& center, float radius, float step);
    static void DebugPolygon() {}

    static constexpr int MaxArcPoints = 100000;
};

}  // namespace zt
