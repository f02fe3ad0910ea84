/*
 * Moves a stand and a walk effect between a parking place and the feet of the user's character,
 * driven by the trigger events. Entering attaches both effects to the character, staying compares
 * its position with the last one to choose between them, and leaving stops and detaches them. The
 * target reference marks whether someone is inside, and neither effect is started without it.
 */
#include "combat/effects/FootEffectTrigger.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "world/scene/TriggerDef.h"

namespace zt {

ZT_SCRIPT(FootEffectTrigger, engine::MonoBehaviour) {
    t.Field("standEffect", &FootEffectTrigger::standEffect);
    t.Field("walkEffect", &FootEffectTrigger::walkEffect);
}

namespace {
template <class C>
C* RequireCollider(engine::GameObject* go) {
    C* collider = go->GetComponent<C>();
    return collider ? collider : go->AddComponent<C>();
}
}  // namespace

void FootEffectTrigger::Start() {
    // A target may already be set before Start; its effects are then attached right away.
    if (target) initEffectTransform();
    showEffect(standEffect.get(), false, false);
    showEffect(walkEffect.get(), false, true);
    initCollider();
}

void FootEffectTrigger::initCollider() {
    RequireCollider<engine::BoxCollider>(gameObject())->isTrigger = true;
    gameObject()->SetLayer(engine::LayerMask::NameToLayer(TriggerDef::triggerLayerName));
}

void FootEffectTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!TriggerDef::isColliderUser(other)) return;
    setTarget(other->transform());
    playWalk();
}

void FootEffectTrigger::OnTriggerStay(engine::Collider* other) {
    if (!TriggerDef::isColliderUser(other)) return;
    // Any change since the last call counts as walking, and only an exactly equal position counts
    // as standing.
    const engine::Vector3 position = other->transform()->localPosition();
    if (position != lastPosition)
        playWalk();
    else
        playStand();
    lastPosition = position;
}

void FootEffectTrigger::OnTriggerExit(engine::Collider* other) {
    if (!TriggerDef::isColliderUser(other)) return;
    showEffect(standEffect.get(), false, false);
    showEffect(walkEffect.get(), false, true);
    for (engine::ParticleSystem* effect : {standEffect.get(), walkEffect.get()}) {
        if (!effect) continue;
        // Detached first, so that the parking position is a world position and the effects no
        // longer follow the character.
        effect->transform()->SetParent(nullptr);
        effect->transform()->SetLocalPosition(parkPosition);
    }
    target = nullptr;
}

void FootEffectTrigger::setTarget(engine::Transform* transform) {
    if (!transform) return;
    target = transform;
    initEffectTransform();
}

void FootEffectTrigger::initEffectTransform() {
    for (engine::ParticleSystem* effect : {standEffect.get(), walkEffect.get()}) {
        if (!effect) continue;
        // At the character's root: its feet.
        engine::Transform* t = effect->transform();
        t->SetParent(target.get());
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalEulerAngles(engine::Vector3::zero());
        t->SetLocalScale(engine::Vector3::one());
    }
}

void FootEffectTrigger::playWalk() {
    showEffect(standEffect.get(), false, false);
    engine::ParticleSystem* walk = walkEffect.get();
    // A walk effect that is already playing is left alone; restarting it at each stay event would
    // keep it at its beginning.
    if (walk && !walk->isPlaying() && target) showEffect(walk, true, true);
}

void FootEffectTrigger::playStand() {
    showEffect(walkEffect.get(), false, true);
    engine::ParticleSystem* stand = standEffect.get();
    if (stand && stand->isPlaying()) return;
    if (!target) return;
    // Real time, so a changed game time scale does not change the rate.
    const float now = engine::Time::realtimeSinceStartup();
    // Started at 10.0, the effect is refused up to and including 11.0 and can start again just
    // after, provided it has finished playing.
    if (now - lastStandTime <= StandInterval) return;
    lastStandTime = now;
    showEffect(stand, true, false);
}

void FootEffectTrigger::stopPlay() {
    showEffect(standEffect.get(), false, false);
    showEffect(walkEffect.get(), false, true);
}

// The stand effect passes keepActive false, so its whole object is switched on and off. The walk
// effect passes true and is only played or stopped, its object staying active throughout.
void FootEffectTrigger::showEffect(engine::ParticleSystem* particleSystem, bool show, bool keepActive) {
    if (!particleSystem) return;
    if (show) {
        // The object must be active before Play can have an effect.
        if (!keepActive) particleSystem->gameObject()->SetActive(true);
        particleSystem->Play();
    } else {
        if (!keepActive) particleSystem->gameObject()->SetActive(false);
        particleSystem->Stop();
    }
}

void FootEffectTrigger::OnDestroy() {
    if (!target) return;
    for (engine::Ref<engine::ParticleSystem>* effect : {&standEffect, &walkEffect}) {
        // While a target is set, the effects are children of the character and wouldn't go with
        // this object, so they are destroyed here.
        if (*effect) engine::Object::DestroyImmediate((*effect)->gameObject());
        effect->reset();
    }
    target = nullptr;
}

}  // namespace zt
