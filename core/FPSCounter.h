#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/runtime/Delegate.h"

namespace zt {

class UILabel;

// Shows, once per second of real time, the frame rate, the network delay and
// the live particles in three labels (any of them may be missing).
class FPSCounter : public engine::MonoBehaviour {
public:
    using FloatDelegate = runtime::Delegate<float()>;

    // The delay in milliseconds; null until the ping starts, replaced by every later start.
    static FloatDelegate getDelay;
    // The last started counter.
    static engine::Ref<FPSCounter> instance;

    engine::Ref<UILabel> delayLabel;
    engine::Ref<UILabel> fpsLabel;
    engine::Ref<UILabel> particleLabel;
    int frames = 0;
    float nextSampleTime = 0.0f;
    std::string particleFormat = "particle systems: {0}  particles: {1}";

    int CurrentFps() const { return currentFps_; }

    void Start() override;
    void Update() override;

private:
    int currentFps_ = 0;
};

}  // namespace zt
