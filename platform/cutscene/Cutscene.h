#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// A timed item of a cutscene, on an object under one of its track groups.
class TimelineItem : public engine::MonoBehaviour {
public:
    float firetime = 0.0f;
};

// An item that fires once when the timeline passes its fire time; the kit
// hands it the actor of its track group (null without one).
class CinemaActorEvent : public TimelineItem {
public:
    virtual void Trigger(engine::GameObject* actor) {}
};

// An item with a length: started at its fire time, updated every frame while
// the timeline is inside it (time measured from its start), ended at its end.
class CinemaActorAction : public TimelineItem {
public:
    virtual void Trigger(engine::GameObject* actor) {}
    virtual void UpdateTime(engine::GameObject* actor, float time, float deltaTime) {}
    virtual void End(engine::GameObject* actor) {}
    float duration = 0.0f;
};

// A timeline: plays its items on the driven clock (in Update) and raises
// CutsceneFinished once when its duration has run.
class Cutscene : public engine::MonoBehaviour {
public:
    void Play();
    void Update() override;
    // Advances the timeline by `deltaTime` seconds (Update does it per frame).
    void Advance(float deltaTime);
    bool isPlaying() const { return playing_; }
    float runningTime() const { return runningTime_; }

    float duration = 1.0f;
    runtime::Event<void()> CutsceneFinished;

private:
    static engine::GameObject* ActorOf(const TimelineItem& item);
    bool playing_ = false;
    float runningTime_ = 0.0f;
    std::vector<engine::Ref<CinemaActorAction>> started_;
};

}  // namespace zt
