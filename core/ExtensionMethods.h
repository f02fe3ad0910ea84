#pragma once

#include "world/camera/TPCameraState.h"

namespace zt {

// Blending and copying of third-person camera states.
class ExtensionMethods {
public:
    // Moves forward, right, minDistance, maxDistance and height of `to`
    // toward `from` by t, clamped to 0..1; the rest stays.
    static void Slerp(TPCameraState& to, const TPCameraState& from, float t);
    // Every setting of `from`; `to` keeps its name.
    static void CopyState(TPCameraState& to, const TPCameraState& from);
};

}  // namespace zt
