#pragma once

namespace zt {

// Helpers over animation state types.
class FStateUtils {
public:
    // The configured type to show for a requested one: riding turns the
    // moving types 1 to 4 into 201 and standing 5, 6 into 205; in fight run,
    // walk and stand take their fight forms (2, 4, 6), out of fight the
    // plain ones (1, 3, 5).
    static int ModifyStateId(int stateType, bool inFight, bool mounted);
};

}  // namespace zt
