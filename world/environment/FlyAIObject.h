#pragma once

#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace zt {

// One ambient creature of a flock: hidden until its delay, idling, flying
// away along a quadratic curve and gone, or flying back. Its flock drives it
// every frame through updateState.
class FlyAIObject : public engine::MonoBehaviour {
public:
    enum State { Waiting = 0, Idling = 1, FlyingAway = 2, Gone = 3, FlyingBack = 4 };
    // Added to every idle clip without events, near its end: the next idle follows it queued.
    static constexpr const char* IdleEndEvent = "OnIdleAnimEnd";
    static constexpr float IdleEndLead = 0.3f;

    void Awake() override { initAnimCom(); }
    void OnDestroy() override;

    void initAnimCom();
    void initData(const std::string& pointName, engine::AnimationClipPtr clip, float delay, const engine::Vector3& away,
                  float speed, float height, float distance);
    void changeState(int s) {
        timer = 0.0f;
        state = s;
    }
    void flyOut();
    void flyIn();
    void playRandomIdleAnim(bool queued);
    void updateState();

    static engine::Vector3 BezierCurve2(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                        const engine::Vector3& p2);
    static engine::Vector3 randomWithFlyDir(const engine::Vector3& from, const engine::Vector3& to);

    engine::AnimationClipPtr flyClip;
    engine::Vector3 awayPoint;
    float speed = 0.1f;
    float flyHeight = 0.0f;
    float flyDistance = 0.0f;
    float delay = 0.0f;
    engine::Vector3 controlPoint;
    engine::Vector3 homePoint;
    float timer = 0.0f;
    int state = Waiting;
    engine::Ref<engine::Transform> takeOffPoint;
    engine::Ref<engine::Animation> anim;
    std::vector<std::string> idleClips;

private:
    void Show(bool on);
    void PlayFlyClip();
};

}  // namespace zt
