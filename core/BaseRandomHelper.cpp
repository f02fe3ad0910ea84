/*
 * Draws integers, bytes and doubles from one 64-bit Mersenne Twister held by each generator. Every
 * draw advances that engine, so the order of calls decides the values a given seed yields.
 */
#include "core/BaseRandomHelper.h"

#include <limits>

namespace zt {

std::int32_t RandomGenerator::Next() {
    std::uniform_int_distribution<std::int32_t> range(0, std::numeric_limits<std::int32_t>::max() - 1);
    return range(engine_);
}

std::int32_t RandomGenerator::Next(std::int32_t min, std::int32_t max) {
    if (min >= max) return min;
    // The distribution includes its upper bound, hence max - 1: Next(3, 5) gives 3 or 4. The early
    // return keeps the bounds from crossing.
    std::uniform_int_distribution<std::int64_t> range(min, static_cast<std::int64_t>(max) - 1);
    return static_cast<std::int32_t>(range(engine_));
}

void RandomGenerator::NextBytes(std::span<std::uint8_t> bytes) {
    // Spends one whole engine step per byte and keeps its top 8 bits.
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(engine_() >> 56);
}

double RandomGenerator::NextDouble() {
    // 53 random bits: every double of the grid in [0, 1), never 1 itself.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

RandomGenerator BaseRandomHelper::CreateRandom() {
    std::random_device entropy;
    std::uint64_t seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    return RandomGenerator(seed);
}

}  // namespace zt
