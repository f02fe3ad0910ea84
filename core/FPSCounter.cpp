/*
 * Counts frames and, at each deadline on the real-time clock, publishes the count and refreshes
 * the labels. Start sets the first deadline one second ahead; between deadlines Update does no
 * more than count.
 */
#include "core/FPSCounter.h"

#include "core/services/LabelText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

FPSCounter::FloatDelegate FPSCounter::getDelay;
engine::Ref<FPSCounter> FPSCounter::instance;

namespace {
const bool resetHookRegistered = [] {
    engine::StaticState::AddResetHook([] {
        FPSCounter::getDelay = nullptr;
        FPSCounter::instance = nullptr;
    });
    return true;
}();
}  // namespace

void FPSCounter::Start() {
    instance = this;
    nextSampleTime = engine::Time::realtimeSinceStartup() + 1.0f;
}

void FPSCounter::Update() {
    ++frames;
    if (engine::Time::realtimeSinceStartup() < nextSampleTime) return;
    // One second at a time: after a stall the samples catch up one per frame.
    nextSampleTime += 1.0f;
    // If the deadline was 11 and a stall ends at 13.5, this frame and the next two sample, the
    // latter two counting 1 frame each.
    currentFps_ = frames;
    frames = 0;
    services::ILabelText& labels = services::LabelText();
    if (labels.IsAlive(fpsLabel)) labels.SetText(fpsLabel, std::to_string(currentFps_));
    // The cast drops the fraction: 45.9 shows as 45.
    if (labels.IsAlive(delayLabel) && getDelay) labels.SetText(delayLabel, std::to_string(static_cast<int>(getDelay())));
    // The search for particle systems runs only when there is a label to show its result.
    if (labels.IsAlive(particleLabel)) {
        const auto systems = engine::FindObjectsOfType<engine::ParticleSystem>();
        int particles = 0;
        for (const auto* system : systems) particles += system->particleCount();
        labels.SetText(particleLabel, runtime::Format(particleFormat, static_cast<int>(systems.size()), particles));
    }
}

}  // namespace zt
