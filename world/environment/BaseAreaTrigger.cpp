/*
 * Turns the player's collider entering or leaving the volume into a fade and steps that fade once
 * a frame. Enter and exit set the direction, call the kind's own hook, then go through play, which
 * restarts the clock. Update passes progress from 0 to 1 to onFading and closes with onEndFade.
 */
#include "world/environment/BaseAreaTrigger.h"
#include "platform/engine/ScriptRegistry.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace zt {

ZT_SCRIPT(BaseAreaTrigger, engine::MonoBehaviour) {
    t.Field("target", &BaseAreaTrigger::target);
    t.Field("layerName", &BaseAreaTrigger::layerName);
    t.Field("fadeMode", &BaseAreaTrigger::fadeMode);
    t.Field("fadeTime", &BaseAreaTrigger::fadeTime);
    t.Field("innerRadius", &BaseAreaTrigger::innerRadius);
    t.Field("outerRadius", &BaseAreaTrigger::outerRadius);
}

void BaseAreaTrigger::Start() {
    InitCollider();
    onInit();
}

void BaseAreaTrigger::InitCollider() { TriggerDef::initCollider(gameObject()); }

bool BaseAreaTrigger::IsUser(const engine::GameObject* object) const {
    const engine::Transform* only = target.get();
    return !only || (object && only->gameObject() == object);
}

void BaseAreaTrigger::setTrigger(engine::GameObject* object) { target = object ? object->transform() : nullptr; }

void BaseAreaTrigger::OnTriggerEnter(engine::Collider* other) {
    if (TriggerDef::isColliderUser(other) && IsUser(other->gameObject())) OnEnterAreaTrigger(other->transform());
}

void BaseAreaTrigger::OnTriggerExit(engine::Collider* other) {
    if (TriggerDef::isColliderUser(other) && IsUser(other->gameObject())) OnExitAreaTrigger(other->transform());
}

// The direction is set first because onEnterTrigger and onBeginFade may read fadeIn.
void BaseAreaTrigger::OnEnterAreaTrigger(engine::Transform* other) {
    fadeIn = true;
    onEnterTrigger(other);
    play();
}

void BaseAreaTrigger::OnExitAreaTrigger(engine::Transform* other) {
    fadeIn = false;
    onExitTrigger(other);
    play();
}

// Progress restarts at 0 even when a running fade is reversed, so a kind has to take its starting
// values in onBeginFade.
void BaseAreaTrigger::play() {
    elapsed = 0.0f;
    playing = true;
    onBeginFade();
}

void BaseAreaTrigger::Update() {
    if (!playing || fadeMode != 0) return;
    // Testing the end before dividing lets a fadeTime of 0 finish at once, and makes the last step
    // exactly 1.
    if (elapsed >= fadeTime || fadeTime <= 0.0f) {
        onFading(1.0f);
        playing = false;
        onEndFade();
        return;
    }
    onFading(elapsed / fadeTime);
    elapsed += engine::Time::deltaTime();
}

}  // namespace zt
