/*
 * Adds the world's script classes to the registration object its caller passes in, in one straight
 * run with no state of its own. Four data-asset types go in through AddScriptable with a name
 * string, the others through ZT_USE_SCRIPT by their identifier alone.
 */
#include "world/SceneConfData.h"

#include "net/DataHolder.h"
#include "world/camera/PersonCameraListData.h"
#include "world/camera/TPCameraListData.h"

namespace zt {

void RegisterWorldScripts(engine::ScriptRegistration& registration) {
    // Type and name are given separately here, so renaming a class leaves its registered name
    // unchanged until the string is edited too. SceneConfData::Fields names its fields by string
    // in the same way.
    registration.AddScriptable<SceneConfData>("SceneConfData");
    registration.AddScriptable<TPCameraListData>("TPCameraListData");
    ZT_USE_SCRIPT(registration, TPCamera);
    ZT_USE_SCRIPT(registration, CameraCollider);
    ZT_USE_SCRIPT(registration, CameraShake);
    registration.AddScriptable<DataHolder>("DataHolder");
    registration.AddScriptable<PersonCameraListData>("PersonCameraListData");
    ZT_USE_SCRIPT(registration, PersonCamera);
    ZT_USE_SCRIPT(registration, PersonController);
    ZT_USE_SCRIPT(registration, CameraSmoothFollow);
    ZT_USE_SCRIPT(registration, BaseAreaTrigger);
    ZT_USE_SCRIPT(registration, FogAreaTrigger);
    ZT_USE_SCRIPT(registration, AreaTrigger);
    ZT_USE_SCRIPT(registration, WeatherTimer);
    ZT_USE_SCRIPT(registration, SnowDrop);
    ZT_USE_SCRIPT(registration, WeatherSystemBak);
    ZT_USE_SCRIPT(registration, SwapMeshRain);
    ZT_USE_SCRIPT(registration, GraphicFacade);
    ZT_USE_SCRIPT(registration, USceneEditor);
    ZT_USE_SCRIPT(registration, TerrainLightmapData);
    ZT_USE_SCRIPT(registration, HeightmapComponent_UnityTerrain);
    ZT_USE_SCRIPT(registration, FlyAITrigger);
    ZT_USE_SCRIPT(registration, FlyAIObject);
    ZT_USE_SCRIPT(registration, UIMainMapPanel);
    ZT_USE_SCRIPT(registration, UIDotItem);
    ZT_USE_SCRIPT(registration, UIminimap_world_panel);
    ZT_USE_SCRIPT(registration, UIMapItem);
}

}  // namespace zt
