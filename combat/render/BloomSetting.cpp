/*
 * Applies a scene's bloom values to the cameras that draw it. Start makes the component the
 * current one and pushes its fields; SetBloomActive stores a switch that outlives the component
 * and pushes again. Both go through SettingBloomData, which picks the targets, and
 * _setBloomOption, which copies the values and decides whether the effect runs.
 */
#include "combat/render/BloomSetting.h"

#include "combat/render/BloomOptimized.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(BloomSetting, engine::MonoBehaviour) {
    t.Field("bloomActive", &BloomSetting::bloomActive);
    t.Field("threshold", &BloomSetting::threshold);
    t.Field("intensity", &BloomSetting::intensity);
    t.Field("actorIntensity", &BloomSetting::actorIntensity);
    t.Field("blurSize", &BloomSetting::blurSize);
    t.Field("blurIterations", &BloomSetting::blurIterations);
    t.Field("resolution", &BloomSetting::resolution);
    t.Field("blendPreviousFrame", &BloomSetting::blendPreviousFrame);
    t.Field("useToneMap", &BloomSetting::useToneMap);
    t.Field("toneMappingMode", &BloomSetting::toneMappingMode);
    t.Field("exposure", &BloomSetting::exposure);
}

namespace {

struct State {
    engine::Ref<BloomSetting> instance;
    bool bloomAllowed = true;
};

// The hook is registered once, on the first call. It swaps in a fresh State, so after a reset
// there is no current setting and bloom is allowed again.
State& Shared() {
    static State state;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { state = State(); });
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace

BloomSetting* BloomSetting::instance() { return Shared().instance.get(); }
bool BloomSetting::bloomAllowed() { return Shared().bloomAllowed; }

void BloomSetting::SetBloomActive(bool active) {
    Shared().bloomAllowed = active;
    // With no current setting the flag is just kept; Start applies it when a setting appears.
    if (BloomSetting* setting = instance()) setting->SettingBloomData();
}

void BloomSetting::Start() {
    Shared().instance = this;
    SettingBloomData();
}

void BloomSetting::OnDestroy() {
    // A newer setting may already have taken the place, and the old one must not clear it.
    if (Shared().instance == this) Shared().instance = nullptr;
}

void BloomSetting::SettingBloomData() {
    if (engine::Camera::allCamerasCount() == 0) return;
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        if (!camera->isActiveAndEnabled()) continue;
        BloomOptimized* bloom = camera->GetComponent<BloomOptimized>();
        _setBloomOption(bloom);
        // The search ends at the first enabled camera that has the component.
        if (bloom) break;
    }
    if (engine::GameObject* sceneObject = engine::GameObject::Find(SceneBloomObjectName))
        _setBloomOption(sceneObject->GetComponent<BloomOptimized>());
}

void BloomSetting::_setBloomOption(BloomOptimized* bloom) {
    if (!bloom) return;
    bloom->threshold = threshold;
    bloom->intensity = intensity;
    bloom->actorIntensity = actorIntensity;
    bloom->blurSize = blurSize;
    bloom->blurIterations = blurIterations;
    // Cast by number, so both enums have to keep the same values, as with the tone mapping below.
    bloom->resolution = static_cast<BloomOptimized::Resolution>(static_cast<int>(resolution));
    bloom->blendPreviousFrame = blendPreviousFrame;
    bloom->useToneMap = useToneMap;
    bloom->toneMappingMode = static_cast<BloomOptimized::ToneMapping>(static_cast<int>(toneMappingMode));
    bloom->exposure = exposure;
    bloom->SetEnabled(bloomActive && bloomAllowed());
}

}  // namespace zt
