#pragma once

#include <cstdint>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace engine {

// Process-wide xorshift128 generator, as the engine's Random. InitState(seed)
// makes every following draw reproducible; without it the state is seeded
// from the wall clock at the first draw. Calls are serialised by a lock, but
// a sequence is only reproducible when one thread draws.
class Random {
public:
    // The whole generator state; save it and set it back to replay draws.
    struct State {
        std::int32_t s0 = 0;
        std::int32_t s1 = 0;
        std::int32_t s2 = 0;
        std::int32_t s3 = 0;
        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State GetState();
    // An all-zero state (which xorshift cannot leave) is taken as InitState(0).
    static void SetState(const State& state);

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max], both ends included (either order).
    static float Range(float min, float maxInclusive);
    // Uniform in [min, maxExclusive). Equal bounds give min; reversed bounds
    // are swapped, giving a value in [maxExclusive, min).
    static int Range(int min, int maxExclusive);

    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    // Uniformly distributed over all rotations.
    static Quaternion rotation();
    static Quaternion rotationUniform() { return rotation(); }

    // Back to the never-seeded state, so the next draw seeds from the clock.
    static void ResetForTest();
};

}  // namespace engine
