#pragma once

namespace zt {

// The automatic fight's search radii, read from the fight settings the
// first time one is needed and kept for the run.
class AutoFightConst {
public:
    static constexpr float wholeMapRange = 999999.0f;
    // Around the player for a new target, and the leash around the origin.
    static float attackRange();
    // The current target stays the target only while it is nearer than this.
    static float changeTargetRadius();

private:
    static void Compute();
};

}  // namespace zt
