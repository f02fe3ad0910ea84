#include "world/SceneConfData.h"

#include "world/camera/TPCameraListData.h"

namespace zt {

void RegisterWorldScripts(engine::ScriptRegistration& registration) {
    registration.AddScriptable<SceneConfData>("SceneConfData");
    registration.AddScriptable<TPCameraListData>("TPCameraListData");
    ZT_USE_SCRIPT(registration, TPCamera);
    ZT_USE_SCRIPT(registration, CameraCollider);
    ZT_USE_SCRIPT(registration, CameraShake);
    ZT_USE_SCRIPT(registration, UIMainMapPanel);
    ZT_USE_SCRIPT(registration, UIDotItem);
}

}  // namespace zt
