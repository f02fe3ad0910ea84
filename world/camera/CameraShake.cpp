/*
 * Shakes the camera by adding up to three sine waves, one per local axis. PlayShake hands each
 * axis its parameters and marks it as shaking; Update then asks every shaking axis for its offset
 * and writes the three as the local position.
 */
#include "world/camera/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace zt {

ZT_SCRIPT(CameraShake, engine::MonoBehaviour) {}

float CameraShakeRuntimeParam::GetOffSet(float dt) {
    if (!shaking) return 0.0f;
    CameraShakeParam* p = param.get();
    // A cycle of no length has no sine to follow: the axis stops.
    if (!p || p->CycleCount == 0.0f || p->AmpAcceleration <= 0.0f) {
        Reset();
        return 0.0f;
    }
    if (p->Delay > 0.0f) {
        p->Delay -= dt;
        return 0.0f;
    }
    // Each finished cycle changes the strength: amplitude 1 with a delta of -0.25 gives 1, 0.75,
    // 0.5. Falling below zero ends the shake.
    const float amplitude = p->Amplitude + cyclesDone * p->CycleDelta;
    if (amplitude < 0.0f) {
        Reset();
        return 0.0f;
    }
    // AmpAcceleration acts as the cycle length in seconds: at a quarter of it the sine is 1.
    const float value = std::sin(cycleTime / p->AmpAcceleration * 2.0f * engine::Mathf::PI);
    cycleTime += dt;
    if (cycleTime >= p->AmpAcceleration) {
        cycleTime = 0.0f;
        cyclesDone += 1.0f;
        if (cyclesDone >= p->CycleCount) {
            Reset();
            return 0.0f;
        }
    }
    return amplitude * value;
}

void CameraShake::PlayShake(const std::vector<std::shared_ptr<CameraShakeParam>>* params) {
    if (!params || !runners) return;
    const size_t count = std::min<size_t>(params->size(), 3);
    for (size_t i = 0; i < count; ++i) {
        if (!(*params)[i]) continue;
        auto& slot = (*runners)[i];
        if (!slot) slot = std::make_unique<CameraShakeRuntimeParam>();
        slot->param = (*params)[i];
        slot->shaking = true;
    }
}

void CameraShake::Update() {
    if (!runners) return;
    shakeOffset = engine::Vector3::zero();
    bool any = false;
    const float dt = engine::Time::deltaTime();
    for (int i = 0; i < 3; ++i) {
        CameraShakeRuntimeParam* runner = (*runners)[i].get();
        if (!runner || !runner->shaking) continue;
        shakeOffset[i] = runner->GetOffSet(dt);
        // Also set on the frame in which an axis stops, so its zero offset is still written.
        any = true;
    }
    if (any) transform()->SetLocalPosition(shakeOffset);
}

}  // namespace zt
