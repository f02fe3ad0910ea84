/*
 * Plays a creature's queued actions one at a time. onUpdate adds the frame time to one shared
 * clock, `elapsed`, and hands the head of the queue to updataStatus, which walks, turns or waits
 * until that action is done. StopAction then recycles the record and runs its callback, and while
 * the creature roams that callback queues the next leg. An order such as frightened or moveTo
 * empties the queue and builds a new sequence. initData has to run first, because it sets the
 * transform that the steps and orders use.
 */
#include "world/movement/MoveAIObject.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "world/movement/MoveAIMachine.h"

namespace zt {

using engine::Vector3;

void MoveAIObject::initData(MoveAIMachine* owner, const Vector3& flockCenter, float /*unused*/, float radius) {
    machine = owner;
    tran = transform();
    homePos = tran->position();
    homeForward = tran->forward();
    anim = gameObject()->GetComponentInChildren<engine::Animation>(true);
    if (!anim) SetEnabled(false);
    center = flockCenter;
    moveRadius = radius;
    // changeDirection overwrites the clip's frameRate, so it works from this saved rate; otherwise
    // the changes would compound from turn to turn. The same base rate also serves right turns.
    if (machine && machine->_animTurnLeftClip) turnClipFrameRate = machine->_animTurnLeftClip->frameRate;
}

void MoveAIObject::onUpdate(float deltaTime) {
    if (actionQueue.empty()) return;
    elapsed += deltaTime;
    updataStatus(actionQueue.front(), deltaTime);
}

void MoveAIObject::updataStatus(MoveActionDesc* action, float deltaTime) {
    // A clip starts only when the status changes, so two walks in a row don't restart it. A turn
    // without a clip still records its status and leaves the previous animation playing.
    if (action->status != status) {
        if (action->clip) playAnim(action->clip, true);
        status = action->status;
    }
    switch (action->status) {
        case StatusWalk:
        case StatusRun:
            // The direction was fixed when the leg was queued, so a creature that steps past the
            // 0.4 radius would walk on forever; the time limit ends the leg instead.
            if (Vector3::Distance(tran->position(), action->targetPos) < 0.4f || elapsed > action->duration)
                StopAction(action);
            else
                MovePosition(action->direction * action->speed * deltaTime);
            break;
        case StatusMoveUntilNear:
            if (Vector3::Distance(tran->position(), action->targetPos) < 0.2f)
                StopAction(action);
            else
                MovePosition(action->direction * action->speed * deltaTime);
            break;
        case StatusIdle:
            if (elapsed > action->duration) StopAction(action);
            break;
        case StatusTurnLeft:
        case StatusTurnRight:
            // The angle is spread over the duration: 90 degrees in 0.8 s is 2.25 degrees for a
            // 0.02 s frame. The frame that passes the duration only ends the turn, so the total
            // never exceeds the angle.
            if (elapsed > action->duration)
                StopAction(action);
            else
                RotateAngle(deltaTime / action->duration * action->angle);
            break;
        default: break;
    }
}

// Expects the head of the queue, since RemoveAction pops the front whichever record is passed. The
// clock returns to zero so that the next action is timed from its own start.
void MoveAIObject::StopAction(MoveActionDesc* action) {
    elapsed = 0;
    // Taken before the record is recycled: the callback queues the next leg,
    // which may reuse this very record.
    AnimFinishedCallback callback = std::move(action->callback);
    RemoveAction();
    if (callback) callback();
}

void MoveAIObject::RemoveAction() {
    if (actionQueue.empty()) return;
    freeActions.push_back(actionQueue.front());
    actionQueue.pop_front();
}

// The record is in neither list until the caller passes it to AddAction. New ones are made only
// when none is free, and clear() also drops the old callback and clip.
MoveActionDesc* MoveAIObject::getOneAction() {
    MoveActionDesc* action;
    if (!freeActions.empty()) {
        action = freeActions.back();
        freeActions.pop_back();
    } else {
        records.push_back(std::make_unique<MoveActionDesc>());
        action = records.back().get();
    }
    action->clear();
    return action;
}

// Dropped actions don't run their callbacks, which is how a new order breaks the roaming chain.
void MoveAIObject::clearQueue() {
    while (!actionQueue.empty()) RemoveAction();
}

void MoveAIObject::move(bool run, AnimFinishedCallback callback, const Vector3& target, float speed, float delay) {
    // The speed is a divisor below. A refused move also drops its callback, so whatever should
    // have followed is not queued.
    if (speed <= 0) {
        engine::Debug::LogError("flock creature " + name() + ": refused a move at speed " + std::to_string(speed));
        return;
    }
    MoveActionDesc* action = getOneAction();
    action->status = run ? StatusRun : StatusWalk;
    action->clip = machine ? machine->getStatusAnimClip(action->status) : nullptr;
    const Vector3 position = tran->position();
    // 6 units at speed 1.5 give 4 s. Measuring from the present position holds for a move queued
    // behind a turn, because turning doesn't shift the creature.
    action->duration = Vector3::Distance(target, position) / speed;
    action->direction = (target - position).normalized();
    action->delay = delay;
    action->speed = speed;
    action->targetPos = target;
    action->callback = std::move(callback);
    AddAction(action);
    elapsed = 0;
}

void MoveAIObject::changeDirection(AnimFinishedCallback callback, float angle, float delay, float turnFactor) {
    // Nothing is queued here and the callback is dropped, so callers that need to go on afterwards
    // attach their callback to the move, as moveToPoint does.
    if (std::fabs(angle) < 0.01f || !machine) return;
    MoveActionDesc* action = getOneAction();
    action->status = angle < 0 ? StatusTurnLeft : StatusTurnRight;
    action->clip = machine->getStatusAnimClip(action->status);
    action->duration = machine->turnTime / turnFactor;
    // Fits the clip to the turn: a base rate of 30, a 1.2 s clip and a 0.8 s turn give 45.
    if (action->clip) action->clip->frameRate = turnClipFrameRate * action->clip->length / action->duration;
    action->angle = angle;
    action->delay = delay;
    action->callback = std::move(callback);
    // A small turn rotates without its clip.
    if (std::fabs(angle) < machine->turnAnimMinAngle) action->clip = nullptr;
    AddAction(action);
    elapsed = 0;
}

void MoveAIObject::moveToPoint(bool run, AnimFinishedCallback callback, const Vector3& target, float speed,
                               float delay, float turnFactor) {
    const Vector3 position = tran->position();
    // Towards position − target, as the flock's models are set up.
    changeDirection(nullptr, calcDirAngleUpAxis(tran->forward(), (position - target).normalized()), delay, turnFactor);
    move(run, std::move(callback), target, speed, delay);
}

void MoveAIObject::idle(AnimFinishedCallback callback, float duration, float delay) {
    MoveActionDesc* action = getOneAction();
    action->status = StatusIdle;
    action->clip = machine ? machine->getStatusAnimClip(StatusIdle) : nullptr;
    action->duration = duration;
    action->delay = delay;
    action->callback = std::move(callback);
    AddAction(action);
    elapsed = 0;
}

// updataStatus has no case that ends this status, so the action stays at the head until
// clearQueue; anything queued behind it would wait.
void MoveAIObject::autoAnim() {
    MoveActionDesc* action = getOneAction();
    action->status = StatusShowIdle;
    action->clip = machine ? machine->getStatusAnimClip(StatusShowIdle) : nullptr;
    AddAction(action);
    elapsed = 0;
}

Vector3 MoveAIObject::RandomPointInCircle() const {
    // The disc lies flat, so unit.y goes to z: centre (10, 0, 5), radius 4 and unit (0.5, -0.25)
    // give (12, 0, 4).
    const engine::Vector2 unit = engine::Random::insideUnitCircle();
    return Vector3(center.x + unit.x * moveRadius, center.y, center.z + unit.y * moveRadius);
}

void MoveAIObject::onIdleFinished() {
    if (!machine) return;
    if (machine->getRandomStatus() == StatusIdle) {
        idle([this] { onIdleFinished(); }, engine::Random::Range(machine->idleTimeMin, machine->idleTimeMax), 0);
        return;
    }
    // A second draw, made only to choose between run and walk; if it comes up idle, the creature
    // walks.
    const bool run = machine->getRandomStatus() == StatusRun;
    const float speed = run ? machine->RandomRunSpeed() : machine->RandomWalkSpeed();
    moveToPoint(run, [this] { onIdleFinished(); }, RandomPointInCircle(), speed, 0, 1);
}

void MoveAIObject::idle() {
    clearQueue();
    onIdleFinished();
}

void MoveAIObject::frightened() {
    clearQueue();
    if (!machine) return;
    const float speed = machine->RandomRunSpeed() * machine->frightenSpeedFactor;
    // Only this first leg is hurried. Its callback rejoins the roaming chain, so the creature
    // calms down without a further order.
    moveToPoint(true, [this] { onIdleFinished(); }, RandomPointInCircle(), speed, 0, machine->frightenTurnFactor);
}

void MoveAIObject::moveTo(const Vector3& target, float speed, float delay) {
    clearQueue();
    moveToPoint(false, nullptr, target, speed, delay, 1);
}

void MoveAIObject::moveBack(float speed, float delay) {
    clearQueue();
    const Vector3 away = (tran->position() - homePos).normalized();
    changeDirection(nullptr, calcDirAngleUpAxis(tran->forward(), away), delay, 1);
    move(false, nullptr, homePos, speed, delay);
    // Measured from where the first turn leaves the creature facing.
    changeDirection(nullptr, calcDirAngleUpAxis(away, homeForward), delay, 1);
    autoAnim();
}

void MoveAIObject::playAnim(const engine::AnimationClipPtr& clip, bool crossFade) {
    if (!anim || !clip) return;
    // Clips are registered by name on first use, so a different clip with a name already present
    // is not added.
    if (!(*anim)[clip->name()]) anim->AddClip(clip, clip->name());
    if (crossFade)
        anim->CrossFade(clip->name());
    else
        anim->Play(clip->name());
}

void MoveAIObject::MovePosition(const Vector3& delta) { tran->SetPosition(tran->position() + delta); }

void MoveAIObject::RotateAngle(float degrees) {
    tran->SetRotation(engine::Quaternion::AngleAxis(degrees, Vector3::up()) * tran->rotation());
}

float MoveAIObject::calcDirAngleUpAxis(const Vector3& from, const Vector3& to) {
    const Vector3 a(from.x, 0, from.z);
    const Vector3 b(to.x, 0, to.z);
    const float angle = Vector3::Angle(a, b);
    // Angle has no sign; the cross product supplies the side. From +z to +x gives 90, a right
    // turn, and from +z to -x gives -90, a left turn.
    return Vector3::Dot(Vector3::up(), Vector3::Cross(a, b)) < 0 ? -angle : angle;
}

}  // namespace zt
