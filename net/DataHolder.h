#pragma once

#include <string>

namespace zt {

// Tuning of the follow camera, stored as a settings asset; the camera copies
// these after loading it. Values in the asset file override the defaults.
struct DataHolder {
    float distance = 7.0f;
    float height = 4.0f;
    float maxPitch = 75.0f;
    float minPitch = -75.0f;
    float rotateDamping = 1.0f;
    float heightDamping = 1.0f;
    float zoomSpeed = 1.1f;
    float zoomDamping = 1.0f;
    float maxDistance = 15.0f;
    float pitchSpeed = 10.0f;
    float yawSpeed = 10.0f;
    float followSpeed = 10.0f;
    float lookSpeed = 10.0f;
    std::string targetBoneName = "CameraTarget";
};

}  // namespace zt
