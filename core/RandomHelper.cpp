/*
 * Turns the draws of one lazily made generator, shared by all callers, into bytes, colours,
 * numbers and vectors. Slot owns that generator and generator() fills the slot when it is empty,
 * so a draw needs no setup call. The vector and colour methods build on the scalar and byte ones,
 * so a change in how many draws a method uses, or in their order, changes what a seeded generator
 * replays to a test.
 */
#include "core/RandomHelper.h"

#include <cmath>
#include <memory>

#include "platform/engine/StaticState.h"

namespace zt {

namespace {

// The slot is a local static, so it exists before its first use whatever the start-up order. The
// reset hook is registered once, on the first call, and empties the slot; the next draw then makes
// a new generator.
std::unique_ptr<RandomGenerator>& Slot() {
    static std::unique_ptr<RandomGenerator> slot;
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] { Slot().reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

}  // namespace

RandomGenerator& RandomHelper::generator() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<RandomGenerator>(BaseRandomHelper::CreateRandom());
    return *slot;
}

void RandomHelper::GenerateNewRandomGenerator() {
    Slot() = std::make_unique<RandomGenerator>(BaseRandomHelper::CreateRandom());
}

void RandomHelper::SetGeneratorForTest(RandomGenerator generator) {
    Slot() = std::make_unique<RandomGenerator>(generator);
}

std::uint8_t RandomHelper::GetRandomByte() {
    std::uint8_t byte = 0;
    generator().NextBytes(std::span<std::uint8_t>(&byte, 1));
    return byte;
}

void RandomHelper::GetRandomBytes(std::span<std::uint8_t> bytes) { generator().NextBytes(bytes); }

engine::Color RandomHelper::GetRandomColor() {
    std::uint8_t bytes[4];
    GetRandomBytes(bytes);
    return {static_cast<float>(bytes[0]), static_cast<float>(bytes[1]), static_cast<float>(bytes[2]),
            static_cast<float>(bytes[3])};
}

engine::Color RandomHelper::GetRandomColor(std::int32_t alpha) {
    std::uint8_t bytes[3];
    GetRandomBytes(bytes);
    // An alpha outside the byte range is pulled to the nearer end: 300 becomes 255 and -5 becomes
    // 0.
    std::int32_t clamped = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
    return {static_cast<float>(bytes[0]), static_cast<float>(bytes[1]), static_cast<float>(bytes[2]),
            static_cast<float>(clamped)};
}

float RandomHelper::GetRandomFloat() { return static_cast<float>(generator().NextDouble()); }

float RandomHelper::GetRandomFloat(float max) { return GetRandomFloat() * max; }

float RandomHelper::GetRandomFloat(float min, float max) {
    // An empty or reversed range, or a NaN bound, gives max and uses up no draw.
    if (!(min < max)) return max;
    return min + (max - min) * GetRandomFloat();
}

std::int32_t RandomHelper::GetRandomInt(bool nonNegativeOnly) {
    if (nonNegativeOnly) return generator().Next();
    // Two draws are used: the first picks the sign by being odd or even, the second gives the
    // size.
    bool negative = generator().Next() % 2 == 1;
    std::int32_t magnitude = generator().Next();
    return negative ? -magnitude : magnitude;
}

std::int32_t RandomHelper::GetRandomInt(std::int32_t max) {
    if (max == 0) return 0;
    // With a draw of 7, a max of 3 gives 1 and a max of -3 gives -1.
    std::int32_t next = generator().Next();
    // The remainder keeps the dividend's sign, so a negative max gives (max, 0].
    return max > 0 ? next % max : -(next % max);
}

std::int32_t RandomHelper::GetRandomInt(std::int32_t min, std::int32_t max) {
    if (min >= max) return max;
    return generator().Next(min, max);
}

bool RandomHelper::GetRandomBoolean() { return GetRandomInt(2) != 0; }

engine::Vector3 RandomHelper::GetRandomNormalVector3() {
    // Separate locals fix the draw order as x, y, z; constructor arguments in parentheses may be
    // evaluated in any order.
    float x = static_cast<float>(GetRandomInt(false));
    float y = static_cast<float>(GetRandomInt(false));
    float z = static_cast<float>(GetRandomInt(false));
    return engine::Vector3(x, y, z).normalized();
}

engine::Vector3 RandomHelper::GetRandomVector3() {
    float x = static_cast<float>(GetRandomInt(false)) * GetRandomFloat();
    float y = static_cast<float>(GetRandomInt(false)) * GetRandomFloat();
    float z = static_cast<float>(GetRandomInt(false)) * GetRandomFloat();
    return {x, y, z};
}

engine::Vector3 RandomHelper::GetRandomVector3(float x, float y, float z) {
    float rx = GetRandomFloat(x);
    float ry = GetRandomFloat(y);
    float rz = GetRandomFloat(z);
    return {rx, ry, rz};
}

engine::Vector3 RandomHelper::GetRandomVector3(float minX, float maxX, float minY, float maxY, float minZ,
                                               float maxZ) {
    float x = GetRandomFloat(minX, maxX);
    float y = GetRandomFloat(minY, maxY);
    float z = GetRandomFloat(minZ, maxZ);
    return {x, y, z};
}

engine::Vector2 RandomHelper::GetRandomVector2() {
    float x = static_cast<float>(GetRandomInt(false)) * GetRandomFloat();
    float y = static_cast<float>(GetRandomInt(false)) * GetRandomFloat();
    return {x, y};
}

engine::Vector2 RandomHelper::GetRandomVector2(float x, float y) {
    float rx = GetRandomFloat(x);
    float ry = GetRandomFloat(y);
    return {rx, ry};
}

engine::Vector2 RandomHelper::GetRandomVector2(float minX, float maxX, float minY, float maxY) {
    float x = GetRandomFloat(minX, maxX);
    float y = GetRandomFloat(minY, maxY);
    return {x, y};
}

engine::Vector3 RandomHelper::GetRandomVector3InRangeCircle(float radius, float y) {
    float r = GetRandomFloat(0.0f, radius);
    // The factor is pi / 180, turning degrees into radians for sin and cos. Angle 0 points along
    // +z and 90 along +x, so r = 2 at 90 degrees lands at about x = 2, z = 0.
    double angle = GetRandomFloat(0.0f, 360.0f) * 0.017453292519943295;
    return {static_cast<float>(r * std::sin(angle)), y, static_cast<float>(r * std::cos(angle))};
}

}  // namespace zt
