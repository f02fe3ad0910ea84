/*
 * Backs the public static settings with one Settings object; each public name is a reference to a
 * field of it. The references are bound during static initialisation, and the first binding builds
 * the object and registers the reset hook. A reset assigns fresh defaults in place, so the
 * references stay valid. SupportsRenderTextureFormat reads through the same references, so it
 * follows whatever a test has set.
 */
#include "platform/engine/RenderSettings.h"

#include <algorithm>

#include "platform/engine/StaticState.h"

namespace engine {

namespace {
// One instance of each: the public names are references into them, so a
// reset restores every default from its one definition.
struct Settings {
    detail::RenderSettingsValues render;
    detail::LightmapSettingsValues lightmap;
    detail::SystemInfoValues system;
};

Settings& State() {
    static Settings settings;
    // A static initialiser runs once, so the hook is registered a single time however many
    // references below call State.
    static const bool registered = [] {
        // Assigns over the existing object rather than making another: the field addresses must
        // not change, because the references below point at them.
        StaticState::AddResetHook([] { State() = Settings{}; });
        return true;
    }();
    (void)registered;
    return settings;
}
}  // namespace

// Bound in this file's dynamic initialisation, so static initialisers in other files must not rely
// on these names being ready.
bool& RenderSettings::fog = State().render.fog;
FogMode& RenderSettings::fogMode = State().render.fogMode;
float& RenderSettings::fogStartDistance = State().render.fogStartDistance;
float& RenderSettings::fogEndDistance = State().render.fogEndDistance;
float& RenderSettings::fogDensity = State().render.fogDensity;
Color& RenderSettings::fogColor = State().render.fogColor;
AmbientMode& RenderSettings::ambientMode = State().render.ambientMode;
Color& RenderSettings::ambientLight = State().render.ambientLight;
float& RenderSettings::ambientIntensity = State().render.ambientIntensity;
MaterialPtr& RenderSettings::skybox = State().render.skybox;
float& RenderSettings::reflectionIntensity = State().render.reflectionIntensity;
float& RenderSettings::flareStrength = State().render.flareStrength;
float& RenderSettings::haloStrength = State().render.haloStrength;

// Assigning to this name replaces the list inside State; it does not rebind the reference, so a
// reset still reaches it.
std::vector<LightmapData>& LightmapSettings::lightmaps = State().lightmap.lightmaps;
LightmapsMode& LightmapSettings::lightmapsMode = State().lightmap.lightmapsMode;

float& SystemInfo::batteryLevel = State().system.batteryLevel;
bool& SystemInfo::supportsImageEffects = State().system.supportsImageEffects;
bool& SystemInfo::supportsRenderTextures = State().system.supportsRenderTextures;
bool& SystemInfo::supportsShadows = State().system.supportsShadows;
bool& SystemInfo::supportsComputeShaders = State().system.supportsComputeShaders;
bool& SystemInfo::supports3DTextures = State().system.supports3DTextures;
int& SystemInfo::supportedRenderTargetCount = State().system.supportedRenderTargetCount;
int& SystemInfo::graphicsShaderLevel = State().system.graphicsShaderLevel;
int& SystemInfo::graphicsMemorySize = State().system.graphicsMemorySize;
int& SystemInfo::systemMemorySize = State().system.systemMemorySize;
int& SystemInfo::processorCount = State().system.processorCount;
std::string& SystemInfo::deviceModel = State().system.deviceModel;
std::string& SystemInfo::deviceName = State().system.deviceName;
std::string& SystemInfo::deviceUniqueIdentifier = State().system.deviceUniqueIdentifier;
std::string& SystemInfo::graphicsDeviceName = State().system.graphicsDeviceName;
std::string& SystemInfo::graphicsDeviceVersion = State().system.graphicsDeviceVersion;
std::string& SystemInfo::operatingSystem = State().system.operatingSystem;
std::vector<RenderTextureFormat>& SystemInfo::unsupportedRenderTextureFormats = State().system.unsupportedRenderTextureFormats;

// Without render texture support the answer is false for each format and the list is not
// consulted. Otherwise a format is refused only if listed: with ARGBHalf in the list, ARGBHalf
// gives false and ARGB32 true.
bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) {
    return supportsRenderTextures && std::find(unsupportedRenderTextureFormats.begin(),
                                               unsupportedRenderTextureFormats.end(),
                                               format) == unsupportedRenderTextureFormats.end();
}

}  // namespace engine
