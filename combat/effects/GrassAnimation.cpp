/*
 * Makes grass sway when a tagged collider enters, by writing a falling value into the renderer's
 * own material from a coroutine and then restoring the shared one.
 */
#include "combat/effects/GrassAnimation.h"

#include "platform/engine/Collider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(GrassAnimation, engine::MonoBehaviour) { t.Field("stepInterval", &GrassAnimation::stepInterval); }

void GrassAnimation::Start() {
    grassRenderer = GetComponent<engine::Renderer>();
    // Kept before the first call of material(), which replaces the renderer's material with its
    // own copy.
    if (engine::Renderer* renderer = grassRenderer.get()) sharedMat = renderer->sharedMaterial();
}

void GrassAnimation::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(BenderTag)) return;
    engine::Renderer* renderer = grassRenderer.get();
    if (!renderer) return;
    engine::Debug::Log("grass bends under " + other->gameObject()->name());
    speed = StartSpeed;
    if (engine::MaterialPtr own = renderer->material()) own->SetFloat(SwayProperty, speed);
    StartCoroutine(Decay());
}

engine::IEnumerator GrassAnimation::Decay() {
    // From 2.5 it takes about 16 steps to fall below 1, so an interval of 0.05 s gives some 0.8 s
    // of sway.
    while (speed >= RestSpeed) {
        speed -= SpeedStep;
        if (engine::Renderer* renderer = grassRenderer.get())
            if (engine::MaterialPtr own = renderer->material()) own->SetFloat(SwayProperty, speed);
        co_yield engine::WaitForSeconds{stepInterval};
    }
    if (engine::Renderer* renderer = grassRenderer.get()) renderer->SetSharedMaterial(sharedMat);
}

}  // namespace zt
