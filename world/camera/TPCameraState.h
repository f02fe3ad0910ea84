#pragma once

#include <string>
#include <utility>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Vector2.h"

namespace zt {

// A named configuration of the third-person camera: the camera direction as
// shares of the pivot's forward and right axes, the zoom limits, the look
// height and the lock view's angles, limits and zoom steps.
struct TPCameraState {
    explicit TPCameraState(std::string name = {}) : Name(std::move(name)) {}

    std::string Name;
    float forward = -1.0f;
    float right = 0.35f;
    float lockYaw = 45.0f;
    float lockPitch = 60.0f;
    float lockDistance = 10.0f;
    float fov = 0.0f;
    float maxDistance = 15.0f;
    float minDistance = 3.7f;
    float height = 1.5f;
    engine::Vector2 lockAngleMax{80.0f, 45.0f};  // x yaw, y pitch
    engine::Vector2 lockAngleMin{75.0f, 13.0f};
    float tiltYawStep = 1.55f;
    float tiltPitchStep = 0.25f;
    float tiltZoneFar = 10.0f;
    float tiltZoneNear = 6.0f;
    float zoomStep = 0.2f;

    static void Fields(engine::RecordFields<TPCameraState>& f) {
        f.Field("Name", &TPCameraState::Name)
            .Field("forward", &TPCameraState::forward)
            .Field("right", &TPCameraState::right)
            .Field("lockYaw", &TPCameraState::lockYaw)
            .Field("lockPitch", &TPCameraState::lockPitch)
            .Field("lockDistance", &TPCameraState::lockDistance)
            .Field("fov", &TPCameraState::fov)
            .Field("maxDistance", &TPCameraState::maxDistance)
            .Field("minDistance", &TPCameraState::minDistance)
            .Field("height", &TPCameraState::height)
            .Field("lockAngleMax", &TPCameraState::lockAngleMax)
            .Field("lockAngleMin", &TPCameraState::lockAngleMin)
            .Field("tiltYawStep", &TPCameraState::tiltYawStep)
            .Field("tiltPitchStep", &TPCameraState::tiltPitchStep)
            .Field("tiltZoneFar", &TPCameraState::tiltZoneFar)
            .Field("tiltZoneNear", &TPCameraState::tiltZoneNear)
            .Field("zoomStep", &TPCameraState::zoomStep);
    }
};

}  // namespace zt
