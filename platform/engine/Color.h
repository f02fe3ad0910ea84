/*
 * Holds a colour as four floats together with its arithmetic. The operators work channel by
 * channel and treat alpha like the rest, and nothing limits their results to 0..1. The compound
 * operators are built on the plain ones, and Lerp limits its factor before handing over to
 * LerpUnclamped. Approximate comparison is left to Vector4.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/engine/Vector4.h"

namespace engine {

// Linear RGBA colour in floats, nominally 0..1 (not clamped). Converts
// implicitly to and from Vector4, as the engine's did.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is therefore fully transparent black, unlike black(), which is opaque.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    // Leaving out alpha means opaque.
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}  // implicit, as the engine had it
    constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engine's yellow is a warm one, RGBA(255, 235, 4, 255), not (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Indices 0 to 3 stand for r, g, b and a. The returned reference lets callers write to the
    // channel; any other index throws.
    float& operator[](int index) {
        switch (index) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: throw std::out_of_range("Invalid Color index!");
        }
    }
    float operator[](int index) const {
        switch (index) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: throw std::out_of_range("Invalid Color index!");
        }
    }

    // Perceived brightness with the usual luma weights.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha takes no part, so an opaque black still gives 0.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    // Exact comparison, as the engine's Equals; == is the approximate one.
    constexpr bool Equals(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    // "RGBA(1.000, 0.000, 0.000, 1.000)"
    std::string ToString() const;

    // Limiting t to 0..1 keeps the result between the two colours: t = 1.5 gives b.
    static constexpr Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A factor outside 0..1 carries on past the ends. Going from 0.2 to 0.6 with t = 1.5 gives
    // 0.8.
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

// Alpha is added too, so the sum of two opaque colours has alpha 2 until someone clamps it.
constexpr Color operator+(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
constexpr Color operator-(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
constexpr Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Scaling dims and fades at once: white times 0.5 has alpha 0.5 as well.
constexpr Color operator*(const Color& a, float d) { return {a.r * d, a.g * d, a.b * d, a.a * d}; }
constexpr Color operator*(float d, const Color& a) { return {a.r * d, a.g * d, a.b * d, a.a * d}; }
constexpr Color operator/(const Color& a, float d) { return {a.r / d, a.g / d, a.b / d, a.a / d}; }
constexpr Color& operator+=(Color& a, const Color& b) { return a = a + b; }
constexpr Color& operator-=(Color& a, const Color& b) { return a = a - b; }
constexpr Color& operator*=(Color& a, const Color& b) { return a = a * b; }
constexpr Color& operator*=(Color& a, float d) { return a = a * d; }
// Approximate, compared as Vector4 as the engine did.
constexpr bool operator==(const Color& a, const Color& b) {
    // The tolerance is the one in Vector4's own ==, so colours equal here may still differ under
    // Equals.
    return Vector4(a.r, a.g, a.b, a.a) == Vector4(b.r, b.g, b.b, b.a);
}

}  // namespace engine
