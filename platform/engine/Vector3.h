/*
 * Provides the x, y, z vector with its arithmetic, projections, angles and movement steps, and
 * ties it to Vector2 by conversions in both directions. Those conversions live here, so Vector2.h
 * needs no knowledge of this type. As with Vector2, bodies that use the vector operators follow
 * them, while the longer turning and damping functions are in Vector3.cpp and call back into
 * Cross, Dot, LerpUnclamped and MoveTowards. Most functions return a new value; Set, the
 * one-argument Scale, the member Normalize and the compound assignments change their operand.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/engine/Vector2.h"

namespace engine {

// 3D vector in 32-bit floats, left-handed with y up and z forward. == is
// approximate and Normalize turns near-zero vectors into zero, as the
// engine's did. Converts implicitly to and from Vector2 (z dropped / zero).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Vector3.cpp also uses this limit: when either vector is shorter, Slerp and RotateTowards
    // treat it as having no direction and move in a straight line instead.
    static constexpr float kEpsilon = 1e-5f;
    // Bounds the product of both lengths in Angle, not a single length: two vectors 1e-8 long give
    // 1e-16 and count as having no angle.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
    // Because both directions are implicit, adding a Vector2 to a Vector3 does not compile: the
    // two operator+ overloads fit equally well. Convert one side by name. A round trip through
    // Vector2 loses z.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}  // implicit, as the engine had it
    constexpr operator Vector2() const { return {x, y}; }               // implicit, as the engine had it

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Invalid Vector3 index!");
        }
    }
    float operator[](int index) const {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Invalid Vector3 index!");
        }
    }

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    constexpr void Scale(const Vector3& scale) {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    inline Vector3 normalized() const;
    inline void Normalize();

    // Exact comparison, as the engine's Equals; == is the approximate one.
    constexpr bool Equals(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }

    std::string ToString() const;

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping a and b flips the sign: right x up is forward, up x right is
    // back. Parallel vectors give zero, so the result cannot serve as an axis for them.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static inline float Magnitude(const Vector3& v) { return v.magnitude(); }
    // Returns a copy and leaves v as it was, unlike the member Normalize(), which overwrites the
    // vector.
    static inline Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static inline float Distance(const Vector3& a, const Vector3& b);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Follows the straight line, so the length can dip on the way: halfway from (1, 0, 0) to (0,
    // 0, 1) is (0.5, 0, 0.5), about 0.71 long, where Slerp keeps length 1.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static inline Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static inline Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    static inline Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    static inline Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static inline Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // Unsigned angle in degrees.
    static inline float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, negative when the turn from `from` to `to` runs
    // against `axis` (same sense as Quaternion::AngleAxis).
    static inline float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Interpolates the direction along the great circle and the length linearly.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // From (2, 0, 0) to (0, 4, 0) at t 0.5 the length is 3 and the turn 45 degrees, giving about
    // (2.12, 2.12, 0). Nearly parallel directions are blended and normalized instead, as their
    // cross product is too small for an axis; opposite ones turn about an arbitrary perpendicular
    // axis.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Turns current towards target by at most maxRadiansDelta and changes its
    // length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // maxSpeed limits the length of the whole step, not each axis, so a capped move keeps its
    // direction. If the result would pass the target, it becomes the target and currentVelocity is
    // reset to zero.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
constexpr Vector3& operator+=(Vector3& a, const Vector3& b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, const Vector3& b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
constexpr Vector3& operator/=(Vector3& a, float d) { return a = a / d; }
// Approximate, as the engine's: the squared length of the difference below 1e-10.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    // The three axes add up: a difference of 0.000006 on one axis passes, but on all three the sum
    // is 1.08e-10 and the vectors are unequal.
    return (a - b).sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon;
}

inline Vector3 Vector3::normalized() const {
    Vector3 v = *this;
    v.Normalize();
    return v;
}

inline void Vector3::Normalize() {
    float mag = magnitude();
    *this = mag > kEpsilon ? *this / mag : zero();
}

inline float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

inline Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 diff = target - current;
    float sqDist = diff.sqrMagnitude();
    // Squared lengths are compared, so the sign of the step is tested first; a negative step never
    // snaps to target but moves away from it.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + diff / std::sqrt(sqDist) * maxDistanceDelta;
}

inline Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // The factor is right only for a normal of length 1. Direction (1, -1, 0) on (0, 1, 0) gives
    // (1, 1, 0); with (0, 2, 0) it would be (1, 7, 0).
    float factor = -2.0f * Dot(inNormal, inDirection);
    return factor * inNormal + inDirection;
}

inline Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return vector / std::sqrt(sqrMag) * maxLength;
    return vector;
}

inline Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have other lengths than 1: (3, 4, 0) on (2, 0,
    // 0) is 6 / 4 = 1.5 times onNormal, or (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

inline Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    // With no usable normal there is nothing to remove, so the vector stays whole. Project returns
    // zero in that case, so the two results still add up to the input.
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

inline float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Without the clamp, rounding on parallel vectors could hand acos a value just over 1 and
    // yield NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

inline float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the side that axis points to counts, not its length. From forward to right the cross
    // product is up, so axis up gives 90 and axis down -90. The size is the full angle between the
    // vectors, not the angle seen along axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

}  // namespace engine
