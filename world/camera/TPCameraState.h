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

    // Also the fields of a state type derived from this one (the person camera's).
    template <class R>
    static void Fields(engine::RecordFields<R>& f) {
        const auto own = []<class M>(M TPCameraState::*member) { return static_cast<M R::*>(member); };
        f.Field("Name", own(&TPCameraState::Name))
            .Field("forward", own(&TPCameraState::forward))
            .Field("right", own(&TPCameraState::right))
            .Field("lockYaw", own(&TPCameraState::lockYaw))
            .Field("lockPitch", own(&TPCameraState::lockPitch))
            .Field("lockDistance", own(&TPCameraState::lockDistance))
            .Field("fov", own(&TPCameraState::fov))
            .Field("maxDistance", own(&TPCameraState::maxDistance))
            .Field("minDistance", own(&TPCameraState::minDistance))
            .Field("height", own(&TPCameraState::height))
            .Field("lockAngleMax", own(&TPCameraState::lockAngleMax))
            .Field("lockAngleMin", own(&TPCameraState::lockAngleMin))
            .Field("tiltYawStep", own(&TPCameraState::tiltYawStep))
            .Field("tiltPitchStep", own(&TPCameraState::tiltPitchStep))
            .Field("tiltZoneFar", own(&TPCameraState::tiltZoneFar))
            .Field("tiltZoneNear", own(&TPCameraState::tiltZoneNear))
            .Field("zoomStep", own(&TPCameraState::zoomStep));
    }
};

}  // namespace zt
