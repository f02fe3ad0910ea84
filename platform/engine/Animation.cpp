/*
 * Plays named animation states and applies their effects once per frame. Play, CrossFade and the
 * queue only set flags and times on the states; Sample, called from the frame system after Update,
 * does the advancing. It moves the enabled states, collects curve values and crossed events,
 * retires finished states and starts a queued one. Only then does it write the fields and send the
 * events, because receivers may change the states or destroy the component.
 */
#include "platform/engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"

namespace engine {

struct AnimationSystem {
    static void Frame() {
        const float dt = Time::deltaTime();
        for (Animation* animation : Animation::Instances()) {
            if (!animation->gameObject() || animation->IsDestroying() || !animation->isActiveAndEnabled()) continue;
            if (!animation->autoPlayDone_) {
                // Set whether or not anything plays, so automatic play gets one chance, on the
                // first frame the component is active; a clip assigned later does not start by
                // itself.
                animation->autoPlayDone_ = true;
                if (animation->playAutomatically && animation->clip_) animation->Play();
            }
            animation->Sample(dt);
        }
    }
};

namespace {
// Initialising this constant is what adds the system to the frame driver; no set-up call is
// needed.
const bool installed = [] {
    FrameDriver::AddSystem(FramePhase::AfterUpdate, &AnimationSystem::Frame);
    return true;
}();
}  // namespace

// length_ reads the parameter that clip_ then moves from. Members initialise in declaration order,
// so length_ has to stay declared ahead of clip_.
AnimationState::AnimationState(std::string name, AnimationClipPtr clip)
    : name_(std::move(name)), length_(clip ? clip->length : 0.0f), clip_(std::move(clip)) {}

AnimationState& Animation::AddClip(std::string name, float length) {
    // A known name keeps its state, and the given length is ignored.
    if (auto* existing = (*this)[name]) return *existing;
    return states_.emplace_back(std::move(name), length);
}

AnimationState& Animation::AddClip(AnimationClipPtr clip, std::string name) {
    // Unlike the overload above, this replaces the state in place, so its settings and playback
    // position start over.
    if (auto* existing = (*this)[name]) {
        *existing = AnimationState(std::move(name), std::move(clip));
        return *existing;
    }
    return states_.emplace_back(std::move(name), std::move(clip));
}

// Leaves clip_ alone; if it was the default clip's state that went, Play() returns false.
void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const AnimationState& s) { return s.name() == name; });
}

// Null also for a state that was added with just a length.
AnimationClipPtr Animation::GetClip(std::string_view name) const {
    for (const auto& state : states_)
        if (state.name() == name) return state.clip();
    return nullptr;
}

AnimationState* Animation::operator[](std::string_view name) {
    for (auto& state : states_)
        if (state.name() == name) return &state;
    return nullptr;
}

void Animation::SetClip(AnimationClipPtr clip) {
    clip_ = std::move(clip);
    // A state already under that name is kept, even if it holds another clip.
    if (clip_ && !(*this)[clip_->name()]) AddClip(clip_, clip_->name());
}

// The first mode that is not Default wins, in the order state, clip, component: a Default state
// with a Loop clip loops whatever the component says. The clip's own looping flag counts only when
// all three are Default. Sample does not end a state at its length when this is true.
bool Animation::Loops(const AnimationState& state) const {
    WrapMode mode = state.wrapMode;
    if (mode == WrapMode::Default && state.clip()) mode = state.clip()->wrapMode;
    if (mode == WrapMode::Default) mode = wrapMode;
    if (mode == WrapMode::Default && state.clip() && state.clip()->isLooping()) return true;
    return mode == WrapMode::Loop || mode == WrapMode::PingPong || mode == WrapMode::ClampForever;
}

void Animation::Start(AnimationState& state) {
    // A state that is already running keeps its time, so playing it again does not restart it.
    if (!state.enabled) {
        state.time_ = 0.0f;
        state.fresh_ = true;
    }
    state.enabled = true;
    state.weight = 1.0f;
    state.fadingOut_ = false;
    state.queued_ = false;
}

bool Animation::Play() {
    if (!clip_) return false;
    return Play(clip_->name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = (*this)[name];
    // An unknown name returns before the loop, so whatever is playing goes on.
    if (!target) return false;
    for (auto& state : states_)
        if (&state != target) {
            state.enabled = false;
            state.queued_ = state.fadingOut_ = false;
            state.time_ = 0.0f;
        }
    Start(*target);
    return true;
}

void Animation::Stop() {
    for (auto& state : states_) {
        state.enabled = state.queued_ = state.fadingOut_ = false;
        state.time_ = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = (*this)[name]) {
        state->enabled = state->queued_ = state->fadingOut_ = false;
        state->time_ = 0.0f;
    }
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = (*this)[name];
    if (!target) return;
    for (auto& state : states_) {
        if (&state == target || !state.enabled) continue;
        state.fadingOut_ = true;
        state.fadeLeft_ = fadeLength;
        // With no fade time the state ends here; its time is left as it is, since Start rewinds a
        // disabled state.
        if (fadeLength <= 0.0f) state.enabled = false;
    }
    Start(*target);
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue) {
    AnimationState* target = (*this)[name];
    if (!target) return nullptr;
    // Fading states still count as playing, so a queued one waits for them too, and a looping
    // state holds it back until something stops it.
    if (queue == QueueMode::PlayNow || !isPlaying()) {
        CrossFade(name, fadeLength);
    } else {
        target->queued_ = true;
        target->fadeLeft_ = fadeLength;
    }
    return target;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& state : states_)
        if (state.name() == name) return state.enabled;
    return false;
}

void Animation::Sample(float seconds) {
    // Taken now because the component may be gone by the time the events are sent.
    auto handle = this->handle();
    struct Due {
        std::string function, parameter;
    };
    std::vector<Due> due;
    struct Written {
        std::string property;
        float value;
    };
    std::vector<Written> written;
    for (auto& state : states_) {
        if (!state.enabled) continue;
        const float from = state.time_;
        const float step = seconds * state.speed;
        state.time_ += step;
        if (state.clip() && !state.clip()->floatCurves().empty()) {
            float at = state.time_;
            // Only the sampling time is wrapped or clamped: at length 2 and time 2.5 a looping
            // state reads the curve at 0.5, another at 2.
            if (state.length() > 0.0f) at = Loops(state) ? std::fmod(at, state.length()) : std::min(at, state.length());
            for (const AnimationFloatCurve& binding : state.clip()->floatCurves())
                if (binding.curve) written.push_back({binding.property, binding.curve->Evaluate(at)});
        }
        // Times are passed in clip lengths and may exceed 1: from 1.8 to 2.2 at length 2 is 0.9 to
        // 1.1. A paused or reversed state raises no events.
        if (state.clip() && state.length() > 0.0f && step > 0.0f)
            for (const AnimationEvent& e : detail::EventsCrossed(*state.clip(), from / state.length(),
                                                                 state.time_ / state.length(), state.fresh_))
                due.push_back({e.functionName, e.stringParameter});
        if (step > 0.0f) state.fresh_ = false;
        if (state.fadingOut_) {
            // Uses frame time, not the scaled step, so the state's speed does not change the
            // length of the fade.
            state.fadeLeft_ -= seconds;
            if (state.fadeLeft_ <= 0.0f) {
                state.enabled = state.fadingOut_ = false;
                state.time_ = 0.0f;
            }
        }
        // Checked after sampling, so the last curve value and the events of the final step are
        // kept.
        if (state.enabled && !Loops(state) && state.time_ >= state.length()) {
            state.enabled = false;
            state.time_ = 0.0f;
        }
    }
    for (auto& state : states_)
        if (state.queued_ && !isPlaying()) {
            state.queued_ = false;
            Start(state);
        }
    if (!written.empty() && gameObject()) {
        for (const auto& component : gameObject()->components()) {
            auto* script = dynamic_cast<MonoBehaviour*>(component.get());
            const ScriptType* type = script ? ScriptRegistry::TypeOf(*script) : nullptr;
            if (!type) continue;
            // Values apply in state order, so when two states drive the same property the later
            // one stays. Every registered script on the object with a field of that name receives
            // it.
            for (const Written& w : written)
                if (const FieldInfo* field = ScriptRegistry::FindField(*type, w.property))
                    field->set(*script, SerializedValue::Float(w.value));
        }
    }
    for (const Due& d : due) {
        // The handle is tested first, since gameObject() must not be called on a component an
        // earlier receiver destroyed.
        if (!handle->object || !gameObject()) return;
        gameObject()->SendMessage(d.function, runtime::Box(d.parameter), SendMessageOptions::DontRequireReceiver);
    }
}

}  // namespace engine
