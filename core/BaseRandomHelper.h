#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace zt {

// The pseudo-random generator behind the random helpers.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}

    // In [0, 2^31 - 1).
    std::int32_t Next();
    // In [min, max); min when the range is empty.
    std::int32_t Next(std::int32_t min, std::int32_t max);
    void NextBytes(std::span<std::uint8_t> bytes);
    // In [0, 1).
    double NextDouble();

private:
    std::mt19937_64 engine_;
};

class BaseRandomHelper {
public:
    // Seeded from the system's entropy source, so generators made one right
    // after the other still differ.
    static RandomGenerator CreateRandom();
};

}  // namespace zt
