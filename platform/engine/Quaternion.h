#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/engine/Vector3.h"

namespace engine {

// Unit quaternion rotation, left-handed with y up. Euler angles are in
// degrees and apply z first, then x, then y. A default-constructed
// Quaternion is all zeros, as the engine's value type was; use identity().
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 1e-6f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Invalid Quaternion index!");
        }
    }
    float operator[](int index) const {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Invalid Quaternion index!");
        }
    }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Degrees, each in [0, 360). At x = +-90 the z angle is folded into y.
    Vector3 eulerAngles() const;
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Angle in degrees and unit axis; identity gives 0 around (1, 0, 0).
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // Exact comparison, as the engine's Equals; == is the approximate one.
    constexpr bool Equals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

    std::string ToString() const;

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Rotation whose forward (z) is `forward` and whose up is as close to
    // `upwards` as it can be; a zero forward gives identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    static Quaternion Inverse(const Quaternion& rotation);
    // Angle in degrees between two rotations (0 when == holds).
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Normalize(const Quaternion& q);
    // Both take the shorter way round and return a unit quaternion.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
};

// Composition: (a * b) * v rotates v by b first, then by a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    float x2 = q.x * 2.0f;
    float y2 = q.y * 2.0f;
    float z2 = q.z * 2.0f;
    float xx = q.x * x2;
    float yy = q.y * y2;
    float zz = q.z * z2;
    float xy = q.x * y2;
    float xz = q.x * z2;
    float yz = q.y * z2;
    float wx = q.w * x2;
    float wy = q.w * y2;
    float wz = q.w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

// Approximate, as the engine's: the dot product within 1e-6 of one. So q and
// -q, the same rotation, compare unequal, as they did there.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}

inline Quaternion& operator*=(Quaternion& a, const Quaternion& b) { return a = a * b; }

}  // namespace engine
