#include "platform/engine/Random.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <utility>

namespace engine {

namespace {

struct Generator {
    std::mutex mutex;
    bool seeded = false;
    std::uint32_t s[4] = {0, 0, 0, 0};

    void Seed(std::uint32_t seed) {
        // The usual Mersenne-Twister initialisation spreads one word over four.
        s[0] = seed;
        s[1] = s[0] * 1812433253u + 1u;
        s[2] = s[1] * 1812433253u + 1u;
        s[3] = s[2] * 1812433253u + 1u;
        seeded = true;
    }

    void EnsureSeeded() {
        if (seeded) return;
        auto now = std::chrono::system_clock::now().time_since_epoch().count();
        Seed(static_cast<std::uint32_t>(now) ^ static_cast<std::uint32_t>(static_cast<std::uint64_t>(now) >> 32));
    }

    std::uint32_t Next() {
        EnsureSeeded();
        std::uint32_t t = s[0] ^ (s[0] << 11);
        s[0] = s[1];
        s[1] = s[2];
        s[2] = s[3];
        s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
        return s[3];
    }

    // 23 random bits over 2^23 - 1, so both 0 and 1 can come out.
    float Value() { return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f; }
};

Generator& Gen() {
    static Generator generator;
    return generator;
}

constexpr float kTwoPi = 2.0f * Mathf::PI;

}  // namespace

void Random::InitState(int seed) {
    Generator& g = Gen();
    std::lock_guard lock(g.mutex);
    g.Seed(static_cast<std::uint32_t>(seed));
}

Random::State Random::GetState() {
    Generator& g = Gen();
    std::lock_guard lock(g.mutex);
    g.EnsureSeeded();
    return {static_cast<std::int32_t>(g.s[0]), static_cast<std::int32_t>(g.s[1]), static_cast<std::int32_t>(g.s[2]),
            static_cast<std::int32_t>(g.s[3])};
}

void Random::SetState(const State& state) {
    Generator& g = Gen();
    std::lock_guard lock(g.mutex);
    g.s[0] = static_cast<std::uint32_t>(state.s0);
    g.s[1] = static_cast<std::uint32_t>(state.s1);
    g.s[2] = static_cast<std::uint32_t>(state.s2);
    g.s[3] = static_cast<std::uint32_t>(state.s3);
    // An all-zero xorshift state would only ever yield zeros; take it as seed 0.
    if ((g.s[0] | g.s[1] | g.s[2] | g.s[3]) == 0) g.Seed(0);
    g.seeded = true;
}

void Random::ResetForTest() {
    Generator& g = Gen();
    std::lock_guard lock(g.mutex);
    g.seeded = false;
    g.s[0] = g.s[1] = g.s[2] = g.s[3] = 0;
}

float Random::value() {
    Generator& g = Gen();
    std::lock_guard lock(g.mutex);
    return g.Value();
}

float Random::Range(float min, float maxInclusive) {
    float t = value();
    // The clamp keeps float rounding of the lerp from stepping past a bound.
    float lo = Mathf::Min(min, maxInclusive);
    float hi = Mathf::Max(min, maxInclusive);
    return Mathf::Clamp(min + (maxInclusive - min) * t, lo, hi);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive == min) return min;
    if (maxExclusive < min) std::swap(min, maxExclusive);
    // Unsigned span: the full int range would overflow a signed difference.
    std::uint32_t span = static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(min);
    Generator& g = Gen();
    std::lock_guard lock(g.mutex);
    return static_cast<int>(static_cast<std::uint32_t>(min) + g.Next() % span);
}

Vector2 Random::insideUnitCircle() {
    // sqrt of the radius draw spreads points evenly over the area.
    float angle = value() * kTwoPi;
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
    // Uniform height and longitude give a uniform point on the sphere.
    float z = Range(-1.0f, 1.0f);
    float angle = value() * kTwoPi;
    float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return Vector3(ring * std::cos(angle), ring * std::sin(angle), z).normalized();
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion Random::rotation() {
    // Shoemake's method: three uniform draws give a uniform unit quaternion.
    float u1 = value();
    float u2 = value() * kTwoPi;
    float u3 = value() * kTwoPi;
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).normalized();
}

}  // namespace engine
