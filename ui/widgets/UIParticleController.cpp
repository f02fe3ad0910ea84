#include "ui/widgets/UIParticleController.h"

#include "platform/engine/ScriptRegistry.h"

#include "combat/effects/ParticleInstance.h"
#include "combat/effects/ParticleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIParticleWidget.h"

namespace zt {

ZT_SCRIPT(UIParticleController, engine::MonoBehaviour) {
    t.Field("m_EffectName", &UIParticleController::m_EffectName);
    t.Field("m_PlayMode", &UIParticleController::m_PlayMode);
}


void UIParticleController::Awake() {
    mParticleWidget = ObjectCommon::GetComponentAddIfNotExist<UIParticleWidget>(gameObject());
    if (m_PlayMode == PlayOnAwake) Play();
}

void UIParticleController::PlayInstance() {
    if (ParticleInstance* instance = mInstance.get()) instance->Play();
}

bool UIParticleController::Play() {
    calls.push_back("Play");
    if (m_EffectName.empty()) return false;
    if (!mInstance) {
        LoadEffect();
        if (!mInstance) return true;
    }
    PlayInstance();
    return true;
}

bool UIParticleController::Play(const std::string& name) {
    calls.push_back("Play " + name);
    if (name.empty()) return false;
    if (name == m_EffectName && mInstance) {
        PlayInstance();
        return true;
    }
    m_EffectName = name;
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
    const ParticleInstance* instance = mInstance.get();
    return instance ? instance->Duration() : 0.0f;
}

void UIParticleController::LoadEffect() {
    const int layer = engine::LayerMask::NameToLayer(InterfaceLayerName);
    ParticleInstance* instance = ParticleManager::GetInstance()->GetParticleInstance(m_EffectName,
                                                                                     InterfaceParticleType, layer);
    mInstance = instance;
    if (!instance || instance->empty()) return;
    engine::Transform* t = instance->transform();
    t->SetParent(transform(), false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalEulerAngles(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    instance->gameObject()->SetLayer(layer);
    // Through a handle: the instance may outlive this controller.
    engine::Ref<UIParticleController> self(this);
    instance->AddLoadedCallBack([self](ParticleInstance* loaded) {
        if (UIParticleController* controller = self.get()) controller->ParticleLoadedComplete(loaded);
    });
}

void UIParticleController::ParticleLoadedComplete(ParticleInstance*) {
    if (UIParticleWidget* widget = mParticleWidget.get()) widget->initParticleSystem();
    if (onLoaded) onLoaded();
}

void UIParticleController::UnLoadEffect() {
    ParticleInstance* instance = mInstance.get();
    if (!instance) return;
    if (UIParticleWidget* widget = mParticleWidget.get()) widget->ResetData();
    mInstance.reset();
    ParticleManager::GetInstance()->AddCache(instance);
}

}  // namespace zt
