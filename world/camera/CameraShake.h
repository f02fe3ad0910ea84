#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace zt {

// One axis of a shake as its producer (the camera-shake skill effect) fills
// it. The cycle length is read from AmpAcceleration and the amplitude change
// per cycle from CycleDelta, whatever their names say.
struct CameraShakeParam {
    float Amplitude = 0.0f;
    float AmpAcceleration = 0.0f;  // seconds per cycle
    float CycleCount = 0.0f;
    float CycleDelta = 0.0f;       // amplitude added after each cycle
    float Delay = 0.0f;            // counted down on the record itself
};

// The runner of one axis.
class CameraShakeRuntimeParam {
public:
    bool IsShake() const { return shaking; }
    void SetShake(std::shared_ptr<CameraShakeParam> p) {
        param = std::move(p);
        shaking = true;
    }
    void Reset() {
        cycleTime = 0.0f;
        cyclesDone = 0.0f;
        shaking = false;
    }
    // Advances the axis by one frame and gives its offset.
    float GetOffSet(float dt);

    std::shared_ptr<CameraShakeParam> param;
    float cycleTime = 0.0f;
    float cyclesDone = 0.0f;
    bool shaking = false;
};

// Shakes the camera under the rig by writing a damped (or growing) sine per
// axis into its own object's local position.
class CameraShake : public engine::MonoBehaviour {
public:
    void Start() override { runners.emplace(); }
    void Update() override;
    // Slot i (below 3) takes record i; null records are skipped. A running
    // axis keeps its cycle counters.
    void PlayShake(const std::vector<std::shared_ptr<CameraShakeParam>>* params);
    void PlayShake(const std::vector<std::shared_ptr<CameraShakeParam>>& params) { PlayShake(&params); }

    // Created in Start; each slot filled on demand.
    std::optional<std::array<std::unique_ptr<CameraShakeRuntimeParam>, 3>> runners;
    engine::Vector3 shakeOffset;
};

}  // namespace zt
