#pragma once

#include <string>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/ScriptableObject.h"

namespace zt {

// Tuning of the smooth follow camera, stored as a settings asset
// (registered as "DataHolder"); the camera copies these after loading it and,
// in lock mode, keeps its last distance and angles here. Values in the asset
// file override the defaults.
class DataHolder : public engine::ScriptableObject {
public:
    // The follow camera's free mode, the mode a new asset starts in.
    static constexpr const char* FreeModeName = "FreeMode";

    float distance = 7.0f;
    float dragSensitivity = 4.0f;
    float pitchMax = 75.0f;
    float pitchMin = -75.0f;
    float rotateDamping = 1.0f;
    float groundHeight = 1.0f;
    float zoomMin = 1.1f;
    float scaleSensitivity = 1.0f;
    float zoomMax = 15.0f;
    float lastDistance = 10.0f;
    float lastYaw = 10.0f;
    float lastPitch = 10.0f;
    float lookSpeed = 10.0f;
    std::string cameraMode = FreeModeName;

    static void Fields(engine::RecordFields<DataHolder>& f) {
        f.Field("distance", &DataHolder::distance)
            .Field("dragSensitivity", &DataHolder::dragSensitivity)
            .Field("pitchMax", &DataHolder::pitchMax)
            .Field("pitchMin", &DataHolder::pitchMin)
            .Field("rotateDamping", &DataHolder::rotateDamping)
            .Field("groundHeight", &DataHolder::groundHeight)
            .Field("zoomMin", &DataHolder::zoomMin)
            .Field("scaleSensitivity", &DataHolder::scaleSensitivity)
            .Field("zoomMax", &DataHolder::zoomMax)
            .Field("lastDistance", &DataHolder::lastDistance)
            .Field("lastYaw", &DataHolder::lastYaw)
            .Field("lastPitch", &DataHolder::lastPitch)
            .Field("lookSpeed", &DataHolder::lookSpeed)
            .Field("cameraMode", &DataHolder::cameraMode);
    }
};

}  // namespace zt
