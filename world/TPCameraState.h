#pragma once

#include <string>

#include "platform/engine/Vector3.h"

namespace zt {

// A named configuration of the third-person camera. The fields after the name
// are its settings, in record order.
struct TPCameraState {
    explicit TPCameraState(std::string name = {}) : name(std::move(name)) {}

    std::string name;
    float distance = -1.0f;
    float damping = 0.35f;
    float pitch = 45.0f;
    float fieldOfView = 60.0f;
    float maxDistance = 10.0f;
    float minDistance = 0.0f;
    float rotateSpeed = 15.0f;
    float zoomSpeed = 3.7f;
    float heightOffset = 1.5f;
    engine::Vector3 targetOffset;
    float lockedDistance = 0.0f;
};

}  // namespace zt
