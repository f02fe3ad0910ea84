/*
 * Loads a particle effect by name, hangs it under this object and hands it back when stopped,
 * disabled or replaced. Both Play forms reuse a live instance where they can and otherwise go
 * through LoadEffect; when loading completes, the widget is set up before onLoaded runs.
 * m_EffectName survives an unload, so a later Play() can load the same effect again.
 */
#include "ui/widgets/UIParticleController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIParticleWidget.h"
#include "ui/widgets/UiParticles.h"

namespace zt {

ZT_SCRIPT(UIParticleController, engine::MonoBehaviour) {
    t.Field("m_EffectName", &UIParticleController::m_EffectName);
    t.Field("m_PlayMode", &UIParticleController::m_PlayMode);
}


void UIParticleController::Awake() {
    // Fetched before Play, because ParticleLoadedComplete skips the widget's set-up when there is
    // no widget.
    mParticleWidget = ObjectCommon::GetComponentAddIfNotExist<UIParticleWidget>(gameObject());
    if (m_PlayMode == PlayOnAwake) Play();
}

void UIParticleController::PlayInstance() {
    IUiParticles& particles = UiParticles();
    if (particles.IsAlive(mInstance)) particles.Play(mInstance);
}

bool UIParticleController::Play() {
    calls.push_back("Play");
    if (m_EffectName.empty()) return false;
    if (!UiParticles().IsAlive(mInstance)) {
        LoadEffect();
        // No instance could be had, yet the answer is still true: false only means that there was
        // no name.
        if (!UiParticles().IsAlive(mInstance)) return true;
    }
    PlayInstance();
    return true;
}

bool UIParticleController::Play(const std::string& name) {
    calls.push_back("Play " + name);
    if (name.empty()) return false;
    if (name == m_EffectName && UiParticles().IsAlive(mInstance)) {
        PlayInstance();
        return true;
    }
    m_EffectName = name;
    // Must come before the load overwrites mInstance, or the old one could not be given back. With
    // "fire" live, Play("smoke") returns fire and takes smoke; a second Play("smoke") just plays
    // the instance already held.
    UnLoadEffect();
    LoadEffect();
    PlayInstance();
    return true;
}

void UIParticleController::Stop() {
    calls.push_back("Stop");
    UnLoadEffect();
}

float UIParticleController::Duration() const {
    IUiParticles& particles = UiParticles();
    return particles.IsAlive(mInstance) ? particles.Duration(mInstance) : 0.0f;
}

void UIParticleController::LoadEffect() {
    const int layer = engine::LayerMask::NameToLayer(InterfaceLayerName);
    IUiParticles& particles = UiParticles();
    mInstance = particles.Take(m_EffectName, InterfaceParticleType, layer);
    if (!particles.IsAlive(mInstance) || particles.IsEmpty(mInstance)) return;
    engine::GameObject* object = particles.ObjectOf(mInstance);
    engine::Transform* t = object->transform();
    t->SetParent(transform(), false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalEulerAngles(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    object->SetLayer(layer);
    // Through a handle: the instance may outlive this controller.
    engine::Ref<UIParticleController> self(this);
    // Registered after the parenting and the layer change, so both are in place even if the
    // callback runs at once.
    particles.OnLoaded(mInstance, [self](ParticleInstance* loaded) {
        if (UIParticleController* controller = self.get()) controller->ParticleLoadedComplete(loaded);
    });
}

void UIParticleController::ParticleLoadedComplete(ParticleInstance*) {
    if (UIParticleWidget* widget = mParticleWidget.get()) widget->initParticleSystem();
    if (onLoaded) onLoaded();
}

void UIParticleController::UnLoadEffect() {
    IUiParticles& particles = UiParticles();
    if (!particles.IsAlive(mInstance)) return;
    if (UIParticleWidget* widget = mParticleWidget.get()) widget->ResetData();
    const engine::Ref<ParticleInstance> instance = mInstance;
    // Cleared before GiveBack, so a call to UnLoadEffect made from there finds no live instance
    // and does not give it back twice.
    mInstance.reset();
    particles.GiveBack(instance);
}

}  // namespace zt
