#pragma once

#include "world/TPCameraState.h"

namespace zt {

// Blending and copying of third-person camera states.
class ExtensionMethods {
public:
    // Moves the five blended settings of `current` toward `target` by t,
    // clamped to 0..1.
    static void Slerp(TPCameraState& current, const TPCameraState& target, float t);
    // Every setting of `source`; the destination keeps its name.
    static void CopyState(TPCameraState& destination, const TPCameraState& source);
};

}  // namespace zt
