/*
 * Bends grass when something enters its trigger and lets it spring back. Start reads the resting
 * sway and bend from the shared material, each entry draws random targets, and a coroutine blends
 * towards them and back on the renderer's own material. The shared material returns at the end, so
 * resting grass needs no copy.
 */
#include "combat/effects/GrassVertexAnimation.h"

#include "platform/engine/Collider.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Random.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"

namespace zt {

ZT_SCRIPT(GrassVertexAnimation, engine::MonoBehaviour) {
    t.Field("renderQueueOffset", &GrassVertexAnimation::renderQueueOffset);
    t.Field("swayMin", &GrassVertexAnimation::swayMin);
    t.Field("swayMax", &GrassVertexAnimation::swayMax);
    t.Field("bendMin", &GrassVertexAnimation::bendMin);
    t.Field("bendMax", &GrassVertexAnimation::bendMax);
    t.Field("riseTime", &GrassVertexAnimation::riseTime);
    t.Field("fallTime", &GrassVertexAnimation::fallTime);
}

void GrassVertexAnimation::Start() {
    grassRenderer = GetComponent<engine::Renderer>();
    if (engine::Renderer* renderer = grassRenderer.get()) sharedMat = renderer->sharedMaterial();
    if (sharedMat) {
        // On the shared material: every object sharing it moves in the queue.
        sharedMat->set_renderQueue(sharedMat->renderQueue() + renderQueueOffset);
        baseSway = sharedMat->GetFloat(SwayProperty);
        baseBend = sharedMat->GetFloat(BendProperty);
    }
    timer = 0.0f;
}

// Whatever collider enters bends the grass; there is no test of its tag.
void GrassVertexAnimation::OnTriggerEnter(engine::Collider*) {
    targetSway = engine::Random::Range(swayMin, swayMax);
    targetBend = engine::Random::Range(bendMin, bendMax);
    timer = 0.0f;
    // A bend already running goes on beside the new one, sharing the timer.
    StartCoroutine(Bend());
}

void GrassVertexAnimation::Write(const char* property, float value) {
    if (engine::Renderer* renderer = grassRenderer.get())
        if (engine::MaterialPtr own = renderer->material()) own->SetFloat(property, value);
}

engine::IEnumerator GrassVertexAnimation::Bend() {
    // The bend jumps to its target at once; only the sway rises gradually.
    Write(BendProperty, targetBend);
    // A rise time of 0 skips the loop, and with it the division.
    while (timer < riseTime) {
        timer += engine::Time::deltaTime();
        // With base 1, target 3 and a rise time of 0.2, a timer of 0.1 gives a sway of 2.
        curSway = engine::Mathf::Lerp(baseSway, targetSway, timer / riseTime);
        Write(SwayProperty, curSway);
        co_yield nullptr;
    }
    // The fall is timed from zero again, with the same timer.
    timer = 0.0f;
    while (timer < fallTime) {
        timer += engine::Time::deltaTime();
        curSway = engine::Mathf::Lerp(targetSway, baseSway, timer / fallTime);
        curBend = engine::Mathf::Lerp(targetBend, baseBend, timer / fallTime);
        Write(SwayProperty, curSway);
        Write(BendProperty, curBend);
        co_yield nullptr;
    }
    if (engine::Renderer* renderer = grassRenderer.get()) renderer->SetSharedMaterial(sharedMat);
}

}  // namespace zt
