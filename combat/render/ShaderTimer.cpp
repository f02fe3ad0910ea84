/*
 * Writes one material float per update: the sine of real time, or the progress of a count-down.
 * Start fetches the renderer and its material, and without that material Update does nothing.
 * StartCountDown switches to the count-down and re-arms it; after its end the timer stays idle
 * until it is started again.
 */
#include "combat/render/ShaderTimer.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(ShaderTimer, engine::MonoBehaviour) {
    t.Field("timerMode", &ShaderTimer::timerMode);
    t.Field("Speed", &ShaderTimer::Speed);
    t.Field("remaining", &ShaderTimer::remaining);
}

// The name is looked up on the first call only; later updates reuse the id.
int ShaderTimer::TimePropertyId() {
    static const int id = engine::Shader::PropertyToID("_TimerSin");
    return id;
}

int ShaderTimer::ProgressPropertyId() {
    static const int id = engine::Shader::PropertyToID("_TimerProgress");
    return id;
}

void ShaderTimer::Start() {
    targetRenderer = GetComponent<engine::Renderer>();
    if (engine::Renderer* renderer = targetRenderer.get()) targetMaterial = renderer->sharedMaterial();
}

void ShaderTimer::StartCountDown(bool descendingFlag, CountDownHandler callback, float duration) {
    if (duration > 0.0f)
        remaining = duration;
    else
        duration = remaining;
    // Avoids a division by zero in Update when both the given duration and the remaining time are
    // 0.
    totalTime = duration == 0.0f ? 1.0f : duration;
    timerMode = TimerMode::CountDown;
    descending = descendingFlag;
    countDownCallback = std::move(callback);
    finished = false;
}

void ShaderTimer::Update() {
    if (!targetMaterial) return;
    if (timerMode != TimerMode::CountDown) {
        targetMaterial->SetFloat(TimePropertyId(),
                                 std::sin(engine::Time::realtimeSinceStartup() * Speed));
        return;
    }
    if (finished) return;
    // The end is noticed in the update after the one that took the time below zero. The flag is
    // set before the callback, because a StartCountDown made inside it clears the flag again.
    if (remaining < 0.0f) {
        finished = true;
        // A copy: the callback may start the next count-down on this timer.
        if (CountDownHandler callback = countDownCallback) callback(descending);
        return;
    }
    engine::Renderer* renderer = targetRenderer.get();
    if (!renderer || !renderer->sharedMaterial()) return;
    remaining -= engine::Time::deltaTime();
    // With 0.2 of 0.8 seconds left the ratio is 0.25: descending writes 0.25, ascending 0.75.
    const float ratio = remaining / totalTime;
    renderer->sharedMaterial()->SetFloat(ProgressPropertyId(), descending ? ratio : 1.0f - ratio);
}

}  // namespace zt
