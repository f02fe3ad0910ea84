/*
 * Shortens a cell-by-cell path to its necessary corners by pulling a string through the portals it
 * crosses. Smooth hands longer paths to ApplyFunnelPathSmoothing, which lays start, portals and
 * goal out as one flat list for StringPull to scan. The separate angle helper measures turns on
 * the ground plane.
 */
#include "world/pathfinding/PathSmoother.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zt {

using engine::Vector3;

std::vector<Vector3> PathSmoother::Smooth(std::span<const Vector3> path, std::span<const Vector3> leftPortals,
                                          std::span<const Vector3> rightPortals, const Vector3& start,
                                          const Vector3& goal) {
    // Up to two points there is no corner to find, so start and goal are joined directly.
    if (path.size() > 2)
        return ApplyFunnelPathSmoothing(leftPortals, rightPortals, static_cast<int>(path.size()) + 1, start, goal);
    return {start, goal};
}

std::vector<Vector3> PathSmoother::ApplyFunnelPathSmoothing(std::span<const Vector3> leftPortals,
                                                            std::span<const Vector3> rightPortals, int pointLimit,
                                                            const Vector3& start, const Vector3& goal) {
    std::vector<Vector3> portals;
    portals.reserve(leftPortals.size() + rightPortals.size() + 4);
    // Start and goal are each entered twice, as portals of zero width, so the scan treats them
    // like the others. Four portal pairs make 12 points, or 6 portals.
    portals.push_back(start);
    portals.push_back(start);
    const size_t pairs = std::min(leftPortals.size(), rightPortals.size());
    for (size_t i = 0; i < pairs; ++i) {
        portals.push_back(leftPortals[i]);
        portals.push_back(rightPortals[i]);
    }
    portals.push_back(goal);
    portals.push_back(goal);
    std::vector<Vector3> output(static_cast<size_t>(std::max(pointLimit, 0)));
    const int written = StringPull(portals, static_cast<int>(portals.size()), output, pointLimit);
    output.resize(static_cast<size_t>(written));
    return output;
}

// Keeps a funnel from the apex to the tightest left and right points so far. A portal point may
// only narrow it; when one side crosses the other, the crossed side's point becomes a corner and
// the new apex. Returns the number of points written.
int PathSmoother::StringPull(std::span<const Vector3> portals, int portalPointCount, std::span<Vector3> output,
                             int pointLimit) {
    pointLimit = std::min<int>(pointLimit, static_cast<int>(output.size()));
    const int portalCount = std::min<int>(portalPointCount, static_cast<int>(portals.size())) / 2;
    if (portalCount < 2 || pointLimit <= 0) return 0;
    // Portal k has its left point at 2k and its right point at 2k + 1.
    auto left = [&](int k) { return portals[static_cast<size_t>(2 * k)]; };
    auto right = [&](int k) { return portals[static_cast<size_t>(2 * k + 1)]; };
    Vector3 apex = left(0);
    Vector3 funnelLeft = left(1);
    Vector3 funnelRight = right(1);
    int apexIndex = 0, leftIndex = 0, rightIndex = 0;
    int count = 0;
    output[static_cast<size_t>(count++)] = apex;
    for (int k = 1; k < portalCount && count < pointLimit; ++k) {
        const Vector3 l = left(k);
        const Vector3 r = right(k);
        // Passes only if the new right point does not widen the funnel; otherwise the old right
        // side stays.
        if (TriArea2(apex, funnelRight, r) <= 0.0f) {
            if (PathUtils::AreVertsTheSame(apex, funnelRight) || TriArea2(apex, funnelLeft, r) > 0.0f) {
                funnelRight = r;
                rightIndex = k;
            } else {
                output[static_cast<size_t>(count++)] = funnelLeft;
                apex = funnelLeft;
                apexIndex = leftIndex;
                funnelRight = funnelLeft = apex;
                leftIndex = rightIndex = apexIndex;
                // Scanning resumes just after the corner's portal, since later portals must be
                // judged from the new apex. A corner from portal 3 found at k = 6 sets k to 3, and
                // the loop goes on with 4.
                k = apexIndex;
                continue;
            }
        }
        // The mirror image of the right side, with the signs reversed.
        if (TriArea2(apex, funnelLeft, l) >= 0.0f) {
            if (PathUtils::AreVertsTheSame(apex, funnelLeft) || TriArea2(apex, funnelRight, l) < 0.0f) {
                funnelLeft = l;
                leftIndex = k;
            } else {
                output[static_cast<size_t>(count++)] = funnelRight;
                apex = funnelRight;
                apexIndex = rightIndex;
                funnelLeft = funnelRight = apex;
                leftIndex = rightIndex = apexIndex;
                k = apexIndex;
                continue;
            }
        }
    }
    // The goal closes the funnel as an apex when it lies on a side; it is not listed twice.
    const Vector3 goal = left(portalCount - 1);
    // If the limit is already used up, the goal is left out.
    if (count < pointLimit && !PathUtils::AreVertsTheSame(output[static_cast<size_t>(count - 1)], goal))
        output[static_cast<size_t>(count++)] = goal;
    return count;
}

// Gives radians clockwise as seen from above, ignoring height. From +z, +x is a quarter turn (pi /
// 2) and -x three quarters (3 pi / 2), because `side` points left of `from`.
float PathUtils::CalcClockwiseAngle(const Vector3& from, const Vector3& to) {
    const Vector3 a = Vector3(from.x, 0.0f, from.z).normalized();
    const Vector3 b = Vector3(to.x, 0.0f, to.z).normalized();
    const Vector3 side = Vector3::Cross(a, Vector3::up()).normalized();
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f));
    return Vector3::Dot(b, side) > 0.0f ? 2.0f * std::numbers::pi_v<float> - angle : angle;
}

}  // namespace zt
