/*
 * Declares the global settings for rendering, lightmaps and device capabilities, and the Light
 * component. Each settings group pairs a value struct in detail, which holds the defaults, with a
 * public struct of static references that RenderSettings.cpp binds to one shared instance. Reading
 * or writing a public name reaches that instance directly, with no check in between. A new setting
 * needs a field with its default, a reference here and a binding in the .cpp; the reset then
 * covers it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Texture.h"

namespace engine {

// Numbering starts at 1, so a zeroed value matches none of these modes.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
// The values skip 2, so they cannot serve as a dense index or be looped over by counting.
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

namespace detail {
// The initialisers here are the only definition of the defaults: both the first construction and
// each reset take them from this struct.
struct RenderSettingsValues {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    float fogDensity = 0.01f;
    Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);
    float ambientIntensity = 1.0f;
    MaterialPtr skybox;
    float reflectionIntensity = 1.0f;
    float flareStrength = 1.0f;
    float haloStrength = 0.5f;
};
}  // namespace detail

// The scene's lighting and fog, as plain values; every test starts from the
// engine's defaults.
struct RenderSettings {
    // References let callers write fog = true as with a plain static, while the storage sits in
    // one object that a reset can assign as a whole.
    static bool& fog;
    static FogMode& fogMode;
    static float& fogStartDistance;
    static float& fogEndDistance;
    static float& fogDensity;
    static Color& fogColor;
    static AmbientMode& ambientMode;
    static Color& ambientLight;
    static float& ambientIntensity;
    static MaterialPtr& skybox;
    static float& reflectionIntensity;
    static float& flareStrength;
    static float& haloStrength;
};

// One baked lightmap: its colour and direction textures.
struct LightmapData {
    Texture2DPtr lightmapColor;
    Texture2DPtr lightmapDir;
};

enum class LightmapsMode { NonDirectional = 0, CombinedDirectional = 1 };

namespace detail {
struct LightmapSettingsValues {
    // Starts empty, so a scene has no lightmaps until some are assigned.
    std::vector<LightmapData> lightmaps;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
};
}  // namespace detail

struct LightmapSettings {
    static std::vector<LightmapData>& lightmaps;
    static LightmapsMode& lightmapsMode;
};

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
enum class LightRenderMode { Auto = 0, ForcePixel = 1, ForceVertex = 2 };

class Light final : public Behaviour {
public:
    // The fields declared below are plain values, so copying them leaves the two lights
    // independent of each other.
    static constexpr bool CopyOnInstantiate = true;
    // The default is not the enumerator with value 0: a zeroed LightType would mean Spot.
    LightType type = LightType::Point;
    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float intensity = 1.0f;
    float bounceIntensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    // -1 has every bit set, so no layer is masked out. Clearing bit 3, as in ~(1 << 3), leaves out
    // layer 3 alone.
    int cullingMask = -1;
    LightRenderMode renderMode = LightRenderMode::Auto;
};

namespace detail {
struct SystemInfoValues {
    float batteryLevel = -1.0f;  // unknown, as on a desktop
    bool supportsImageEffects = true;
    bool supportsRenderTextures = true;
    bool supportsShadows = true;
    // Off by default, unlike the other support flags, so a test of a compute branch has to switch
    // it on first.
    bool supportsComputeShaders = false;
    bool supports3DTextures = true;
    int supportedRenderTargetCount = 8;
    int graphicsShaderLevel = 30;
    int graphicsMemorySize = 1024;
    int systemMemorySize = 2048;
    int processorCount = 4;
    std::string deviceModel = "Linux";
    std::string deviceName = "headless";
    std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
    std::string graphicsDeviceName = "headless";
    std::string graphicsDeviceVersion = "headless 1.0";
    std::string operatingSystem = "Linux";
    // Lists exceptions rather than supported formats, so the empty default refuses none.
    std::vector<RenderTextureFormat> unsupportedRenderTextureFormats;
};
}  // namespace detail

// What the device reports of itself. Tests set the values to reach the
// branches of a weaker device.
struct SystemInfo {
    // A value written through these references stays in force for all later code until the reset
    // hook runs.
    static float& batteryLevel;  // unknown, as on a desktop
    static bool& supportsImageEffects;
    static bool& supportsRenderTextures;
    static bool& supportsShadows;
    static bool& supportsComputeShaders;
    static bool& supports3DTextures;
    static int& supportedRenderTargetCount;
    static int& graphicsShaderLevel;
    static int& graphicsMemorySize;
    static int& systemMemorySize;
    static int& processorCount;
    static std::string& deviceModel;
    static std::string& deviceName;
    static std::string& deviceUniqueIdentifier;
    static std::string& graphicsDeviceName;
    static std::string& graphicsDeviceVersion;
    static std::string& operatingSystem;
    // Every format is supported but those a test switched off.
    static std::vector<RenderTextureFormat>& unsupportedRenderTextureFormats;
    static bool SupportsRenderTextureFormat(RenderTextureFormat format);
};

}  // namespace engine
