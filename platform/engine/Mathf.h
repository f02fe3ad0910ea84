#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

namespace engine {

// Scalar helpers with the engine's semantics in 32-bit floats; game code
// calls these rather than <cmath> so that rounding, clamping and angle
// wrapping follow the engine's rules.
struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive denormal, as the managed runtime defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
    // INT_MIN stays INT_MIN (wraps) instead of overflowing.
    static constexpr int Abs(int value) {
        return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value;
    }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) { return Extreme(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Extreme(values, false); }
    static constexpr int Min(std::initializer_list<int> values) { return Extreme(values, true); }
    static constexpr int Max(std::initializer_list<int> values) { return Extreme(values, false); }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    static inline float Floor(float f) { return std::floor(f); }
    static inline float Ceil(float f) { return std::ceil(f); }
    // Ties go to the even neighbour, as the managed runtime rounds; done
    // by hand so the current FPU rounding mode cannot change the answer.
    static inline float Round(float f) {
        if (!std::isfinite(f)) return f;
        float lower = std::floor(f);
        float diff = f - lower;
        if (diff > 0.5f) return lower + 1.0f;
        if (diff < 0.5f) return lower;
        return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    static inline int FloorToInt(float f) { return ToInt(std::floor(f)); }
    static inline int CeilToInt(float f) { return ToInt(std::ceil(f)); }
    static inline int RoundToInt(float f) { return ToInt(Round(f)); }

    static inline float Sqrt(float f) { return std::sqrt(f); }
    static inline float Pow(float f, float p) { return std::pow(f, p); }
    static inline float Exp(float power) { return std::exp(power); }
    static inline float Log(float f) { return std::log(f); }
    static inline float Log(float f, float p) {
        return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(p)));
    }
    static inline float Log10(float f) { return std::log10(f); }
    static inline float Sin(float f) { return std::sin(f); }
    static inline float Cos(float f) { return std::cos(f); }
    static inline float Tan(float f) { return std::tan(f); }
    static inline float Asin(float f) { return std::asin(f); }
    static inline float Acos(float f) { return std::acos(f); }
    static inline float Atan(float f) { return std::atan(f); }
    static inline float Atan2(float y, float x) { return std::atan2(y, x); }

    // Wraps t into [0, length].
    static inline float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static inline float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static inline float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static inline float LerpAngle(float a, float b, float t) {
        return a + DeltaAngle(a, b) * Clamp01(t);
    }
    static inline float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring towards target. The engine defaults
    // deltaTime to the frame time; here the caller passes it, so this header
    // stays free of the clock.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static inline float SmoothDamp(float current, float target, float& currentVelocity,
                                   float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }

    static inline bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Values <= 0 give 0; 2^30 and above wrap as a 32-bit int.
    static constexpr int NextPowerOfTwo(int value) {
        if (value <= 0) return 0;
        std::uint32_t v = static_cast<std::uint32_t>(value) - 1u;
        v |= v >> 1;
        v |= v >> 2;
        v |= v >> 4;
        v |= v >> 8;
        v |= v >> 16;
        return static_cast<int>(v + 1u);
    }
    // Ties go up (12 -> 16).
    static constexpr int ClosestPowerOfTwo(int value) {
        if (value <= 0) return 0;
        std::int64_t next = static_cast<std::uint32_t>(NextPowerOfTwo(value));
        std::int64_t prev = next >> 1;
        return static_cast<int>(value - prev < next - value ? prev : next);
    }
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

private:
    template <typename T>
    static constexpr T Extreme(std::initializer_list<T> values, bool smallest) {
        if (values.size() == 0) return T{};
        T result = *values.begin();
        for (T v : values) {
            if (smallest ? v < result : v > result) result = v;
        }
        return result;
    }
    // Out-of-range and NaN give INT_MIN, as the managed float-to-int
    // conversion did on x86, instead of undefined behaviour.
    static inline int ToInt(float f) {
        if (!(f >= -2147483648.0f && f < 2147483648.0f)) return std::numeric_limits<int>::min();
        return static_cast<int>(f);
    }
};

namespace detail {
// Fixed-point text as the managed runtime's invariant "F<decimals>" format gave it:
// 7 significant digits of the float, then half away from zero; values that
// round to zero print without a minus sign.
std::string FormatFixed(float value, int decimals);
}  // namespace detail

}  // namespace engine
