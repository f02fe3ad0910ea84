/*
 * Runs one effect on a pooled object. The control sets itself as owner, places the object with
 * SetParent and calls Play, which starts the particle controller and notes the time. Update then
 * compares the clock with that time each frame and, when the effect is over, gives the object back
 * to its control or destroys it.
 */
#include "combat/ui/UIScreenFxInfo.h"

#include "combat/ui/UIScreenFxControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

engine::Transform* UIScreenFxInfo::get_tran() {
    if (!cachedTran) cachedTran = transform();
    return cachedTran.get();
}

void UIScreenFxInfo::SetParent(engine::Transform* parent) {
    if (!parent) return;
    engine::Transform* own = get_tran();
    own->SetParent(parent, false);
    // Local values are reset so a reused object keeps no scale, offset or turn from its last use.
    own->SetLocalScale(engine::Vector3::one());
    own->SetLocalPosition(engine::Vector3::zero());
    own->SetLocalEulerAngles(engine::Vector3::zero());
}

void UIScreenFxInfo::Play(const std::string& effectName) {
    Clear();
    if (effectName.empty()) return;
    UIParticleController* controller = particle.get();
    // The pool strips a returned object of its other components at the end of that frame.
    if (!controller || controller->IsDestroying()) {
        controller = gameObject()->GetComponent<UIParticleController>();
        // The lookup can return the very controller that is being destroyed, hence the second test
        // before a new one is added.
        if (!controller || controller->IsDestroying()) controller = gameObject()->AddComponent<UIParticleController>();
        particle = controller;
    }
    controller->Play(effectName);
    playStartTime = engine::Time::time();
}

void UIScreenFxInfo::Clear() {
    if (UIParticleController* controller = particle.get()) controller->Stop();
}

void UIScreenFxInfo::Update() {
    UIParticleController* controller = particle.get();
    if (!controller) return;
    const float reported = controller->Duration();
    const float duration = reported > 0.0f ? reported : DefaultDuration;
    // Started at 10.0, an effect that reports 2 s ends at 12.1, and one that reports none ends at
    // 13.1.
    if (engine::Time::time() < playStartTime + duration + EndGrace) return;
    if (UIScreenFxControl* owner = control.get()) {
        owner->Add2Cache(this);
        // Nothing may follow the hand-over, as the object now belongs to the pool.
        return;
    }
    Clear();
    engine::Object::Destroy(gameObject());
}

}  // namespace zt
