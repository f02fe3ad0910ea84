#pragma once

namespace zt::ShaderNames {

// Names the scene and effect shaders use for the weather and the time of
// day; kept in one place so the components and the shaders cannot drift.

// Weather: global keywords of the three kinds.
inline constexpr const char* RainKeyword = "WEATHER_RAIN_ON";
inline constexpr const char* SnowKeyword = "WEATHER_SNOW_ON";
inline constexpr const char* WindKeyword = "WEATHER_WIND_ON";
// Weather: shader globals.
inline constexpr const char* WeatherIntensity = "_WeatherIntensity";
inline constexpr const char* WeatherIntensity2 = "_WeatherIntensity2";
inline constexpr const char* RainStrength = "_RainStrength";
inline constexpr const char* RainColor = "_RainColor";
inline constexpr const char* RainVector = "_RainVector";
// The rain screen effect's material: found by this fragment of its shader's
// name, and faded through this float.
inline constexpr const char* RainShaderFragment = "Weather/Rain";
inline constexpr const char* RainMaterialFloat = "_RainAmount";
// The weather effect prefabs, loaded from the built-in resources.
inline constexpr const char* RainScreenPrefab = "Weather/RainScreen";
inline constexpr const char* RainParticlePrefab = "Weather/RainParticle";
inline constexpr const char* SnowPrefab = "Weather/Snow";
inline constexpr const char* WindPrefab = "Weather/Wind";

// Timed scene weather: the world-mapped textures, the snow's own globals,
// and the snow screen effect's material (found by fragment, faded by float).
inline constexpr const char* WeatherWorldMap = "_WeatherWorldMap";
inline constexpr const char* RainTexture = "_RainTex";
inline constexpr const char* RainTexture2 = "_RainTex2";
inline constexpr const char* SnowTexture = "_SnowTex";
inline constexpr const char* SnowTiling = "_SnowTiling";
inline constexpr const char* SnowVector = "_SnowVector";
inline constexpr const char* SnowShaderFragment = "Weather/Snow";
inline constexpr const char* SnowMaterialFloat = "_SnowAmount";

// Time of day: the lightmap blend.
inline constexpr const char* LightmapBlendKeyword = "LIGHTMAP_DAYNIGHT_BLEND";
inline constexpr const char* BlendFactor = "_DayNightBlend";
inline constexpr const char* DayLightmap = "_DayLightmap";
inline constexpr const char* NightLightmap = "_NightLightmap";
// Time of day: the transition skybox.
inline constexpr const char* SkyboxCopiedFloat = "_Rotation";
inline constexpr const char* SkyboxBlendShader = "Skybox/DayNightBlend";
inline constexpr const char* SkyboxBlendMaterial = "SkyboxDayNightBlend";
// A night face of the six-sided skybox and the blend material's slot for it.
struct SkyboxFacePair {
    const char* nightFace;
    const char* blendSlot;
};
inline constexpr SkyboxFacePair SkyboxNightFaces[6] = {
    {"_FrontTex", "_FrontTex2"}, {"_BackTex", "_BackTex2"}, {"_LeftTex", "_LeftTex2"},
    {"_RightTex", "_RightTex2"}, {"_UpTex", "_UpTex2"},     {"_DownTex", "_DownTex2"},
};
// Between a material's name and its lightmap index in a prepared copy's name.
inline constexpr const char* LightmapCopySeparator = "#";

}  // namespace zt::ShaderNames
