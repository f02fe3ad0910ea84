#pragma once

#include <cstdint>
#include <memory>

#include "core/BaseRandomHelper.h"
#include "platform/engine/StaticState.h"

namespace zt {

// The one generator behind the behaviour choices that draw lots (skill ties
// of the automatic fight, the pet's wandering). Seeded from entropy on first
// use; a test seeds it so the draws replay. Reset with the process state.
class AIRandom {
public:
    static void Seed(std::uint64_t seed) { Slot() = std::make_unique<RandomGenerator>(seed); }
    static void SetGenerator(RandomGenerator generator) {
        Slot() = std::make_unique<RandomGenerator>(generator);
    }

    // In [0, 1).
    static float Value() { return static_cast<float>(Generator().NextDouble()); }
    // In [min, max); min when the range is empty.
    static float Range(float min, float max) { return max > min ? min + (max - min) * Value() : min; }
    // In [min, max); min when the range is empty.
    static std::int32_t Range(std::int32_t min, std::int32_t max) { return Generator().Next(min, max); }

private:
    static std::unique_ptr<RandomGenerator>& Slot() {
        static std::unique_ptr<RandomGenerator> slot;
        static const bool registered = [] {
            engine::StaticState::AddResetHook([] { Slot().reset(); });
            return true;
        }();
        (void)registered;
        return slot;
    }
    static RandomGenerator& Generator() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<RandomGenerator>(BaseRandomHelper::CreateRandom());
        return *slot;
    }
};

}  // namespace zt
