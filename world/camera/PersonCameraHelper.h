#pragma once

#include "platform/engine/Vector3.h"
#include "world/camera/PersonCameraListData.h"

namespace zt {

struct ClipPlanePoints {
    engine::Vector3 UpperLeft;
    engine::Vector3 UpperRight;
    engine::Vector3 LowerLeft;
    engine::Vector3 LowerRight;
};

// Camera routines of the person camera, with the game camera's rules.
class PersonCameraHelper {
public:
    // Brought into [-360, 360] by whole turns, then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);
    // The main camera's near-plane corners seen from position; zero points without one.
    static ClipPlanePoints ClipPlaneAtNear(const engine::Vector3& position);
};

// Blend and copy of person camera states, as for the game camera's.
class PersonCameraMethods {
public:
    static void Slerp(PersonCameraState& to, const PersonCameraState& from, float t);
    // Every field but the name.
    static void CopyState(PersonCameraState& to, const PersonCameraState& from);
};

}  // namespace zt
