/*
 * Runs a timeline by moving runningTime_ forward and comparing the old and new time with the items
 * found among the children. Play resets the state and makes a zero-length advance; Update then
 * advances by frame time. Within a step events go first, then actions, then the finish.
 */
#include "platform/cutscene/Cutscene.h"

#include <algorithm>

#include "platform/cutscene/CutsceneTracks.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace zt {

void Cutscene::Play() {
    playing_ = true;
    runningTime_ = 0.0f;
    started_.clear();
    // Fires items due at time 0 at once instead of on the next frame.
    Advance(0.0f);
}

void Cutscene::Update() {
    if (playing_) Advance(engine::Time::deltaTime());
}

// Null both without an enclosing ActorTrackGroup and when the group has no actor.
engine::GameObject* Cutscene::ActorOf(const TimelineItem& item) {
    auto* group = item.gameObject()->GetComponentInParent<ActorTrackGroup>();
    engine::Transform* actor = group ? group->actor.get() : nullptr;
    return actor ? actor->gameObject() : nullptr;
}

void Cutscene::Advance(float deltaTime) {
    if (!playing_) return;
    const float before = runningTime_;
    const bool first = started_.empty() && before == 0.0f && deltaTime == 0.0f;
    runningTime_ = std::min(duration, runningTime_ + deltaTime);
    // An item may destroy this cutscene, so the reference is tested after the calls into items.
    engine::Ref<Cutscene> self(this);
    for (CinemaActorEvent* event : gameObject()->GetComponentsInChildren<CinemaActorEvent>()) {
        // The old time is excluded and the new one included, so an event at 1.0 fires on the step
        // from 0.9 to 1.1 and not on the next.
        const bool due = first ? event->firetime <= 0.0f : (event->firetime > before && event->firetime <= runningTime_);
        if (due) event->Trigger(ActorOf(*event));
        if (!self) return;
    }
    for (CinemaActorAction* action : gameObject()->GetComponentsInChildren<CinemaActorAction>()) {
        const float end = action->firetime + action->duration;
        const bool started = std::any_of(started_.begin(), started_.end(),
                                         [action](const engine::Ref<CinemaActorAction>& a) { return a.get() == action; });
        if (!started && runningTime_ >= action->firetime && before <= end) {
            started_.emplace_back(action);
            action->Trigger(ActorOf(*action));
        } else if (!started) {
            continue;
        }
        if (before >= end) continue;
        engine::GameObject* actor = ActorOf(*action);
        if (runningTime_ < end) {
            action->UpdateTime(actor, runningTime_ - action->firetime, deltaTime);
        } else {
            // A step that jumps over a whole action still gives it Trigger, a last update at full
            // length and End.
            action->UpdateTime(actor, action->duration, deltaTime);
            action->End(actor);
        }
        if (!self) return;
    }
    if (runningTime_ >= duration) {
        // Cleared before the event, so a handler that calls Play starts a run that stays on.
        playing_ = false;
        CutsceneFinished.Invoke();
    }
}

}  // namespace zt
