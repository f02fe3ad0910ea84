/*
 * Runs a day and night clock and pushes its state into render settings, shader globals and
 * materials. OnEnable first gives the scene's renderers both lightmaps, through material copies or
 * per-renderer components, then sets the clock and applies the starting half. Update advances the
 * clock: near the end of a half the blend methods write mixed values on each frame, and past the
 * end the half flips and changeTimeOfDay writes plain ones. Blended and plain writes alike read
 * _isDay to know which half they serve.
 */
#include "world/environment/TimeOfDaySystem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "world/environment/ShaderNames.h"

namespace zt {

using engine::Mathf;

// Holds the component whose Awake ran last; a second one replaces the first.
engine::Ref<TimeOfDaySystem> TimeOfDaySystem::Instance;

// ---- SceneShadeInfo ----

void SceneShadeInfo::setTimeOfDaySystem(TimeOfDaySystem* system) { timeOfDaySystem = system; }

void SceneShadeInfo::Start() {
    render = GetComponent<engine::Renderer>();
    if (render) lightmapIndex = render->lightmapIndex;
}

// Reads the index from the renderer on each call, not from the lightmapIndex stored by Start, so a
// renderer moved to another lightmap gets the matching textures. Does nothing until Start has
// found a renderer and a system has been set.
void SceneShadeInfo::OnWillRenderObject() {
    engine::Renderer* renderer = render.get();
    TimeOfDaySystem* system = timeOfDaySystem.get();
    if (!renderer || !system) return;
    const engine::MaterialPtr material = renderer->sharedMaterial();
    const int index = renderer->lightmapIndex;
    // A renderer moved to a lightmap the arrays do not have keeps what it had.
    if (!material || !system->FitsLightmaps(index)) return;
    // Written into the shared material in place, so another renderer using it sets its own pair
    // again in its own call.
    material->SetTexture(ShaderNames::DayLightmap, system->_dayLightmaps[index]);
    material->SetTexture(ShaderNames::NightLightmap, system->_nightLightmaps[index]);
}

// ---- TimeOfDaySystem ----

void TimeOfDaySystem::Awake() { Instance = this; }

// Enabling again restarts the clock but keeps the renderers or materials prepared earlier.
// initStartTime has to come before changeTimeOfDay, which applies the half it selects.
void TimeOfDaySystem::OnEnable() {
    if (!_staticLMSceneRoot) _staticLMSceneRoot = transform();
    engine::Transform* root = _staticLMSceneRoot.get();
    if (_addShadeInfo)
        lightSceneAddCom(root);
    else
        lightScene(root);
    initStartTime();
    changeTimeOfDay();
}

void TimeOfDaySystem::Start() { _passTime = _startTime; }

void TimeOfDaySystem::OnDestroy() { _blendSkyboxMat.reset(); }

void TimeOfDaySystem::initStartTime() {
    _isDay = _startDay;
    // Keeps the transition within the shorter half, so that its starting point, length minus
    // _changeTime, does not fall below 0 in Update.
    _changeTime = std::min(_changeTime, _dayTime);
    _changeTime = std::min(_changeTime, _nightTime);
    // With a day of 10 and a transition of 5 the limit is 5: a start time of 7 becomes 4, while 5
    // stays.
    const float limit = (_isDay ? _dayTime : _nightTime) - _changeTime;
    // A start inside the transition window begins a second before it.
    if (_startTime > limit) _startTime = limit - 1.0f;
    _passTime = _startTime;
}

// The end of the half is tested before the transition window, so a frame long enough to jump the
// whole window skips the blend and still lands on the next half's plain values.
void TimeOfDaySystem::Update() {
    _passTime += engine::Time::deltaTime();
    const float length = _isDay ? _dayTime : _nightTime;
    if (_passTime > length) {
        _isDay = !_isDay;
        _passTime = 0.0f;
        // Cleared so that the next window runs its setup again.
        _changing = false;
        changeTimeOfDay();
        return;
    }
    if (_passTime > length - _changeTime) {
        beginChangeDayOfNight();
        // x climbs from 0 to 1 across the window: with a length of 10 and a transition of 5, a
        // time of 7.5 gives (7.5 - 5) / 5 = 0.5. A transition of 0 never reaches this division,
        // because the end test above has already returned.
        const float x = Mathf::Clamp01((_passTime - (length - _changeTime)) / _changeTime);
        changeSunLighting(x);
        changeAmbientLighting(x);
        changeLightMaping(x);
        changeSkyboxing(x);
        changeFoging(x);
    }
}

// Update calls this on each frame of the window; _changing lets the setup through once per half.
void TimeOfDaySystem::beginChangeDayOfNight() {
    if (_changing) return;
    _changing = true;
    onBeginChangeDayOfNight();
}

void TimeOfDaySystem::onBeginChangeDayOfNight() {
    engine::Shader::EnableKeyword(ShaderNames::LightmapBlendKeyword);
    // Built at the first transition that finds both skybox materials, then reused. The copy brings
    // the day material's textures along, so only the night faces have to be put into the blend
    // slots.
    if (!_blendSkyboxMat && _daySkyboxMat && _nightSkyboxMat) {
        _blendSkyboxMat = std::make_shared<engine::Material>(*_daySkyboxMat);
        _blendSkyboxMat->SetName(ShaderNames::SkyboxBlendMaterial);
        if (engine::ShaderPtr shader = engine::Shader::Find(ShaderNames::SkyboxBlendShader))
            _blendSkyboxMat->set_shader(shader);
        for (const ShaderNames::SkyboxFacePair& face : ShaderNames::SkyboxNightFaces)
            _blendSkyboxMat->SetTexture(face.blendSlot, _nightSkyboxMat->GetTexture(face.nightFace));
    }
    if (_blendSkyboxMat) {
        const engine::MaterialPtr& current = engine::RenderSettings::skybox;
        // Carries this float over from the skybox now showing, so it does not jump at the swap;
        // changeSkybox copies it back when the half flips.
        if (current && current->HasProperty(ShaderNames::SkyboxCopiedFloat) &&
            _blendSkyboxMat->HasProperty(ShaderNames::SkyboxCopiedFloat))
            _blendSkyboxMat->SetFloat(ShaderNames::SkyboxCopiedFloat, current->GetFloat(ShaderNames::SkyboxCopiedFloat));
        engine::RenderSettings::skybox = _blendSkyboxMat;
    }
}

// Returns a reference to a member that the next call overwrites, so the result must be copied
// first, as the callers here do by assigning it.
const engine::Color& TimeOfDaySystem::lerpColor(const engine::Color& a, const engine::Color& b, float t) {
    // The alpha stays what it was: the blends only mix the colour.
    _lerpColor.r = Mathf::Lerp(a.r, b.r, t);
    _lerpColor.g = Mathf::Lerp(a.g, b.g, t);
    _lerpColor.b = Mathf::Lerp(a.b, b.b, t);
    return _lerpColor;
}

void TimeOfDaySystem::changeSunLighting(float x) {
    if (!_realTimeLight) return;
    // Fraction turns progress into a share of night: a quarter into the window it is 0.25 by day
    // and 0.75 by night. One day-to-night Lerp therefore serves both directions, here and in the
    // other blends.
    const float f = Fraction(x);
    if (engine::Light* sun = _lightSun1.get()) {
        sun->intensity = Mathf::Lerp(_sun1DayIntensity, _sun1NightIntensity, f);
        sun->color = lerpColor(_sun1DayColor, _sun1NightColor, f);
    }
    if (engine::Light* sun = _lightSun2.get()) {
        sun->intensity = Mathf::Lerp(_sun2DayIntensity, _sun2NightIntensity, f);
        sun->color = lerpColor(_sun2DayColor, _sun2NightColor, f);
    }
}

void TimeOfDaySystem::changeAmbientLighting(float x) {
    if (!_realTimeAmbinet) return;
    const float f = Fraction(x);
    engine::RenderSettings::ambientIntensity = Mathf::Lerp(_dayAmbientIntensity, _nightAmbientIntensity, f);
    engine::RenderSettings::ambientLight = lerpColor(_dayAmbientColor, _nightAmbientColor, f);
}

// Sets the blend factor globally, while changeSkyboxing sets the same name on the blend skybox
// material itself.
void TimeOfDaySystem::changeLightMaping(float x) { engine::Shader::SetGlobalFloat(ShaderNames::BlendFactor, Fraction(x)); }

void TimeOfDaySystem::changeSkyboxing(float x) {
    if (_blendSkyboxMat) _blendSkyboxMat->SetFloat(ShaderNames::BlendFactor, Fraction(x));
}

void TimeOfDaySystem::changeFoging(float x) {
    if (!_changeFog) return;
    const float f = Fraction(x);
    engine::RenderSettings::fogDensity = Mathf::Lerp(_dayFogDensity, _nightFogDensity, f);
    engine::RenderSettings::fogColor = lerpColor(_dayFogColor, _nightFogColor, f);
}

void TimeOfDaySystem::changeTimeOfDay() {
    changeLightMap();
    changeSkybox();
    changeFog();
    changeSunLight();
    changeAmbientLight();
}

void TimeOfDaySystem::changeLightMap() {
    if (_dayLightmaps.empty() || _nightLightmaps.empty()) return;
    const std::vector<engine::Texture2DPtr>& source = _isDay ? _dayLightmaps : _nightLightmaps;
    // The new list is never longer than the present one: 4 day textures with 3 current entries
    // give 3. Entries are built afresh with only the colour texture filled in.
    const size_t n = std::min(source.size(), engine::LightmapSettings::lightmaps.size());
    std::vector<engine::LightmapData> lightmaps(n);
    for (size_t i = 0; i < n; ++i) lightmaps[i].lightmapColor = source[i];
    engine::LightmapSettings::lightmaps = std::move(lightmaps);
    // The list now holds this half's own textures, so the blend switched on at the start of the
    // transition has to end.
    engine::Shader::DisableKeyword(ShaderNames::LightmapBlendKeyword);
}

void TimeOfDaySystem::changeSkybox() {
    const engine::MaterialPtr& half = _isDay ? _daySkyboxMat : _nightSkyboxMat;
    // A half without its own material leaves the current skybox in place.
    if (half) engine::RenderSettings::skybox = half;
    const engine::MaterialPtr& skybox = engine::RenderSettings::skybox;
    if (skybox && _blendSkyboxMat && skybox->HasProperty(ShaderNames::SkyboxCopiedFloat) &&
        _blendSkyboxMat->HasProperty(ShaderNames::SkyboxCopiedFloat))
        skybox->SetFloat(ShaderNames::SkyboxCopiedFloat, _blendSkyboxMat->GetFloat(ShaderNames::SkyboxCopiedFloat));
}

void TimeOfDaySystem::changeFog() {
    if (!_changeFog) return;
    engine::RenderSettings::fogDensity = _isDay ? _dayFogDensity : _nightFogDensity;
    engine::RenderSettings::fogColor = _isDay ? _dayFogColor : _nightFogColor;
}

void TimeOfDaySystem::changeSunLight() {
    if (!_realTimeLight) return;
    if (engine::Light* sun = _lightSun1.get()) {
        sun->intensity = _isDay ? _sun1DayIntensity : _sun1NightIntensity;
        sun->color = _isDay ? _sun1DayColor : _sun1NightColor;
    }
    if (engine::Light* sun = _lightSun2.get()) {
        sun->intensity = _isDay ? _sun2DayIntensity : _sun2NightIntensity;
        sun->color = _isDay ? _sun2DayColor : _sun2NightColor;
    }
}

void TimeOfDaySystem::changeAmbientLight() {
    if (!_realTimeAmbinet) return;
    engine::RenderSettings::ambientIntensity = _isDay ? _dayAmbientIntensity : _nightAmbientIntensity;
    engine::RenderSettings::ambientLight = _isDay ? _dayAmbientColor : _nightAmbientColor;
}

// Holds only until the next transition frame or flip, which write the unscaled intensity again.
void TimeOfDaySystem::updateAmbientIntentity(bool day, float scale) {
    if (_realTimeAmbinet)
        engine::RenderSettings::ambientIntensity = (day ? _dayAmbientIntensity : _nightAmbientIntensity) * scale;
}

// t only picks the side of the midpoint; the value comes from _passTime. With a length of 10 by
// day, a time of 2.5 with t below 5 gives 0.5, and 7.5 with t of 5 or more gives 0.5 again, either
// side of a peak of 1. By night the curve is turned over and reaches 0 at the midpoint.
float TimeOfDaySystem::GetSunInstensity(float t, float length) const {
    const float h = length / 2.0f;
    const float p = _passTime;
    if (_isDay) return h > t ? p / h : (length - p) / h;
    return h > t ? (h - p) / h : (p - h) / h;
}

// With 4 day and 3 night lightmaps an index of 3 is refused, so an accepted index is in range for
// either array.
bool TimeOfDaySystem::FitsLightmaps(int index) const {
    return index >= 0 && index < static_cast<int>(_dayLightmaps.size()) &&
           index < static_cast<int>(_nightLightmaps.size());
}

void TimeOfDaySystem::lightScene(engine::Transform* root) {
    // A filled map ends later calls; a second pass would find the copies on the renderers and copy
    // those again.
    if (!_lightmapMaterials.empty() || !root) return;
    for (engine::Renderer* renderer : root->gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
        if (!renderer) continue;
        const engine::MaterialPtr shared = renderer->sharedMaterial();
        if (!shared) continue;
        const int index = renderer->lightmapIndex;
        if (index < 0 || index >= static_cast<int>(_dayLightmaps.size()))
            engine::Debug::Log("TimeOfDaySystem: no lightmap for " + shared->name() +
                               ShaderNames::LightmapCopySeparator + std::to_string(index));
        if (!FitsLightmaps(index)) continue;
        // Keyed by the original material, then searched by index: five renderers sharing one
        // material across lightmaps 0 and 2 end up with two copies.
        std::vector<LightMapInfo>& infos = _lightmapMaterials[shared];
        auto found = std::find_if(infos.begin(), infos.end(),
                                  [index](const LightMapInfo& info) { return info.lightmapIndex == index; });
        if (found != infos.end()) {
            renderer->SetSharedMaterial(found->material);
            continue;
        }
        LightMapInfo info;
        info.lightmapIndex = index;
        // Taken from the first renderer that needs this copy; later ones reusing it do not change
        // it.
        info.lightmapScaleOffset = renderer->lightmapScaleOffset;
        info.material = std::make_shared<engine::Material>(*shared);
        info.material->SetName(shared->name() + ShaderNames::LightmapCopySeparator + std::to_string(index));
        renderer->SetSharedMaterial(info.material);
        infos.push_back(std::move(info));
    }
    size_t prepared = 0;
    for (auto& [shared, infos] : _lightmapMaterials) {
        for (LightMapInfo& info : infos) {
            // Stored indices have passed FitsLightmaps, so both lookups are in range.
            info.material->SetTexture(ShaderNames::DayLightmap, _dayLightmaps[info.lightmapIndex]);
            info.material->SetTexture(ShaderNames::NightLightmap, _nightLightmaps[info.lightmapIndex]);
            ++prepared;
        }
    }
    engine::Debug::Log("TimeOfDaySystem: " + std::to_string(prepared) + " lightmap materials prepared");
}

// Collects the renderers once; a filled list ends later calls.
void TimeOfDaySystem::lightSceneAddCom(engine::Transform* root) {
    if (!_lightmapRenderers.empty() || !root) return;
    for (engine::Renderer* renderer : root->gameObject()->GetComponentsInChildren<engine::Renderer>(false))
        if (renderer && renderer->sharedMaterial() && FitsLightmaps(renderer->lightmapIndex))
            _lightmapRenderers.emplace_back(renderer);
    for (const engine::Ref<engine::Renderer>& renderer : _lightmapRenderers) {
        engine::GameObject* object = renderer->gameObject();
        SceneShadeInfo* shade = object->GetComponent<SceneShadeInfo>();
        // An existing component is reused and only pointed at this system, so an object does not
        // gain a second one here.
        if (!shade) shade = object->AddComponent<SceneShadeInfo>();
        shade->setTimeOfDaySystem(this);
    }
}

}  // namespace zt
