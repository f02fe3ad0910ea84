#pragma once

#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace zt {

class MoveAIObject;

// A flock of ambient creatures: the direct children of its object, which
// carries the trigger collider. They roam a circle at random, scatter when
// the player's character enters the trigger (or moves again after standing
// for a while) and line up behind it a little after it walked in. Client
// only: no entity, no server state, no path finding.
class MoveAIMachine : public engine::MonoBehaviour {
public:
    // Follow delay Time
    float _delayFollowMinTime = 1.0f;
    float delayFollowMaxTime = 3.0f;
    float frightenStandTime = 3.0f;
    // Move Range; the child of that name is no creature.
    engine::Ref<engine::Transform> _center;
    float moveRadius = 4.0f;
    // Walk State
    engine::AnimationClipPtr _animWalkClip;
    float walkSpeedMin = 1.2f;
    float walkSpeedMax = 2.0f;
    float walkWeight = 0.6f;
    // Run State
    engine::AnimationClipPtr _animRunClip;
    float runSpeedMin = 2.2f;
    float runSpeedMax = 4.0f;
    float runWeight = 0.1f;
    float frightenSpeedFactor = 2.0f;
    // Idle State
    engine::AnimationClipPtr _animIdleClip;
    float idleTimeMin = 1.2f;
    float idleTimeMax = 2.0f;
    float idleWeight = 0.4f;
    // Turn State
    engine::AnimationClipPtr _animTurnLeftClip;
    engine::AnimationClipPtr animTurnRightClip;
    float turnTime = 0.8f;
    float turnAnimMinAngle = 30.0f;
    float frightenTurnFactor = 3.0f;

    engine::Ref<engine::Transform> followTarget;
    std::vector<engine::Ref<MoveAIObject>> creatures;
    engine::Vector3 lastTriggerPos;
    engine::Vector3 standPos;
    float followDelay = 0;
    bool following = false;
    bool playerStanding = true;
    float standTime = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void idle();
    void frightened();
    void moveTo(engine::Transform* target);
    void moveBack();

    // 4 idle, 3 run or 1 walk, by the three weights.
    int getRandomStatus() const;
    const engine::AnimationClipPtr& getStatusAnimClip(int status) const;

    float RandomFollowDelay() const;
    float RandomWalkSpeed() const;
    float RandomRunSpeed() const;

private:
    void createAIObjects();
    void UpdateFollow(float deltaTime);
};

}  // namespace zt
