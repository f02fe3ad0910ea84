#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Collider;
}

namespace zt {

// Placed on a scene object (a pond, a patch of grass) with a box trigger:
// while the player's own character is inside, the walk effect rides at its
// feet while it moves and the stand effect (ripples) restarts at most once a
// real second while it stands; on exit both are parked far away.
class FootEffectTrigger : public engine::MonoBehaviour {
public:
    // Where idle effects wait, out of every view.
    static constexpr float ParkCoordinate = -99999.0f;
    // Real seconds between two starts of the stand effect.
    static constexpr float StandInterval = 1.0f;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDestroy() override;

    void setTarget(engine::Transform* transform);
    void initEffectTransform();
    virtual void initCollider();
    void playWalk();
    void playStand();
    void stopPlay();
    static void showEffect(engine::ParticleSystem* particleSystem, bool show, bool keepActive);

    engine::Ref<engine::ParticleSystem> standEffect;
    engine::Ref<engine::ParticleSystem> walkEffect;
    engine::Ref<engine::Transform> target;
    engine::Vector3 lastPosition = engine::Vector3::zero();
    float lastStandTime = 0.0f;
    engine::Vector3 parkPosition = engine::Vector3(ParkCoordinate, ParkCoordinate, ParkCoordinate);
};

}  // namespace zt
