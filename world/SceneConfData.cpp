#include "world/SceneConfData.h"

#include "world/camera/TPCameraListData.h"

namespace zt {

void RegisterWorldScripts(engine::ScriptRegistration& registration) {
    registration.AddScriptable<SceneConfData>("SceneConfData");
    registration.AddScriptable<TPCameraListData>("TPCameraListData");
}

}  // namespace zt
