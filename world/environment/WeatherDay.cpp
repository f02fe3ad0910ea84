/*
 * Drives rain, snow and wind along a time line and switches their effects, shader keywords and
 * global shader values. StartWeatherDay loads and attaches the effects and sets the clock;
 * updateTime then advances it and reports to the subclass through three hooks: DoAction when the
 * weather goes on or off, ActionEvent when the phase changes, and ActionUpdate with the strength
 * in the current phase. Phase 0 is the wait, 1 the fade-in, 2 the full weather and 3 the fade-out.
 * Dispose takes the effects down again.
 */
#include "world/environment/WeatherDay.h"

#include "combat/render/Flashscale.h"
#include "core/MathfUtils.h"
#include "core/services/Sound.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/environment/ShaderNames.h"

namespace zt {

namespace {

services::ISound* Sounds() { return &services::Sound(); }

// The camera rig: the parent of the main camera's transform.
engine::Transform* CameraRig() {
    // Null can mean no main camera or a camera without a parent; SnowDay::BindFollow tells the two
    // apart with its own camera test.
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform()->parent() : nullptr;
}

}  // namespace

// ---- BaseWeatherDay ----

void BaseWeatherDay::StartWeatherDay(float space, float weather, float begin, float end) {
    // The order matters: BindFollow gives up without loaded effects and leaves them inactive once
    // attached, so initPassTime, which may switch the weather on, comes last and after the times
    // are stored.
    loadEffect();
    BindFollow();
    globalIntensity = 0.0f;
    globalIntensityDone = false;
    spaceTime = space;
    weatherTime = weather;
    transitBeginTime = begin;
    transitEndTime = end;
    PrepareData();
    initPassTime();
}

void BaseWeatherDay::initPassTime() {
    passTime = 0.0f;
    // A negative space means the weather is already under way at time 0. The events are replayed
    // in order up to the current phase, so the effects end up as if it had been running: with a
    // space of -20, a length of 160 and fades of 8 and 20, the fade-in ended at -12 and the
    // fade-out starts at 120, which gives phase 2.
    if (spaceTime < 0.0f && spaceTime + weatherTime > 0.0f) {
        running = true;
        DoAction(true);
        if (passTime > spaceTime) {
            ActionEvent(1);
            phase = 1;
        }
        if (passTime > spaceTime + transitBeginTime) {
            ActionEvent(2);
            phase = 2;
        }
        if (passTime >= spaceTime + weatherTime - transitEndTime) {
            ActionEvent(3);
            phase = 3;
        }
    } else {
        DoAction(false);
        running = false;
        following = false;  // the weather component binds the effects again next frame
        phase = 0;
    }
}

void BaseWeatherDay::updateTime() {
    const float end = End();
    passTime += engine::Time::deltaTime();
    if (passTime <= spaceTime) return;
    // A time exactly at the end just passes the frame. Beyond it the weather is switched off once
    // and the clock goes back to 0, so the time line starts over.
    if (passTime >= end) {
        if (passTime > end) {
            if (running) {
                DoAction(false);
                running = false;
            }
            globalIntensityDone = false;
            globalIntensity = 0.0f;
            SetIntensityGlobals(0.0f);
            passTime = 0.0f;
            phase = 0;
            following = false;
        }
        return;
    }
    if (!running) {
        DoAction(true);
        running = true;
    } else if (!globalIntensityDone) {
        // A step per frame, as the shaders' fade was tuned to.
        if (globalIntensity < 1.0f) globalIntensity += 0.01f;
        // Reached after about 100 frames from 0; the flag then stops further writes until the time
        // line restarts.
        if (globalIntensity >= 1.0f) {
            globalIntensity = 1.0f;
            globalIntensityDone = true;
        }
        SetIntensityGlobals(globalIntensity);
    }
    int next;
    // With a space of 10, a length of 160 and fades of 8 and 20, phase 1 lasts until 18 and phase
    // 3 starts at 150, where k falls from 1 to 0 at 170; at 160 it is 0.5. A fade of 0 never
    // reaches its division, since the time is already past the space and short of the end.
    if (passTime <= spaceTime + transitBeginTime) {
        ActionUpdate(1, engine::Mathf::Clamp01((passTime - spaceTime) / transitBeginTime));
        next = 1;
    } else if (passTime >= end - transitEndTime) {
        ActionUpdate(3, engine::Mathf::Clamp01((end - passTime) / transitEndTime));
        next = 3;
    } else {
        ActionUpdate(2, 1.0f);
        next = 2;
    }
    // Runs after ActionUpdate, and only on the frame the phase changes.
    if (next != phase) ActionEvent(next);
    phase = next;
}

// The shader globals outlive this object, so they are set back to 0 here.
void BaseWeatherDay::Dispose() {
    globalIntensity = 0.0f;
    globalIntensityDone = false;
    SetIntensityGlobals(0.0f);
}

void BaseWeatherDay::SetIntensityGlobals(float intensity) {
    engine::Shader::SetGlobalFloat(ShaderNames::WeatherIntensity, intensity);
    engine::Shader::SetGlobalFloat(ShaderNames::WeatherIntensity2, 0.7f * intensity);
}

void BaseWeatherDay::SetRainVector(float k) {
    // x takes the second scale entry and y the first: with scales of 1 and 0.4, a k of 0.5 gives
    // (0.2, 0.5).
    rainVector = engine::Vector2(rainVectorScale[1] * k, rainVectorScale[0] * k);
    engine::Shader::SetGlobalVector(ShaderNames::RainVector, engine::Vector4(rainVector.x, rainVector.y, 0.0f, 0.0f));
}

// Matches part of the shader's name, not the material's, and returns the first hit or null. The
// result is the shared material itself, so values set on it reach whatever else uses it.
engine::MaterialPtr BaseWeatherDay::findMatrial(const std::string& fragment, engine::GameObject* root) {
    if (!root) return nullptr;
    for (engine::Renderer* renderer : root->GetComponentsInChildren<engine::Renderer>(false))
        for (const engine::MaterialPtr& material : renderer->sharedMaterials())
            if (material && material->shader() && material->shader()->name().find(fragment) != std::string::npos)
                return material;
    return nullptr;
}

// Leaves the object inactive; DoAction or ActionEvent turns it on when its time comes.
void BaseWeatherDay::initTransform(engine::Transform* t, engine::Transform* parent) {
    if (!t) return;
    t->SetParent(parent, false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    t->gameObject()->SetActive(false);
}

void BaseWeatherDay::playParticle(engine::GameObject* go, bool on) {
    if (!go) return;
    go->SetActive(on);
    // The first particle system found is kept whatever object is passed later, so the cache has to
    // be cleared when the particle object is replaced.
    if (!cachedParticle) cachedParticle = go->GetComponentInChildren<engine::ParticleSystem>(true);
    if (engine::ParticleSystem* particles = cachedParticle.get()) {
        if (on)
            particles->Play();
        else
            particles->Stop();
    }
}

engine::GameObject* BaseWeatherDay::LoadEffectPrefab(const std::string& path) {
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Debug::LogError("WeatherSystem: no effect prefab at " + path);
        return nullptr;
    }
    return engine::Instantiate(prefab);
}

void BaseWeatherDay::DestroyEffect(engine::Ref<engine::GameObject>& effect) {
    if (engine::GameObject* object = effect.get()) {
        object->transform()->SetParent(nullptr);
        engine::Object::DestroyImmediate(object);
    }
    // Clearing the caller's reference lets loadEffect create a new instance next time.
    effect = nullptr;
}

// ---- RainDay ----

void RainDay::PrepareData() { nextFlashTime = -1.0f; }

// Loads only what is missing, so starting the weather again reuses the existing effects.
void RainDay::loadEffect() {
    if (!effectObject) {
        if (engine::GameObject* screen = LoadEffectPrefab(ShaderNames::RainScreenPrefab)) {
            effectObject = screen;
            effectMaterial = findMatrial(ShaderNames::RainShaderFragment, screen);
        }
    }
    if (!particleObject) {
        cachedParticle = nullptr;
        particleObject = LoadEffectPrefab(ShaderNames::RainParticlePrefab);
    }
}

void RainDay::BindFollow() {
    // Both effects, the camera and the player's model must exist before anything is attached, so
    // rain is never bound by half.
    if (!effectObject || !particleObject) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    ActorInstance* actor = user ? user->get_Display()->get_ActorInstance() : nullptr;
    if (!actor) return;
    initTransform(effectObject->transform(), camera->transform()->parent());
    initTransform(particleObject->transform(), actor->transform());
    following = true;
}

void RainDay::DoAction(bool on) {
    if (on) {
        engine::Shader::EnableKeyword(ShaderNames::RainKeyword);
        engine::Shader::SetGlobalFloat(ShaderNames::RainStrength, rainStrength);
        engine::Shader::SetGlobalColor(ShaderNames::RainColor, rainColor);
        _setNextFlashTime();
        if (effectObject) effectObject->SetActive(true);
        // The id is kept because stopping the loop needs it; the particles wait for the full phase
        // in ActionEvent.
        rainSoundId = Sounds()->playSound(RainSound);
    } else {
        engine::Shader::DisableKeyword(ShaderNames::RainKeyword);
        nextFlashTime = -1.0f;
        if (effectObject) effectObject->SetActive(false);
        playParticle(particleObject.get(), false);
        Sounds()->stopSound(rainSoundId);
        rainSoundId = 0;
    }
}

void RainDay::_setNextFlashTime() {
    // Measured on the weather's own clock: at 20, with limits of 40 and 80 and a random value of
    // 0.5, the next flash is due at 20 + 40 + 20 = 80.
    nextFlashTime = passTime + flashIntervalMin + (flashIntervalMax - flashIntervalMin) * MathfUtils::RandomValue();
}

void RainDay::ActionEvent(int newPhase) {
    // Sets full strength explicitly, because ActionUpdate writes these values only while fading:
    // the last fade-in frame may stop short of 1, and a weather joined midway has no fade-in
    // frames.
    if (newPhase == 2) {
        playParticle(particleObject.get(), true);
        SetRainVector(1.0f);
        if (effectMaterial) effectMaterial->SetFloat(ShaderNames::RainMaterialFloat, 1.0f);
    } else if (newPhase == 3) {
        playParticle(particleObject.get(), false);
    }
}

void RainDay::ActionUpdate(int newPhase, float k) {
    if (newPhase == 3) {
        // No lightning during the fade-out: -1 marks that no flash is due, and the test below
        // accepts only times above 0.
        nextFlashTime = -1.0f;
        SetRainVector(k);
        // Divided by the fade-in time, as the shipped effect is tuned; never
        // reached with the endless weather the server asks for.
        if (effectMaterial)
            effectMaterial->SetFloat(ShaderNames::RainMaterialFloat,
                                     engine::Mathf::Clamp01((End() - passTime) * 0.5f / transitBeginTime));
        return;
    }
    if (nextFlashTime > 0.0f && passTime > nextFlashTime) {
        _setNextFlashTime();
        playFlash();
    }
    if (newPhase == 1) {
        SetRainVector(k);
        if (effectMaterial) effectMaterial->SetFloat(ShaderNames::RainMaterialFloat, k);
    }
}

Flashscale* RainDay::get_flash() {
    if (flash) return flash.get();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    Flashscale* found = camera->gameObject()->GetComponent<Flashscale>();
    flash = found ? found : camera->gameObject()->AddComponent<Flashscale>();
    return flash.get();
}

void RainDay::playFlash() {
    // Thunder plays even when there is no camera to carry the flash. Each strike replaces the
    // stored id, so Dispose stops only the latest one.
    flashSoundId = Sounds()->playSound(ThunderSound);
    if (Flashscale* effect = get_flash()) {
        effect->autoDisable = true;
        effect->flashDuration = flashDuration;
        effect->flashCount = flashCount;
        effect->brightness = brightness;
        effect->play();
    }
}

void RainDay::Dispose() {
    BaseWeatherDay::Dispose();
    following = false;
    nextFlashTime = -1.0f;
    Sounds()->stopSound(rainSoundId);
    Sounds()->stopSound(flashSoundId);
    rainSoundId = flashSoundId = 0;
    DestroyEffect(effectObject);
    // The material and the cached particles were found on the effect instances, so they are
    // dropped along with them.
    effectMaterial = nullptr;
    cachedParticle = nullptr;
    DestroyEffect(particleObject);
}

// ---- SnowDay and WindDay ----

const char* SnowDay::PrefabPath() const { return ShaderNames::SnowPrefab; }
const char* SnowDay::Keyword() const { return ShaderNames::SnowKeyword; }
// SnowDay's methods ask for the prefab and keyword through these virtuals, so wind changes just
// the two names and inherits the rest.
const char* WindDay::PrefabPath() const { return ShaderNames::WindPrefab; }
const char* WindDay::Keyword() const { return ShaderNames::WindKeyword; }

void SnowDay::loadEffect() {
    if (!effectObject) effectObject = LoadEffectPrefab(PrefabPath());
}

void SnowDay::BindFollow() {
    engine::Transform* rig = CameraRig();
    if (!engine::Camera::main() || !effectObject) return;
    initTransform(effectObject->transform(), rig);
    following = true;
}

void SnowDay::DoAction(bool on) {
    if (on) {
        engine::Shader::EnableKeyword(Keyword());
        if (effectObject) effectObject->SetActive(true);
    } else {
        engine::Shader::DisableKeyword(Keyword());
        running = false;
    }
}

void SnowDay::ActionEvent(int newPhase) {
    // The effect is hidden as soon as the fade-out begins, while the keyword stays on until
    // DoAction(false) at the end.
    if (newPhase == 3 && effectObject) effectObject->SetActive(false);
}

void SnowDay::Dispose() {
    BaseWeatherDay::Dispose();
    DestroyEffect(effectObject);
}

}  // namespace zt
