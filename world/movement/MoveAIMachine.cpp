/*
 * Steers a small flock of creatures, the children of this object, in response to the user moving
 * through its trigger. Start gives each child a MoveAIObject and sets it idle, and Update then
 * advances them every frame. Trigger callbacks either frighten the flock or schedule a follow,
 * which UpdateFollow carries out once its random delay has run out. The fields for standing,
 * following and the last position carry the decision from one callback to the next.
 */
#include "world/movement/MoveAIMachine.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "world/movement/MoveAIObject.h"
#include "world/scene/TriggerDef.h"

namespace zt {

void MoveAIMachine::Start() {
    createAIObjects();
    idle();
}

void MoveAIMachine::createAIObjects() {
    // Starting from an empty list keeps a repeated call from registering a creature twice.
    creatures.clear();
    engine::Transform* root = transform();
    const engine::Transform* centre = _center.get();
    const engine::Vector3 centrePosition = centre ? centre->position() : root->position();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        // The centre may itself be a child and must not become a creature. The comparison is by
        // name, so any child with the same name is skipped too.
        if (centre && child->name() == centre->name()) continue;
        engine::GameObject* object = child->gameObject();
        MoveAIObject* creature = object->GetComponent<MoveAIObject>();
        if (!creature) creature = object->AddComponent<MoveAIObject>();
        creature->initData(this, centrePosition, 0, moveRadius);
        creatures.emplace_back(creature);
    }
}

void MoveAIMachine::Update() {
    const float deltaTime = engine::Time::deltaTime();
    UpdateFollow(deltaTime);
    for (const auto& creature : creatures)
        if (creature) creature->onUpdate(deltaTime);
}

void MoveAIMachine::UpdateFollow(float deltaTime) {
    if (!following) return;
    followDelay -= deltaTime;
    if (followDelay > 0) return;
    if (followTarget) {
        // Each creature aims a little short of the one before it, so the
        // flock lines up behind what it follows.
        engine::Vector3 point = followTarget->position();
        for (const auto& creature : creatures) {
            if (!creature) continue;
            const float offset = engine::Random::Range(0.2f, 0.5f);
            // Steps from the previous point toward this creature. With the point at x = 0, the
            // creature at x = 10 and an offset of 0.3, the new point is x = 0.3, and the next
            // creature measures from there.
            point = point - (point - creature->transform()->position()).normalized() * offset;
            creature->clearQueue();
            creature->moveToPoint(false, nullptr, point, RandomWalkSpeed(), 0, 1);
        }
    }
    // A follow runs once per request, and the request is dropped even if the target is gone.
    following = false;
}

void MoveAIMachine::OnTriggerEnter(engine::Collider* other) {
    if (TriggerDef::isColliderUser(other)) frightened();
}

void MoveAIMachine::OnTriggerStay(engine::Collider* other) {
    if (!TriggerDef::isColliderUser(other)) return;
    const engine::Vector3 local = other->transform()->localPosition();
    // A changed position means the user moved since the last call. The first move after standing
    // only ends the standing, and frightens the flock if it lasted longer than frightenStandTime.
    // Further moves request a follow, each with a fresh delay, so steady movement keeps postponing
    // it.
    if (local != lastTriggerPos) {
        if (playerStanding) {
            if (standTime > frightenStandTime) frightened();
            playerStanding = false;
        } else {
            following = true;
            followTarget = other->transform();
            followDelay = RandomFollowDelay();
        }
        standTime = 0;
    } else {
        standTime += engine::Time::deltaTime();
        standPos = local;
        playerStanding = true;
    }
    lastTriggerPos = local;
}

void MoveAIMachine::OnTriggerExit(engine::Collider* other) {
    if (TriggerDef::isColliderUser(other)) idle();
}

void MoveAIMachine::idle() {
    // Cancels a pending follow, which would otherwise pull the creatures away from idling a moment
    // later.
    following = false;
    for (const auto& creature : creatures)
        if (creature) creature->idle();
}

void MoveAIMachine::frightened() {
    following = false;
    playerStanding = false;
    for (const auto& creature : creatures)
        if (creature) creature->frightened();
}

void MoveAIMachine::moveTo(engine::Transform* target) {
    playerStanding = false;
    following = true;
    // Only records the request. UpdateFollow sends the creatures off after the delay, and a newer
    // target replaces this one.
    followTarget = target;
    followDelay = RandomFollowDelay();
}

void MoveAIMachine::moveBack() {
    for (const auto& creature : creatures)
        if (creature) creature->moveBack(RandomWalkSpeed(), RandomFollowDelay());
}

// Picks a status by cumulative weight. With idle 2, walk 1 and run 1 the sum is 4, so values below
// 0.5 give idle, those below 0.75 give run, and the rest give walk.
int MoveAIMachine::getRandomStatus() const {
    const float r = engine::Random::value();
    const float sum = idleWeight + walkWeight + runWeight;
    if (r < idleWeight / sum) return MoveAIObject::StatusIdle;
    if (r < (idleWeight + runWeight) / sum) return MoveAIObject::StatusRun;
    return MoveAIObject::StatusWalk;
}

const engine::AnimationClipPtr& MoveAIMachine::getStatusAnimClip(int status) const {
    switch (status) {
        case MoveAIObject::StatusWalk: return _animWalkClip;
        case MoveAIObject::StatusRun: return _animRunClip;
        case MoveAIObject::StatusTurnLeft: return _animTurnLeftClip;
        case MoveAIObject::StatusTurnRight: return animTurnRightClip;
        // Idle and any unknown status share the idle clip, so a caller always gets a reference to
        // a member.
        default: return _animIdleClip;
    }
}

float MoveAIMachine::RandomFollowDelay() const { return engine::Random::Range(_delayFollowMinTime, delayFollowMaxTime); }
float MoveAIMachine::RandomWalkSpeed() const { return engine::Random::Range(walkSpeedMin, walkSpeedMax); }
float MoveAIMachine::RandomRunSpeed() const { return engine::Random::Range(runSpeedMin, runSpeedMax); }

}  // namespace zt
