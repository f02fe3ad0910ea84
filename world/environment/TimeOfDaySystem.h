#pragma once

#include <unordered_map>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector4.h"

namespace zt {

class TimeOfDaySystem;

// One prepared material: the copy of a shared material for one lightmap.
struct LightMapInfo {
    int lightmapIndex = -1;
    engine::Vector4 lightmapScaleOffset = engine::Vector4(0, 0, 0, 0);
    engine::MaterialPtr material;
};

// Gives its renderer's shared material the day and night lightmap of the
// renderer's own lightmap just before it is drawn, so renderers sharing a
// material need no copies.
class SceneShadeInfo : public engine::MonoBehaviour {
public:
    int lightmapIndex = -1;
    engine::Ref<engine::Renderer> render;
    engine::Ref<TimeOfDaySystem> timeOfDaySystem;

    void setTimeOfDaySystem(TimeOfDaySystem* system);
    void Start() override;
    void OnWillRenderObject() override;
};

// Alternates day and night on its own timer and, in the last seconds of
// each half, blends the lightmaps, skybox, lights, ambient light and fog
// towards the other half; at the end of a half it switches them outright.
class TimeOfDaySystem : public engine::MonoBehaviour {
public:
    static engine::Ref<TimeOfDaySystem> Instance;

    bool _addShadeInfo = false;
    bool _startDay = true;
    float _startTime = 0.0f;
    float _dayTime = 10.0f;
    float _nightTime = 10.0f;
    float _changeTime = 5.0f;

    bool _realTimeLight = false;
    engine::Ref<engine::Light> _lightSun1;
    engine::Color _sun1DayColor = engine::Color::white();
    engine::Color _sun1NightColor = engine::Color(0.3f, 0.5f, 1.0f, 1.0f);
    float _sun1DayIntensity = 0.0f;
    float _sun1NightIntensity = 0.0f;
    engine::Ref<engine::Light> _lightSun2;
    engine::Color _sun2DayColor = engine::Color::white();
    engine::Color _sun2NightColor = engine::Color(0.3f, 0.5f, 1.0f, 1.0f);
    float _sun2DayIntensity = 0.0f;
    float _sun2NightIntensity = 0.0f;

    bool _realTimeAmbinet = false;
    engine::Color _dayAmbientColor = engine::Color::black();
    engine::Color _nightAmbientColor = engine::Color::black();
    float _dayAmbientIntensity = 0.0f;
    float _nightAmbientIntensity = 0.0f;

    bool _changeFog = false;
    engine::Color _dayFogColor = engine::Color::black();
    engine::Color _nightFogColor = engine::Color::black();
    float _dayFogDensity = 0.0f;
    float _nightFogDensity = 0.0f;

    engine::MaterialPtr _daySkyboxMat;
    engine::MaterialPtr _nightSkyboxMat;

    engine::Ref<engine::Transform> _staticLMSceneRoot;
    std::vector<engine::Texture2DPtr> _dayLightmaps;
    std::vector<engine::Texture2DPtr> _nightLightmaps;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void changeTimeOfDay();
    void beginChangeDayOfNight();
    void updateAmbientIntentity(bool day, float scale);
    float GetSunInstensity(float t, float length) const;

    // Preparation: one material copy per (shared material, lightmap), or a
    // shade-info component per lightmapped renderer.
    void lightScene(engine::Transform* root);
    void lightSceneAddCom(engine::Transform* root);
    // Both the day and the night arrays have a lightmap at `index`.
    bool FitsLightmaps(int index) const;

    float get_passTime() const { return _passTime; }
    bool get_isDay() const { return _isDay; }
    bool get_changing() const { return _changing; }
    const engine::MaterialPtr& get_blendSkyboxMat() const { return _blendSkyboxMat; }
    const std::vector<engine::Ref<engine::Renderer>>& get_lightmapRenderers() const { return _lightmapRenderers; }
    const std::unordered_map<engine::MaterialPtr, std::vector<LightMapInfo>>& get_lightmapMaterials() const {
        return _lightmapMaterials;
    }

private:
    void initStartTime();
    void onBeginChangeDayOfNight();
    float Fraction(float x) const { return _isDay ? x : 1.0f - x; }
    const engine::Color& lerpColor(const engine::Color& a, const engine::Color& b, float t);
    void changeSunLighting(float x);
    void changeAmbientLighting(float x);
    void changeLightMaping(float x);
    void changeSkyboxing(float x);
    void changeFoging(float x);
    void changeLightMap();
    void changeSkybox();
    void changeFog();
    void changeSunLight();
    void changeAmbientLight();

    float _passTime = 0.0f;
    bool _isDay = true;
    bool _changing = false;
    std::vector<engine::Ref<engine::Renderer>> _lightmapRenderers;
    std::unordered_map<engine::MaterialPtr, std::vector<LightMapInfo>> _lightmapMaterials;
    engine::MaterialPtr _blendSkyboxMat;
    engine::Color _lerpColor = engine::Color::black();
};

}  // namespace zt
