/*
 * Runs rain and snow as two independent tracks, each a dry stretch followed by weather with a
 * fade-in, a steady part and a fade-out (phases 1, 2 and 3). The time-line code is shared and
 * reaches a kind through three callbacks, so BindRain or BindSnow has to run before a track is
 * placed or ticked. OnInitWeather loads the effects and places the tracks by the game clock; from
 * then on Update adds frame time. The handlers turn phase and fade value into global shader
 * values, material floats, particles and lightning.
 */
#include "world/environment/WeatherSystemBak.h"
#include "platform/engine/ScriptRegistry.h"

#include <cmath>

#include "combat/render/Flashscale.h"
#include "core/services/GameClock.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Vector4.h"
#include "world/environment/ShaderNames.h"
#include "world/environment/WeatherDay.h"

namespace zt {

ZT_SCRIPT(WeatherSystemBak, engine::MonoBehaviour) {
    t.Field("TestEvent", &WeatherSystemBak::TestEvent);
    t.Field("userTarget", &WeatherSystemBak::userTarget);
    t.Field("enableWorldTime", &WeatherSystemBak::enableWorldTime);
    t.Field("worldOffset", &WeatherSystemBak::worldOffset);
    t.Field("worldSize", &WeatherSystemBak::worldSize);
    t.Field("enableRain", &WeatherSystemBak::enableRain);
    t.Field("rainStrength", &WeatherSystemBak::rainStrength);
    t.Field("rain", &WeatherSystemBak::rain);
    t.Field("rainColor", &WeatherSystemBak::rainColor);
    t.Field("rainTexture1", &WeatherSystemBak::rainTexture1);
    t.Field("rainTexture2", &WeatherSystemBak::rainTexture2);
    t.Field("rainLoop", &WeatherSystemBak::rainLoop);
    t.Field("brightness", &WeatherSystemBak::brightness);
    t.Field("flashInterval", &WeatherSystemBak::flashInterval);
    t.Field("flashCount", &WeatherSystemBak::flashCount);
    t.Field("flashDuration", &WeatherSystemBak::flashDuration);
    t.Field("enableSnow", &WeatherSystemBak::enableSnow);
    t.Field("snowStrength", &WeatherSystemBak::snowStrength);
    t.Field("snow", &WeatherSystemBak::snow);
    t.Field("snowTiling", &WeatherSystemBak::snowTiling);
    t.Field("snowTexture1", &WeatherSystemBak::snowTexture1);
    t.Field("snowTexture2", &WeatherSystemBak::snowTexture2);
    t.Field("snowDrop", &WeatherSystemBak::snowDrop);
    t.Field("snowLoop", &WeatherSystemBak::snowLoop);
    t.Method("OnSound2Finish", &WeatherSystemBak::OnSound2Finish);
}

using engine::Shader;

namespace {

// The instance may be null, so callers store it in a Ref and test it before use. An effect that
// failed to load is tried again on the next loadEffect.
engine::GameObject* LoadAttached(const char* path, engine::Transform* parent) {
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Debug::LogError(std::string("WeatherSystemBak: no effect prefab at ") + path);
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(prefab);
    if (made) BaseWeatherDay::initTransform(made->transform(), parent);
    return made;
}

// Accepts null, so effects that were not loaded need no check by the caller. Detaching first takes
// the object out of its parent's hierarchy whatever the timing of the destroy.
void DestroyDetached(engine::GameObject* object) {
    if (!object) return;
    object->transform()->SetParent(nullptr);
    engine::Object::Destroy(object);
}

}  // namespace

// Both fades must be above 0 because updateTime divides by them. With fades of 8 and 20 a weather
// of 10 becomes 29, while exactly 28 is kept and has no steady part between the fades.
void WeatherSystemBak::FixTimes(Track& track) {
    if (track.begin <= 0.0f) track.begin = 1.0f;
    if (track.end <= 0.0f) track.end = 1.0f;
    if (track.weather < track.begin + track.end) track.weather = track.begin + track.end + 1.0f;
}

void WeatherSystemBak::Start() {
    FixTimes(snow);
    FixTimes(rain);
    BindRain();
    OnInitWeather();
}

void WeatherSystemBak::BindRain() {
    playCallback = [this](bool on) { playRain(on); };
    evectCallback = [this](int phase) { onRainStatusChange(phase); };
    updateCallback = [this](int phase, float k) { onUpdataRain(phase, k); };
}

void WeatherSystemBak::BindSnow() {
    playCallback = [this](bool on) { playSnow(on); };
    evectCallback = [this](int phase) { onSnowStatusChange(phase); };
    updateCallback = [this](int phase, float k) { onUpdataSnow(phase, k); };
}

// Does nothing without a target, so Start may run first and setTarget repeats the set-up later.
// The camera is cached here and nowhere else; loadEffect and playFlash depend on it.
void WeatherSystemBak::OnInitWeather() {
    if (!userTarget) return;
    cachedCamera = engine::Camera::main();
    loadEffect();
    initWeatherProgress();
}

void WeatherSystemBak::setTarget(engine::Transform* t) {
    userTarget = t;
    OnInitWeather();
}

void WeatherSystemBak::loadEffect() {
    engine::Camera* camera = cachedCamera.get();
    if (!userTarget || !camera) return;
    // Screen effects hang on the camera's parent and move with the rig, while the rain particles
    // hang on the target. The null checks keep repeated calls from making second copies.
    engine::Transform* rig = camera->transform()->parent();
    if (enableRain) {
        if (!rainEffect) {
            rainEffect = LoadAttached(ShaderNames::RainScreenPrefab, rig);
            rainMaterial = BaseWeatherDay::findMatrial(ShaderNames::RainShaderFragment, rainEffect.get());
        }
        if (!rainParticle) rainParticle = LoadAttached(ShaderNames::RainParticlePrefab, userTarget.get());
    }
    if (enableSnow && !snowEffect) {
        snowEffect = LoadAttached(ShaderNames::SnowPrefab, rig);
        snowMaterial = BaseWeatherDay::findMatrial(ShaderNames::SnowShaderFragment, snowEffect.get());
    }
}

void WeatherSystemBak::initWeatherProgress() {
    // Without the world clock both kinds start switched off, and an enabled track simply runs on
    // from its current pass.
    if (!enableWorldTime) {
        playRain(false);
        playSnow(false);
        return;
    }
    const float now = services::GameClock().GetStartTime(true);
    if (enableRain) {
        BindRain();
        initPassTime(rain, now);
    }
    // Snow comes second, so when both tracks are in their weather its keyword replaces the rain's.
    if (enableSnow) {
        BindSnow();
        initPassTime(snow, now);
    }
}

// Drops a track into the middle of its cycle. With space 150, weather 60, begin 8 and end 20 the
// cycle is 210: a time of 500 gives pass 80, which is dry, and 1000 gives 160, which is past 158
// but before 190 and so ends in phase 2.
void WeatherSystemBak::initPassTime(Track& track, float time) {
    const float cycle = track.space + track.weather;
    // A cycle of 0 would make fmod return NaN, which no later comparison could sort out.
    track.pass = cycle > 0.0f ? std::fmod(time, cycle) : 0.0f;
    if (track.pass <= track.space || track.pass >= cycle) {
        playCallback(false);
        track.running = false;
        track.phase = 0;
        return;
    }
    track.running = true;
    playCallback(true);
    // Phases are replayed in order rather than jumped to, because phase 2 sets up things that
    // phase 3 then takes down, such as the rain particles.
    if (track.pass > track.space) {
        evectCallback(1);
        track.phase = 1;
    }
    if (track.pass > track.space + track.begin) {
        evectCallback(2);
        track.phase = 2;
    }
    if (track.pass >= cycle - track.end) {
        evectCallback(3);
        track.phase = 3;
    }
    // Counts the flashes already due as done. At pass 160 with an interval of 5 that is 2, which
    // would otherwise fire together on the first tick. The count reads the rain track whichever
    // track was passed in.
    flashCounter = getTimeFlashCount();
}

void WeatherSystemBak::Update() {
    // Without a target neither track advances, so the weather stands still rather than running on
    // unseen.
    if (!userTarget) return;
    // Each kind ticks through its own handlers: with the last-bound ones a
    // rain after snowDay's set-up would run the snow's and never end for good.
    if (enableRain) {
        BindRain();
        updateTime(rain);
    }
    if (enableSnow) {
        BindSnow();
        updateTime(snow);
    }
}

// Advances one track and calls the handlers bound at that moment. The order within a tick matters:
// play, then the fade update, then the phase change.
void WeatherSystemBak::updateTime(Track& track) {
    const float end = track.space + track.weather;
    track.pass += engine::Time::deltaTime();
    if (track.pass <= track.space) return;
    if (track.pass >= end) {
        // Exactly at the end the track waits for a later tick. Past it the weather stops and pass
        // restarts at 0, dropping the overshoot.
        if (track.pass > end) {
            if (track.running) {
                playCallback(false);
                track.running = false;
            }
            track.pass = 0.0f;
            track.phase = 0;
        }
        return;
    }
    // Has to come before the update callback, since playRain clears flashCounter and the rain
    // update counts flashes against it.
    if (!track.running) {
        playCallback(true);
        track.running = true;
    }
    int next;
    // The fade value rises from 0 to 1 here and falls back to 0 in phase 3. With the default times
    // pass 154 gives 4 / 8 = 0.5, and pass 200 gives 10 / 20 = 0.5. Fade-in is tested first and
    // wins where the two ranges touch.
    if (track.pass <= track.space + track.begin) {
        updateCallback(1, engine::Mathf::Clamp01((track.pass - track.space) / track.begin));
        next = 1;
    } else if (track.pass >= end - track.end) {
        updateCallback(3, engine::Mathf::Clamp01((end - track.pass) / track.end));
        next = 3;
    } else {
        updateCallback(2, 1.0f);
        next = 2;
    }
    if (next != track.phase) evectCallback(next);
    track.phase = next;
}

// Plays one rain with no dry stretch before it; pass lets it begin partway through. With rainLoop
// off, the playRain(false) at the end clears enableRain and Update stops ticking the track.
void WeatherSystemBak::rainDay(float length, float pass) {
    enableRain = true;
    enableSnow = false;
    rainLoop = false;
    rain.space = 0.0f;
    rain.weather = length;
    // A rain too short for its fades is split evenly: length 10 with fades of 8 and 20 gives 5 and
    // 5. The shortened fades stay on the track afterwards.
    if (length < rain.begin + rain.end) rain.begin = rain.end = length / 2.0f;
    rain.pass = pass;
    rain.phase = 0;
    BindRain();
    playRain(true);
}

// The snow counterpart of rainDay, with the same splitting of short lengths. playSnow(true) also
// turns off the rain keyword.
void WeatherSystemBak::snowDay(float length, float pass) {
    enableSnow = true;
    enableRain = false;
    snowLoop = false;
    snow.space = 0.0f;
    snow.weather = length;
    if (length < snow.begin + snow.end) snow.begin = snow.end = length / 2.0f;
    snow.pass = pass;
    snow.phase = 0;
    BindSnow();
    playSnow(true);
}

void WeatherSystemBak::playRain(bool on) {
    if (on) {
        flashCounter = 0;
        // The two keywords exclude each other, so starting one weather switches the other's off.
        Shader::DisableKeyword(ShaderNames::SnowKeyword);
        Shader::EnableKeyword(ShaderNames::RainKeyword);
        if (rainTexture1) {
            Shader::SetGlobalTexture(ShaderNames::RainTexture, rainTexture1);
            // Holds 1 / worldSize in x and y and the offset in z and w; a size of 256 gives
            // 0.00390625. Both sizes must be non-zero.
            Shader::SetGlobalVector(ShaderNames::WeatherWorldMap,
                                    engine::Vector4(1.0f / worldSize.x, 1.0f / worldSize.y, worldOffset.x, worldOffset.y));
        }
        if (rainTexture2) Shader::SetGlobalTexture(ShaderNames::RainTexture2, rainTexture2);
        Shader::SetGlobalFloat(ShaderNames::RainStrength, rainStrength);
        Shader::SetGlobalColor(ShaderNames::RainColor, rainColor);
        // Shows the screen effect alone; the particles wait for phase 2 in onRainStatusChange.
        if (engine::GameObject* effect = rainEffect.get()) effect->SetActive(true);
        return;
    }
    Shader::DisableKeyword(ShaderNames::RainKeyword);
    // Any switch-off ends a rain that does not loop, including one from initPassTime in the dry
    // stretch or from OnDisable. It stays off until enableRain is set again.
    if (!rainLoop) enableRain = false;
    if (engine::GameObject* effect = rainEffect.get()) effect->SetActive(false);
    ShowRainParticles(false);
}

void WeatherSystemBak::playSnow(bool on) {
    if (on) {
        Shader::DisableKeyword(ShaderNames::RainKeyword);
        Shader::EnableKeyword(ShaderNames::SnowKeyword);
        // Unlike the rain's, the snow's textures are set even when empty: the
        // second takes over the rain's slot, so no rain picture stays under snow.
        Shader::SetGlobalTexture(ShaderNames::SnowTexture, snowTexture1);
        Shader::SetGlobalVector(ShaderNames::SnowTiling, engine::Vector4(snowTiling.x, snowTiling.y, 0.0f, 0.0f));
        Shader::SetGlobalTexture(ShaderNames::RainTexture, snowTexture2);
        Shader::SetGlobalVector(ShaderNames::WeatherWorldMap,
                                engine::Vector4(1.0f / worldSize.x, 1.0f / worldSize.y, worldOffset.x, worldOffset.y));
        // The drops start with the snow itself, not at the steady phase as the rain's particles
        // do. Their object is made active before Play.
        if (engine::ParticleSystem* drops = snowDrop.get()) {
            if (!drops->gameObject()->activeSelf()) drops->gameObject()->SetActive(true);
            drops->Play();
        }
        return;
    }
    Shader::DisableKeyword(ShaderNames::SnowKeyword);
    if (!snowLoop) enableSnow = false;
}

void WeatherSystemBak::ShowRainParticles(bool on) {
    engine::GameObject* object = rainParticle.get();
    if (!object) return;
    // Looked up on first use and kept. The object is activated before Play and deactivated after
    // Stop, so both calls reach a particle system on an active object.
    if (!rainParticleSystem) rainParticleSystem = object->GetComponentInChildren<engine::ParticleSystem>(true);
    if (on) object->SetActive(true);
    if (engine::ParticleSystem* particles = rainParticleSystem.get()) {
        if (on)
            particles->Play();
        else
            particles->Stop();
    }
    if (!on) object->SetActive(false);
}

void WeatherSystemBak::SetRainVector(float k) {
    // The second scale drives x and the first drives y: with scales 1 and 0.5, a k of 0.5 gives
    // (0.25, 0.5).
    rainVector = engine::Vector2(rainVectorScale[1] * k, rainVectorScale[0] * k);
    Shader::SetGlobalVector(ShaderNames::RainVector, engine::Vector4(rainVector.x, rainVector.y, 0.0f, 0.0f));
}

// With begin 8 the value stays at 1 until 16 seconds remain, then falls: 8 seconds left gives 8 *
// 0.5 / 8 = 0.5. In a 20 second fade-out it therefore starts to drop 4 seconds after the vector
// does.
float WeatherSystemBak::FadeOutValue(const Track& track) {
    return engine::Mathf::Clamp01((track.space + track.weather - track.pass) * 0.5f / track.begin);
}

void WeatherSystemBak::onRainStatusChange(int phase) {
    // Pins vector and material to full strength once, because onUpdataRain sends neither during
    // phase 2 and the last fade-in tick may have stopped short of 1.
    if (phase == 2) {
        ShowRainParticles(true);
        SetRainVector(1.0f);
        if (rainMaterial) rainMaterial->SetFloat(ShaderNames::RainMaterialFloat, 1.0f);
    } else if (phase == 3) {
        // The particles go at the start of the fade-out while the vector and material keep fading.
        ShowRainParticles(false);
    }
}

void WeatherSystemBak::onUpdataRain(int phase, float k) {
    if (phase == 3) {
        SetRainVector(k);
        if (rainMaterial) rainMaterial->SetFloat(ShaderNames::RainMaterialFloat, FadeOutValue(rain));
        // Leaving here keeps lightning out of the fade-out.
        return;
    }
    // Catches up after a long frame by calling playFlash once for each interval passed. With an
    // interval of 5 the first flash comes 5 seconds into the rain, not at its start.
    while (flashCounter < getTimeFlashCount()) {
        ++flashCounter;
        playFlash();
    }
    if (phase == 1) {
        SetRainVector(k);
        if (rainMaterial) rainMaterial->SetFloat(ShaderNames::RainMaterialFloat, k);
    }
}

void WeatherSystemBak::onSnowStatusChange(int phase) {
    if (phase != 3) return;
    if (engine::ParticleSystem* drops = snowDrop.get()) drops->Stop();
}

void WeatherSystemBak::onUpdataSnow(int phase, float k) {
    // Nothing is sent in the steady phase, so the shader keeps the last values it was given.
    if (phase != 1 && phase != 3) return;
    snowVector = engine::Vector2(snowVectorScale * k, snowStrength * k);
    Shader::SetGlobalVector(ShaderNames::SnowVector, engine::Vector4(snowVector.x, snowVector.y, 0.0f, 0.0f));
    if (snowMaterial)
        snowMaterial->SetFloat(ShaderNames::SnowMaterialFloat, phase == 3 ? FadeOutValue(snow) : k);
}

int WeatherSystemBak::getTimeFlashCount() const {
    // An interval of 0 or less turns lightning off and avoids the division. Otherwise the cast
    // drops the fraction: 12.5 seconds of rain at interval 5 counts 2.
    if (flashInterval <= 0.0f || rain.pass <= rain.space) return 0;
    return static_cast<int>((rain.pass - rain.space) / flashInterval);
}

void WeatherSystemBak::playFlash() {
    engine::Camera* camera = cachedCamera.get();
    if (!camera) return;
    if (!flash) {
        // Reuses a Flashscale already on the camera and adds one only if there is none. The
        // settings are copied before each play, so changed values apply from the next flash.
        Flashscale* own = camera->GetComponent<Flashscale>();
        flash = own ? own : camera->gameObject()->AddComponent<Flashscale>();
    }
    Flashscale* effect = flash.get();
    effect->autoDisable = true;
    effect->flashDuration = flashDuration;
    effect->flashCount = flashCount;
    effect->brightness = brightness;
    effect->play();
}

void WeatherSystemBak::OnDisable() {
    playRain(false);
    playSnow(false);
}

// The effects hang under the camera rig and the target, not under this object, so they would
// outlive it if they were not destroyed here.
void WeatherSystemBak::OnDestroy() {
    DestroyDetached(rainEffect.get());
    DestroyDetached(rainParticle.get());
    DestroyDetached(snowEffect.get());
    if (engine::ParticleSystem* drops = snowDrop.get()) DestroyDetached(drops->gameObject());
    rainEffect = nullptr;
    rainParticle = nullptr;
    snowEffect = nullptr;
    snowDrop = nullptr;
}

}  // namespace zt
