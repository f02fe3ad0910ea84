#include "core/MathGUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"

namespace zt {

namespace {
constexpr float kTwoPi = 6.2831855f;
}

engine::Vector3 MathGUtils::RadianToVector3(float radians) {
    return {engine::Mathf::Cos(radians), 0.0f, engine::Mathf::Sin(radians)};
}

float MathGUtils::Vector3ToAngle(const engine::Vector3& v) {
    float angle = engine::Mathf::Atan2(v.z, v.x);
    if (v.z < 0.0f) angle += kTwoPi;
    return angle;
}

engine::Vector3 MathGUtils::Vector3Rotato(const engine::Vector3& v, float radians) {
    const float length = engine::Mathf::Sqrt(v.x * v.x + v.z * v.z);
    const float angle = engine::Mathf::Atan2(v.z, v.x) + radians;
    return {length * engine::Mathf::Cos(angle), v.y, length * engine::Mathf::Sin(angle)};
}

float MathGUtils::Length(float a, float b) { return engine::Mathf::Sqrt(a * a + b * b); }

float MathGUtils::GetMax(float a, float b, float c, float d) { return std::max(std::max(a, b), std::max(c, d)); }

float MathGUtils::GetMin(float a, float b, float c, float d) { return std::min(std::min(a, b), std::min(c, d)); }

bool MathGUtils::Vector3Equal(const engine::Vector3& a, const engine::Vector3& b) {
    return std::fabs(a.x - b.x) <= 0.001f && std::fabs(a.y - b.y) <= 0.001f && std::fabs(a.z - b.z) <= 0.001f;
}

bool MathGUtils::Vector3EqualRejectY(const engine::Vector3& a, const engine::Vector3& b) {
    return std::fabs(a.x - b.x) <= 0.001f && std::fabs(a.z - b.z) <= 0.001f;
}

bool MathGUtils::floatEqual(float a, float b) { return std::fabs(a - b) <= 1e-4f; }

float MathGUtils::ComputePosHeight(int kind, const engine::Vector3& position, engine::Ray& ray) {
    (void)kind;
    ray.origin = engine::Vector3(position.x, 1000.0f, position.z);
    ray.direction = engine::Vector3(0.0f, -1.0f, 0.0f);
    return position.y;
}

}  // namespace zt
