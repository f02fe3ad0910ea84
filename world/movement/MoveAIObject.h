#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Transform;
}

namespace zt {

class MoveAIMachine;

// Run when a creature's action ends.
using AnimFinishedCallback = std::function<void()>;

// One queued action of a creature.
struct MoveActionDesc {
    // 0 show idle, 1 walk, 2 move without a time limit, 3 run, 4 idle for a
    // while, 5 turn left, 6 turn right, 8 none.
    int status = 8;
    engine::AnimationClipPtr clip;
    engine::Vector3 targetPos;
    engine::Vector3 direction = engine::Vector3::forward();
    float angle = 0;  // degrees
    float delay = 0;  // kept, never waited for
    float duration = 0;
    float speed = 0;
    AnimFinishedCallback callback;

    void clear() { *this = MoveActionDesc(); }
};

// A creature of an ambient flock. Its machine steps it once a frame; it
// plays the head of its action queue and, while roaming, queues the next
// idle, walk or run leg inside the flock's circle whenever one ends.
class MoveAIObject : public engine::MonoBehaviour {
public:
    static constexpr int StatusShowIdle = 0;
    static constexpr int StatusWalk = 1;
    static constexpr int StatusMoveUntilNear = 2;
    static constexpr int StatusRun = 3;
    static constexpr int StatusIdle = 4;
    static constexpr int StatusTurnLeft = 5;
    static constexpr int StatusTurnRight = 6;
    static constexpr int StatusNone = 8;

    void initData(MoveAIMachine* machine, const engine::Vector3& center, float unused, float radius);
    void onUpdate(float deltaTime);

    // Orders of the machine.
    void idle();
    void frightened();
    void moveTo(const engine::Vector3& target, float speed, float delay);
    void moveBack(float speed, float delay);

    // Queues a turn towards the point, then the walk or run to it.
    void moveToPoint(bool run, AnimFinishedCallback callback, const engine::Vector3& target, float speed, float delay,
                     float turnFactor);
    void move(bool run, AnimFinishedCallback callback, const engine::Vector3& target, float speed, float delay);
    void changeDirection(AnimFinishedCallback callback, float angle, float delay, float turnFactor);
    void idle(AnimFinishedCallback callback, float duration, float delay);
    void autoAnim();
    // The next random leg of the roaming chain.
    void onIdleFinished();
    void clearQueue();

    void AddAction(MoveActionDesc* action) { actionQueue.push_back(action); }
    void RemoveAction();
    MoveActionDesc* getOneAction();
    void StopAction(MoveActionDesc* action);
    void updataStatus(MoveActionDesc* action, float deltaTime);
    void playAnim(const engine::AnimationClipPtr& clip, bool crossFade);
    void MovePosition(const engine::Vector3& delta);
    // About the world up axis.
    void RotateAngle(float degrees);
    // Unsigned angle in degrees between the horizontal parts of the two
    // vectors, negative when turning from `from` to `to` runs against up.
    static float calcDirAngleUpAxis(const engine::Vector3& from, const engine::Vector3& to);
    void reset() { elapsed = 0; }

    const std::deque<MoveActionDesc*>& get_actionQueue() const { return actionQueue; }
    int get_status() const { return status; }
    engine::Animation* get_anim() const { return anim.get(); }

    MoveAIMachine* machine = nullptr;
    float elapsed = 0;
    engine::Vector3 homePos;
    engine::Vector3 homeForward = engine::Vector3::forward();
    engine::Vector3 center;
    float moveRadius = 0;
    float turnClipFrameRate = 0;

private:
    engine::Vector3 RandomPointInCircle() const;

    engine::Ref<engine::Animation> anim;
    engine::Transform* tran = nullptr;
    int status = StatusNone;
    std::deque<MoveActionDesc*> actionQueue;
    std::vector<MoveActionDesc*> freeActions;
    // Owns every record ever made; the queues only point into it.
    std::vector<std::unique_ptr<MoveActionDesc>> records;
};

}  // namespace zt
