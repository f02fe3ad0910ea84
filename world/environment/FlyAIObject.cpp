/*
 * Moves one creature through waiting, idling and flight, one step for each updateState call.
 * Initialisation collects the clip names and hooks an event near the end of clips, which keeps
 * idles following one another without the state machine. initData must supply the flight values
 * before flyOut, and flyOut fixes the curve that flyIn later retraces. Each change of state zeroes
 * the timer the next state counts with.
 */
#include "world/environment/FlyAIObject.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"

namespace zt {

using engine::Vector3;

ZT_SCRIPT(FlyAIObject, engine::MonoBehaviour) {
    t.Field("speed", &FlyAIObject::speed);
    t.Field("delay", &FlyAIObject::delay);
}

namespace {
// The last match of a depth-first walk, the start itself included.
engine::Transform* FindLast(engine::Transform* t, const std::string& name) {
    engine::Transform* found = t->gameObject()->name() == name ? t : nullptr;
    for (engine::Transform* child : t->children())
        if (engine::Transform* deeper = FindLast(child, name)) found = deeper;
    return found;
}
}  // namespace

void FlyAIObject::Show(bool on) { gameObject()->SetActive(on); }

void FlyAIObject::initAnimCom() {
    anim = GetComponent<engine::Animation>();
    engine::Animation* animation = anim.get();
    if (!animation) return;
    // Emptied first so that a repeated call doesn't list the names twice.
    idleClips.clear();
    for (engine::AnimationState& s : *animation) {
        idleClips.push_back(s.name());
        const engine::AnimationClipPtr& clip = s.clip();
        // A clip that already has events is left as it is, which also stops a second pass from
        // adding the end event again. For a clip of 2 seconds the event falls at 1.7.
        if (clip && clip->events().empty()) {
            engine::AnimationEvent idleEnd;
            idleEnd.time = clip->length - IdleEndLead;
            idleEnd.functionName = IdleEndEvent;
            idleEnd.intParameter = 1;
            clip->AddEvent(idleEnd);
        }
    }
    // The event asks for the queued form (its parameter 1).
    RegisterMessage(IdleEndEvent, [this](const runtime::Box&) { playRandomIdleAnim(true); });
}

void FlyAIObject::initData(const std::string& pointName, engine::AnimationClipPtr clip, float wait,
                           const Vector3& away, float flySpeed, float height, float distance) {
    // Null when no descendant has the name; flyOut then keeps the away point given here and starts
    // from where the creature stands.
    takeOffPoint = FindLast(transform(), pointName);
    flyClip = std::move(clip);
    delay = wait;
    awayPoint = away;
    speed = flySpeed;
    flyHeight = height;
    flyDistance = distance;
    timer = 0.0f;
    state = Waiting;
}

void FlyAIObject::PlayFlyClip() {
    engine::Animation* animation = anim.get();
    if (!animation || !flyClip) return;
    // The animation plays clips by name, so the flight clip is added under its own name the first
    // time it is needed.
    if (!animation->GetClip(flyClip->name())) animation->AddClip(flyClip, flyClip->name());
    animation->SetClip(flyClip);
    animation->Play(flyClip->name());
}

void FlyAIObject::flyOut() {
    if (engine::Transform* point = takeOffPoint.get()) {
        // Worked out from the creature's position before it is moved to the take-off point. From
        // the origin, facing along z, with distance 20 and height 10, the target is (0, 10, 20).
        awayPoint = transform()->position() + point->forward() * flyDistance + Vector3(0.0f, flyHeight, 0.0f);
        transform()->SetPosition(point->position());
        transform()->SetRotation(point->rotation());
    }
    // Read after the move, so the curve begins at the take-off point.
    homePoint = transform()->position();
    controlPoint = randomWithFlyDir(homePoint, awayPoint);
    PlayFlyClip();
    changeState(FlyingAway);
}

// Relies on an earlier flyOut for homePoint and controlPoint.
void FlyAIObject::flyIn() {
    Show(true);
    PlayFlyClip();
    changeState(FlyingBack);
}

void FlyAIObject::playRandomIdleAnim(bool queued) {
    engine::Animation* animation = anim.get();
    if (!animation || idleClips.empty()) return;
    const int count = static_cast<int>(idleClips.size());
    int pick = engine::Random::Range(0, count);
    if (flyClip && idleClips[static_cast<size_t>(pick)] == flyClip->name()) {
        if (count == 1) return;
        // Steps to a neighbour when the flight clip is drawn: of three clips, index 2 becomes 1
        // and index 0 becomes 1. With the flight clip alone in the list, nothing plays.
        pick = pick == count - 1 ? pick - 1 : pick + 1;
    }
    const std::string& name = idleClips[static_cast<size_t>(pick)];
    if (queued)
        animation->CrossFadeQueued(name);
    else
        animation->Play(name);
}

// Called from outside rather than as an engine update, so the waiting time also runs while the
// object is inactive.
void FlyAIObject::updateState() {
    const float dt = engine::Time::deltaTime();
    switch (state) {
        case Waiting:
            timer += dt;
            if (timer > delay) {
                Show(true);
                playRandomIdleAnim(false);
                changeState(Idling);
            }
            break;
        case FlyingAway:
        case FlyingBack: {
            timer += dt;
            // The speed is the share of the curve covered per second: 0.2 takes five seconds.
            const float t = timer * speed;
            if (t > 1.0f) {
                if (state == FlyingAway) {
                    changeState(Gone);
                    Show(false);
                } else {
                    playRandomIdleAnim(false);
                    changeState(Idling);
                }
                break;
            }
            transform()->SetPosition(state == FlyingAway ? BezierCurve2(t, homePoint, controlPoint, awayPoint)
                                                         : BezierCurve2(t, awayPoint, controlPoint, homePoint));
            break;
        }
        // Idling is carried on by the clip events, and Gone lasts until flyIn, flyOut or initData
        // changes it.
        default:
            break;
    }
}

Vector3 FlyAIObject::BezierCurve2(float t, const Vector3& p0, const Vector3& p1, const Vector3& p2) {
    const float u = 1.0f - t;
    // The weights add up to 1: halfway they are a quarter, a half and a quarter.
    return p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
}

Vector3 FlyAIObject::randomWithFlyDir(const Vector3& from, const Vector3& to) {
    auto across = [](float a, float b) {
        const float lo = std::min(a, b);
        const float hi = std::max(a, b);
        // The band is measured from the smaller coordinate whichever way the flight goes: between
        // 0 and 20 it is 4 to 10.
        return engine::Random::Range(lo + 0.2f * (hi - lo), hi - 0.5f * (hi - lo));
    };
    const float rise = to.y - from.y;
    // The height keeps to the middle of the climb: 3 to 7 for a rise from 0 to 10.
    return {across(from.x, to.x), engine::Random::Range(from.y + 0.3f * rise, to.y - 0.3f * rise),
            across(from.z, to.z)};
}

// Empties the whole event list of each clip, so a later initAnimCom on the same clip would add the
// end event afresh.
void FlyAIObject::OnDestroy() {
    if (engine::Animation* animation = anim.get())
        for (engine::AnimationState& s : *animation)
            if (s.clip()) s.clip()->SetEvents({});
}

}  // namespace zt
