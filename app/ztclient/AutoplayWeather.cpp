// The weather step of the demo: the server's weather notice after the scene
// change makes it rain, and the step waits until the rain shows (its screen
// effect on the camera rig, its keyword on) and logs it.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Shader.h"
#include "world/environment/ShaderNames.h"
#include "world/environment/WeatherSystem.h"

namespace zt::app {

namespace {

const RainDay* Rain() {
    if (!MonoBehaviourSingle<WeatherSystem>::HasInstance()) return nullptr;
    return dynamic_cast<const RainDay*>(MonoBehaviourSingle<WeatherSystem>::GetInstance()->get_currentDay());
}

}  // namespace

void Autoplay::AddWeatherSteps(std::vector<Step>& steps) {
    steps.push_back({"the server's weather shows: it rains",
                     [] { return Rain() && engine::Shader::IsKeywordEnabled(ShaderNames::RainKeyword); },
                     [] {
                         const RainDay* rain = Rain();
                         engine::Debug::Log(std::string("autoplay: it rains, the screen effect ") +
                                            (rain->get_effectObject() ? "on the camera rig" : "missing") +
                                            ", the drops " + (rain->get_particleObject() ? "on the player" : "missing"));
                     },
                     10.0f});
}

}  // namespace zt::app
