#pragma once

#include <span>
#include <vector>

#include "platform/engine/Vector3.h"

namespace zt {

// Pulls a path tight through the portals it crosses (the simple funnel) on the x/z plane.
class PathSmoother {
public:
    static std::vector<engine::Vector3> Smooth(std::span<const engine::Vector3> path,
                                               std::span<const engine::Vector3> leftPortals,
                                               std::span<const engine::Vector3> rightPortals,
                                               const engine::Vector3& start, const engine::Vector3& goal);
    static std::vector<engine::Vector3> ApplyFunnelPathSmoothing(std::span<const engine::Vector3> leftPortals,
                                                                 std::span<const engine::Vector3> rightPortals,
                                                                 int pointLimit, const engine::Vector3& start,
                                                                 const engine::Vector3& goal);
    // Portal k is the pair at 2k (left end) and 2k + 1 (right end); answers the points written.
    static int StringPull(std::span<const engine::Vector3> portals, int portalPointCount,
                          std::span<engine::Vector3> output, int pointLimit);
    // Positive when c lies right of the ray a->b seen from above.
    static float TriArea2(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c) {
        return (c.x - a.x) * (b.z - a.z) - (b.x - a.x) * (c.z - a.z);
    }
};

// Small vector helpers of the planners and smoothers.
class PathUtils {
public:
    static bool AreVertsTheSame(const engine::Vector3& a, const engine::Vector3& b) {
        return (a - b).sqrMagnitude() < 1.0000001e-6f;
    }
    // Radians in [0, 2pi) from `from` to `to`, clockwise seen from above.
    static float CalcClockwiseAngle(const engine::Vector3& from, const engine::Vector3& to);
};

}  // namespace zt
