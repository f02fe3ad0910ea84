#pragma once

#include <string>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {
class Collider;
}

namespace zt {

class FlyAIObject;

// A flock of ambient creatures in a trigger box: they appear one a second
// and idle, all take flight when the player walks in, and start over once a
// check (every checkInterval seconds) finds the player farther than
// resetDistance.
class FlyAITrigger : public engine::MonoBehaviour {
public:
    static constexpr const char* DefaultPointName = "TakeOffPoint";

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnDestroy() override;

    void initCollider();
    // Every child is a creature; copies of the first make up count.
    void createFlyObject();
    void initAnimObjsData();

    int count = 4;
    engine::AnimationClipPtr flyClip;
    std::string pointName = DefaultPointName;
    float flyHeight = 10.0f;
    float flyRadius = 20.0f;
    float targetJitter = 3.0f;
    float speedMin = 0.2f;
    float speedMax = 0.5f;
    float checkInterval = 100.0f;
    float spread = 2.0f;
    float resetDistance = 20.0f;
    std::vector<engine::Ref<FlyAIObject>> creatures;
    float timer = 0.0f;
    bool alarmed = false;
    engine::Ref<engine::Transform> user;
};

}  // namespace zt
