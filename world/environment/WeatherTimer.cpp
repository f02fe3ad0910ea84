/*
 * Drives one effect through a repeating cycle and leaves what is shown to the virtual hooks. Start
 * or SetTarget leads to onInitWeather, which runs onInit and then places the effect in its cycle;
 * Update carries it on by frame time. Hooks fire in a fixed order: onPlay(true), then onUpdata
 * with the fade value, then onStatusChange when the phase differs. The static loaders are helpers
 * for building the effect.
 */
#include "world/environment/WeatherTimer.h"
#include "platform/engine/ScriptRegistry.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "world/environment/WeatherDay.h"

namespace zt {

ZT_SCRIPT(WeatherTimer, engine::MonoBehaviour) {
    t.Field("userTarget", &WeatherTimer::userTarget);
    t.Field("enableWorldTime", &WeatherTimer::enableWorldTime);
    t.Field("_spaceTime", &WeatherTimer::_spaceTime);
    t.Field("_weatherTime", &WeatherTimer::_weatherTime);
    t.Field("_transitBeginTime", &WeatherTimer::_transitBeginTime);
    t.Field("_transitEndTime", &WeatherTimer::_transitEndTime);
}

void WeatherTimer::Start() {
    initTime();
    onInitWeather();
}

void WeatherTimer::SetTarget(engine::Transform* t) {
    userTarget = t;
    onInitWeather();
}

// Update divides by both fades, so they must be above 0. The extra second leaves room for phase 2:
// fades of 8 and 20 with a weather of 28 give 29.
void WeatherTimer::initTime() {
    if (_transitBeginTime <= 0.0f) _transitBeginTime = 1.0f;
    if (_transitEndTime <= 0.0f) _transitEndTime = 1.0f;
    if (_weatherTime <= _transitBeginTime + _transitEndTime) _weatherTime = _transitBeginTime + _transitEndTime + 1.0f;
}

void WeatherTimer::onInitWeather() {
    mainCamera = engine::Camera::main();
    if (Waiting() || !mainCamera) return;
    // onInit comes first because placing the effect already calls onPlay and onStatusChange, which
    // may need what it prepared.
    onInit();
    initWeatherProgress();
}

void WeatherTimer::initWeatherProgress() {
    if (!enableWorldTime) {
        onPlay(false);
        return;
    }
    const float cycle = _spaceTime + _weatherTime;
    // With the default times the cycle is 210, so 1045 seconds gives pass 205. That is past 190,
    // and the hooks receive onPlay(true) and then phases 1, 2 and 3 in turn. The test for 0 avoids
    // a NaN from fmod.
    passTime = cycle > 0.0f ? std::fmod(engine::Time::realtimeSinceStartup(), cycle) : 0.0f;
    if (passTime <= _spaceTime || passTime >= cycle) {
        onPlay(false);
        running = false;
        return;
    }
    running = true;
    onPlay(true);
    if (passTime > _spaceTime) {
        onStatusChange(1);
        phase = 1;
    }
    if (passTime > _spaceTime + _transitBeginTime) {
        onStatusChange(2);
        phase = 2;
    }
    if (passTime >= cycle - _transitEndTime) {
        onStatusChange(3);
        phase = 3;
    }
}

void WeatherTimer::Update() {
    if (Waiting()) return;
    const float end = _spaceTime + _weatherTime;
    passTime += engine::Time::deltaTime();
    if (passTime <= _spaceTime) return;
    if (passTime >= end) {
        // Phase is left at its last value here; the next cycle still reports phase 1 because that
        // differs from 3.
        if (passTime > end) {
            if (running) {
                onPlay(false);
                running = false;
            }
            passTime = 0.0f;
        }
        return;
    }
    if (!running) {
        onPlay(true);
        running = true;
    }
    int next;
    if (passTime <= _spaceTime + _transitBeginTime) {
        onUpdata(1, engine::Mathf::Clamp01((passTime - _spaceTime) / _transitBeginTime));
        next = 1;
    } else if (passTime >= end - _transitEndTime) {
        onUpdata(3, engine::Mathf::Clamp01((end - passTime) / _transitEndTime));
        next = 3;
    } else {
        onUpdata(2, 1.0f);
        next = 2;
    }
    // Runs after onUpdata, so a kind sees the new phase's first fade value before the change is
    // announced.
    if (next != phase) onStatusChange(next);
    phase = next;
}

engine::GameObject* WeatherTimer::loadGameObject(const std::string& path, engine::Transform* parent) {
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Debug::LogError(std::string("WeatherTimer: no prefab at ") + path);
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(prefab);
    if (made) initTransform(made->transform(), parent);
    return made;
}

engine::MaterialPtr WeatherTimer::findMatrial(const std::string& fragment, engine::GameObject* root) {
    return BaseWeatherDay::findMatrial(fragment, root);
}

void WeatherTimer::initTransform(engine::Transform* t, engine::Transform* parent) {
    BaseWeatherDay::initTransform(t, parent);
}

engine::ParticleSystem* WeatherTimer::loadParticleSystem(const std::string& path, engine::Transform* parent,
                                                         const engine::Vector3& offset) {
    engine::GameObject* made = loadGameObject(path, parent);
    if (!made) return nullptr;
    // The offset is added to the local position that initTransform left.
    made->transform()->SetLocalPosition(made->transform()->localPosition() + offset);
    // The instance is still inactive at this point, hence the true passed to the search. The
    // caller gets the component and has to activate its object.
    return made->GetComponentInChildren<engine::ParticleSystem>(true);
}

}  // namespace zt
