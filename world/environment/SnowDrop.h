#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Vector3.h"
#include "world/environment/WeatherTimer.h"

namespace zt {

// Snow particles hung under the followed object, falling while the timed
// weather is on; the fade-out only stops emitting, so flakes in the air land.
class SnowDrop : public WeatherTimer {
public:
    static constexpr const char* ParticlePath = "Weather/SnowDrop";

    void OnDestroy() override;

    engine::Vector3 offset = engine::Vector3::zero();
    // The weather lasts as long as the particle system's own duration.
    bool useParticleDuration = false;
    engine::Ref<engine::ParticleSystem> particle;

protected:
    void onInit() override;
    void onPlay(bool on) override;
    void onStatusChange(int phase) override;
};

}  // namespace zt
