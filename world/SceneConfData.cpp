#include "world/SceneConfData.h"

namespace zt {

void RegisterWorldScripts(engine::ScriptRegistration& registration) {
    registration.AddScriptable<SceneConfData>("SceneConfData");
}

}  // namespace zt
