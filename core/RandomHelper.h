#pragma once

#include <cstdint>
#include <span>

#include "core/BaseRandomHelper.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace zt {

// Class-wide random values over one generator, made on first use.
class RandomHelper {
public:
    static void GenerateNewRandomGenerator();
    // Replaces the generator with a seeded one, so a test can replay draws.
    static void SetGeneratorForTest(RandomGenerator generator);

    static std::uint8_t GetRandomByte();
    static void GetRandomBytes(std::span<std::uint8_t> bytes);
    // Components are byte values 0..255 as floats, not scaled to 0..1.
    static engine::Color GetRandomColor();
    static engine::Color GetRandomColor(std::int32_t alpha);
    static float GetRandomFloat();
    static float GetRandomFloat(float max);
    static float GetRandomFloat(float min, float max);
    static std::int32_t GetRandomInt(bool nonNegativeOnly);
    static std::int32_t GetRandomInt(std::int32_t max);
    static std::int32_t GetRandomInt(std::int32_t min, std::int32_t max);
    static bool GetRandomBoolean();
    static engine::Vector3 GetRandomNormalVector3();
    static engine::Vector3 GetRandomVector3();
    static engine::Vector3 GetRandomVector3(float x, float y, float z);
    static engine::Vector3 GetRandomVector3(float minX, float maxX, float minY, float maxY, float minZ, float maxZ);
    static engine::Vector2 GetRandomVector2();
    static engine::Vector2 GetRandomVector2(float x, float y);
    static engine::Vector2 GetRandomVector2(float minX, float maxX, float minY, float maxY);
    // A point of the horizontal disc of that radius at height y; the radius
    // is drawn uniformly, so points gather toward the centre.
    static engine::Vector3 GetRandomVector3InRangeCircle(float radius, float y);

private:
    static RandomGenerator& generator();
};

}  // namespace zt
