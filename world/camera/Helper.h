#pragma once

#include <array>

#include "platform/engine/Vector3.h"

namespace zt {

// Camera routines of the game.
class Helper {
public:
    // Brought into [-360, 360] by whole turns, then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);
    // The corners of the main camera's near plane seen from pos: upper left,
    // upper right, lower left, lower right; four zero points without one.
    static std::array<engine::Vector3, 4> ClipPlaneAtNear(const engine::Vector3& pos);
};

}  // namespace zt
