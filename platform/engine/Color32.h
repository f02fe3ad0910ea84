#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Mathf.h"

namespace engine {

// RGBA colour in bytes. Converts implicitly to and from Color: to Color by
// dividing by 255; from Color by clamping to 0..1, scaling by 255 and
// rounding half to even (the engine's Mathf.Round).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}  // implicit, as the engine had it
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    std::uint8_t& operator[](int index) {
        switch (index) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: throw std::out_of_range("Invalid Color32 index!");
        }
    }
    std::uint8_t operator[](int index) const {
        switch (index) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: throw std::out_of_range("Invalid Color32 index!");
        }
    }

    // "RGBA(255, 0, 0, 255)"
    std::string ToString() const;

    // Each channel truncated towards zero, as the engine's byte cast did.
    static constexpr Color32 Lerp(const Color32& a, const Color32& b, float t) {
        t = Mathf::Clamp01(t);
        return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
    }

private:
    static std::uint8_t ToByte(float channel) {
        // Written so that NaN lands on 0 instead of an undefined byte cast.
        float clamped = channel > 0.0f ? Mathf::Min(channel, 1.0f) : 0.0f;
        return static_cast<std::uint8_t>(Mathf::Round(clamped * 255.0f));
    }
    static constexpr std::uint8_t LerpByte(std::uint8_t from, std::uint8_t to, float t) {
        return static_cast<std::uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * t);
    }
};

// Exact, channel by channel (the engine had no == for it; Equals was exact).
constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

}  // namespace engine
