/*
 * Provides the four-component vector with arithmetic, interpolation, stepping and projection, and
 * holds the conversions to and from the two smaller vectors, which therefore need not know it. The
 * w component is treated like the other three throughout, in lengths, dot products and
 * comparisons; nothing here divides by it. Functions that need the vector operators are declared
 * in the struct and defined after those operators.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace engine {

// 4D vector (homogeneous points, matrix columns). Converts implicitly to and
// from Vector2 and Vector3 (missing components zero, extra ones dropped).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Normalize compares it with a length, while == squares it to compare with a squared length.
    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    constexpr Vector4(float x, float y) : x(x), y(y), z(0.0f), w(0.0f) {}
    // The w of 0 marks a direction in homogeneous coordinates, which a matrix translation does not
    // move. For a point, pass w as 1 through the four-argument constructor.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}  // implicit, as the engine had it
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}  // implicit, as the engine had it
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    constexpr operator Vector3() const { return {x, y, z}; }
    // Needed beside the Vector3 conversion because C++ applies at most one user-defined conversion
    // implicitly, so a Vector4 would not reach Vector2 by way of Vector3.
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // The returned reference allows writing by index, in the order x, y, z, w from 0 to 3. Other
    // indexes, negative ones included, throw.
    float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Invalid Vector4 index!");
        }
    }
    float operator[](int index) const {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Invalid Vector4 index!");
        }
    }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    constexpr void Scale(const Vector4& scale) {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
        w *= scale.w;
    }

    // Since w counts, (0, 0, 0, 1) has length 1, and a point's length here differs from that of
    // its x, y, z part.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    inline Vector4 normalized() const;
    inline void Normalize();

    // Exact comparison, as the engine's Equals; == is the approximate one.
    constexpr bool Equals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

    std::string ToString() const;

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr float SqrMagnitude(const Vector4& v) { return v.sqrMagnitude(); }
    static inline float Magnitude(const Vector4& v) { return v.magnitude(); }
    static inline Vector4 Normalize(const Vector4& v) { return v.normalized(); }
    static inline float Distance(const Vector4& a, const Vector4& b);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Works per component, so the result can mix both inputs and equal neither: x 1 and y 5
    // against x 3 and y 2 gives x 1 and y 2.
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // Limits t before handing over, so the result stays between a and b; use LerpUnclamped to go
    // beyond the ends.
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static inline Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static inline Vector4 Project(const Vector4& a, const Vector4& b);
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, const Vector4& a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
// A zero d is not caught and gives infinities or NaN. Normalize, MoveTowards and Project therefore
// test their divisor first.
constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
constexpr Vector4& operator+=(Vector4& a, const Vector4& b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, const Vector4& b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
constexpr Vector4& operator/=(Vector4& a, float d) { return a = a / d; }
// Approximate, as the engine's: the squared length of the difference below 1e-10.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}

inline Vector4 Vector4::normalized() const {
    Vector4 v = *this;
    v.Normalize();
    return v;
}

inline void Vector4::Normalize() {
    // (1, 1, 1, 1) has length 2 and becomes (0.5, 0.5, 0.5, 0.5). This scales to unit length and
    // is not the division by w that turns a homogeneous point into a plain one.
    float mag = magnitude();
    *this = mag > kEpsilon ? *this / mag : zero();
}

inline float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

inline Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 diff = target - current;
    float sqDist = diff.sqrMagnitude();
    // Equal vectors return here before the division by their distance. A step that reaches or
    // exceeds the distance returns target exactly, so repeated calls with a positive step settle
    // there instead of swinging around it.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // From zero towards (2, 2, 2, 2), 4 away, a step of 1 gives (0.5, 0.5, 0.5, 0.5).
    return current + diff / std::sqrt(sqDist) * maxDistanceDelta;
}

inline Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sqrMag = Dot(b, b);
    // A b of almost no length has no direction to project on, and the division below would be by
    // zero for a zero b.
    if (sqrMag < Mathf::Epsilon) return zero();
    // b need not have length 1, as its squared length is divided out: a = (1, 2, 3, 4) on b = (0,
    // 0, 0, 2) gives 8 / 4 = 2 times b, or (0, 0, 0, 4).
    return b * (Dot(a, b) / sqrMag);
}

}  // namespace engine
