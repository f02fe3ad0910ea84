#include "platform/engine/Vector3.h"

namespace engine {

namespace {

// Any unit vector at right angles to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
    Vector3 axis = Vector3::Cross(v, Vector3::right());
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(v, Vector3::up());
    return axis.normalized();
}

// Turns unit vector `from` by `angle` radians in the plane it shares with
// unit vector `to`.
Vector3 TurnTowards(const Vector3& from, const Vector3& to, float dot, float angle) {
    Vector3 axis = dot < -1.0f + 1e-6f ? AnyPerpendicular(from) : Vector3::Cross(from, to).normalized();
    // Rodrigues' formula; the axis is perpendicular to `from`, so its own term vanishes.
    return (from * std::cos(angle) + Vector3::Cross(axis, from) * std::sin(angle)).normalized();
}

}  // namespace

std::string Vector3::ToString() const {
    // Appended, not "(" + text: GCC 12 warns falsely (-Wrestrict) on a literal before a temporary.
    return std::string("(").append(detail::FormatFixed(x, 1)).append(", ").append(detail::FormatFixed(y, 1)).append(", ")
        .append(detail::FormatFixed(z, 1)).append(")");
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float lenA = a.magnitude();
    float lenB = b.magnitude();
    if (lenA < kEpsilon || lenB < kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lenA;
    Vector3 dirB = b / lenB;
    float length = lenA + (lenB - lenA) * t;
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    if (dot > 1.0f - 1e-6f) return LerpUnclamped(dirA, dirB, t).normalized() * length;
    return TurnTowards(dirA, dirB, dot, std::acos(dot) * t) * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lenA = current.magnitude();
    float lenB = target.magnitude();
    if (lenA < kEpsilon || lenB < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dirA = current / lenA;
    Vector3 dirB = target / lenB;
    float length = Mathf::MoveTowards(lenA, lenB, maxMagnitudeDelta);
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float angle = std::acos(dot);
    if (angle <= maxRadiansDelta || dot > 1.0f - 1e-6f) return dirB * length;
    return TurnTowards(dirA, dirB, dot, maxRadiansDelta) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Same spring as Mathf::SmoothDamp, with the speed limit on the length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - targetIn;
    float maxChange = maxSpeed * smoothTime;
    float sqDist = change.sqrMagnitude();
    if (sqDist > maxChange * maxChange) change = change / std::sqrt(sqDist) * maxChange;
    Vector3 target = current - change;

    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;

    if (Dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        currentVelocity = zero();
    }
    return output;
}

}  // namespace engine
