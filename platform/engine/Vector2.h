/*
 * Holds an x, y pair of floats and the arithmetic, interpolation and angle functions on it. Short
 * component formulas are constexpr inside the struct; functions built on the vector operators are
 * defined below those operators, because a body inside the struct could not see free operators
 * declared later. Comparisons of length use sqrMagnitude and so spare a square root. The only
 * value carried from call to call is the velocity that the caller holds for SmoothDamp.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/Mathf.h"

namespace engine {

// 2D vector in 32-bit floats with the engine's semantics: == is approximate,
// Normalize turns near-zero vectors into zero.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Used as a length in Normalize and squared in ==, so changing it moves both limits.
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    // Compare with infinite values through Equals, not ==: infinity minus infinity is NaN, and NaN
    // is never below the limit in ==.
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Invalid Vector2 index!");
        }
    }
    // Returns a copy, so a const vector can be read by index but not written; the overload above
    // returns a reference.
    float operator[](int index) const {
        switch (index) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Invalid Vector2 index!");
        }
    }

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    constexpr void Scale(const Vector2& scale) {
        x *= scale.x;
        y *= scale.y;
    }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    inline Vector2 normalized() const;
    inline void Normalize();

    // Exact comparison, as the engine's Equals; == is the approximate one.
    constexpr bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }

    std::string ToString() const;

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
    static inline float Distance(const Vector2& a, const Vector2& b);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // A t outside 0 to 1 runs past the ends: from x 2 to x 6, t 1.5 gives 8, where Lerp stops at
    // 6.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static inline Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Quarter turn counter-clockwise with the length kept: (2, 1) becomes (-1, 2).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static inline Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    static inline Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    // Unsigned angle in degrees.
    static inline float Angle(const Vector2& from, const Vector2& to);
    // Positive when `to` is counter-clockwise from `from`.
    static inline float SignedAngle(const Vector2& from, const Vector2& to);
    // Each call reads and rewrites currentVelocity, so the caller keeps one variable per moving
    // value and passes it back next time; starting from zero on each call would lose the built-up
    // speed. A smoothTime below 0.0001 is raised to it, because the code divides by it.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
// Component-wise, as the engine's Vector2 (not Vector3) offers.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
constexpr Vector2& operator+=(Vector2& a, const Vector2& b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, const Vector2& b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
constexpr Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
// Approximate, as the engine's: the squared length of the difference below 1e-10.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    // Closeness does not chain: x values 0, 0.000008 and 0.000016 are equal in neighbouring pairs,
    // but the outer two differ by 2.56e-10 when squared and are not.
    return (a - b).sqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
}

inline Vector2 Vector2::normalized() const {
    Vector2 v = *this;
    v.Normalize();
    return v;
}

inline void Vector2::Normalize() {
    // (3, 4) has length 5 and becomes (0.6, 0.8). The result is not always of length 1, since a
    // tiny vector gives zero.
    float mag = magnitude();
    *this = mag > kEpsilon ? *this / mag : zero();
}

inline float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

inline Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 diff = target - current;
    float sqDist = diff.sqrMagnitude();
    // Returning target itself makes arrival exact, and the zero test keeps 0 / 0 out of the last
    // line. The sign test is needed because squaring hides the sign: a step of -5 would count as
    // reaching a target 3 away, whereas here it moves away from it.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + diff / std::sqrt(sqDist) * maxDistanceDelta;
}

inline Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // inNormal must have length 1. Direction (1, -1) on normal (0, 1) gives dot -1, factor 2 and
    // result (1, 1).
    float factor = -2.0f * Dot(inNormal, inDirection);
    return factor * inNormal + inDirection;
}

inline Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return vector / std::sqrt(sqrMag) * maxLength;
    return vector;
}

inline float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos returns NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

inline float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The second factor is the 2D cross product: (1, 0) to (0, 1) gives 1 and so 90 degrees, the
    // reverse order -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

}  // namespace engine
