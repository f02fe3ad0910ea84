/*
 * Evaluates a cubic curve as a polynomial in t, separately for x, y and z. getPointAt first has
 * CheckConstant compare the public points with the cached copies, and SetConstant runs only if one
 * differs, so points may be edited freely between calls.
 */
#include "core/Bezier.h"

namespace zt {

Bezier::Bezier(const engine::Vector3& start, const engine::Vector3& startTangent,
               const engine::Vector3& endTangent, const engine::Vector3& end)
    : start(start), startTangent(startTangent), endTangent(endTangent), end(end) {}

// t is not clamped; values outside 0 to 1 extend the curve beyond its ends.
engine::Vector3 Bezier::getPointAt(float t) {
    CheckConstant();
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {ax * t3 + bx * t2 + cx * t + start.x, ay * t3 + by * t2 + cy * t + start.y,
            az * t3 + bz * t2 + cz * t + start.z};
}

void Bezier::CheckConstant() {
    if (start != cachedStart || startTangent != cachedStartTangent || endTangent != cachedEndTangent ||
        end != cachedEnd) {
        SetConstant();
        cachedStart = start;
        cachedStartTangent = startTangent;
        cachedEndTangent = endTangent;
        cachedEnd = end;
    }
}

// The inner control points are start + startTangent and end + endTangent. Each axis needs c, then
// b, then a, as each uses the earlier ones. With start 0, startTangent 1, endTangent -1 and end 3,
// c = 3, b = 0 and a = 0, a straight 3t.
void Bezier::SetConstant() {
    cx = 3.0f * startTangent.x;
    bx = 3.0f * (end.x + endTangent.x - start.x - startTangent.x) - 3.0f * startTangent.x;
    ax = end.x - start.x - 3.0f * startTangent.x - bx;

    cy = 3.0f * startTangent.y;
    by = 3.0f * (end.y + endTangent.y - start.y - startTangent.y) - 3.0f * startTangent.y;
    ay = end.y - start.y - 3.0f * startTangent.y - by;

    cz = 3.0f * startTangent.z;
    bz = 3.0f * (end.z + endTangent.z - start.z - startTangent.z) - 3.0f * startTangent.z;
    az = end.z - start.z - 3.0f * startTangent.z - bz;
}

}  // namespace zt
