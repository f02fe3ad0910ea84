/*
 * Plain trigonometry and tolerance tests on the x-z plane, plus a ground probe by raycast. Angles
 * are radians measured from +x towards +z, and the direction, angle and rotation helpers share
 * that convention. Nothing is kept between calls; ComputePosHeight writes only to the caller's
 * ray.
 */
#include "core/MathGUtils.h"

#include <algorithm>
#include <cmath>

#include "core/LayerUtils.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Physics.h"

namespace zt {

namespace {
constexpr float kTwoPi = 6.2831855f;
}

engine::Vector3 MathGUtils::RadianToVector3(float radians) {
    return {engine::Mathf::Cos(radians), 0.0f, engine::Mathf::Sin(radians)};
}

float MathGUtils::Vector3ToAngle(const engine::Vector3& v) {
    float angle = engine::Mathf::Atan2(v.z, v.x);
    // Atan2 gives a negative angle below the x axis; a full turn lifts it, so (0, 0, -1) goes from
    // -pi/2 to about 4.712.
    if (v.z < 0.0f) angle += kTwoPi;
    return angle;
}

// Goes through polar form, so the x-z length and y are kept: (1, 0, 0) turned by pi/2 gives about
// (0, 0, 1).
engine::Vector3 MathGUtils::Vector3Rotato(const engine::Vector3& v, float radians) {
    const float length = engine::Mathf::Sqrt(v.x * v.x + v.z * v.z);
    const float angle = engine::Mathf::Atan2(v.z, v.x) + radians;
    return {length * engine::Mathf::Cos(angle), v.y, length * engine::Mathf::Sin(angle)};
}

float MathGUtils::Length(float a, float b) { return engine::Mathf::Sqrt(a * a + b * b); }

float MathGUtils::GetMax(float a, float b, float c, float d) { return std::max(std::max(a, b), std::max(c, d)); }

float MathGUtils::GetMin(float a, float b, float c, float d) { return std::min(std::min(a, b), std::min(c, d)); }

bool MathGUtils::Vector3EqualRejectY(const engine::Vector3& a, const engine::Vector3& b) {
    return std::fabs(a.x - b.x) <= 0.001f && std::fabs(a.z - b.z) <= 0.001f;
}

bool MathGUtils::floatEqual(float a, float b) { return std::fabs(a - b) <= 1e-4f; }

float MathGUtils::ComputePosHeight(int kind, const engine::Vector3& position, engine::Ray& ray) {
    ray.origin = engine::Vector3(position.x, 1000.0f, position.z);
    ray.direction = engine::Vector3(0.0f, -1.0f, 0.0f);
    int mask;
    if (kind == 2) {
        mask = LayerUtils::FlyHighMask();
    } else if (kind == 1) {
        mask = LayerUtils::FlyLowMask();
    } else {
        // Masking with 31 keeps each shift count within the 32 bits of the mask.
        mask = (1 << (LayerUtils::PointToObjectLayer() & 31)) | (1 << (LayerUtils::TerrainLayer() & 31));
    }
    // Straight down, the highest point met is the nearest hit; none below 0.
    engine::RaycastHit hit;
    // Starting at y = 1000, the ray reaches down to -1000; a miss leaves the caller's height as it
    // was.
    if (!engine::Physics::Raycast(ray, hit, 2000.0f, mask)) return position.y;
    // The 0.01 lifts the result just off the surface: a hit at y = -3 returns 0.01.
    return std::max(hit.point.y, 0.0f) + 0.01f;
}

}  // namespace zt
