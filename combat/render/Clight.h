#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RenderSettings.h"

namespace zt {

// Publishes one light's direction, colour and intensity as global shader
// values every frame.
class Clight : public engine::MonoBehaviour {
public:
    static constexpr const char* DirectionName = "_SceneLightDir";
    static constexpr const char* ColorName = "_SceneLightColor";
    static constexpr const char* IntensityName = "_SceneLightIntensity";

    engine::Ref<engine::Light> sceneLight;

    void Start() override {}
    void Update() override;
};

}  // namespace zt
