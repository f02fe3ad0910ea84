#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Tracked.h"

namespace engine {

enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };

// One clip's playback state in an Animation. No pose is computed; the state
// keeps where in the clip it stands and whether it plays.
class AnimationState {
public:
    AnimationState(std::string name, float length) : name_(std::move(name)), length_(length) {}
    AnimationState(std::string name, AnimationClipPtr clip);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    const AnimationClipPtr& clip() const { return clip_; }
    // Position as a fraction of the clip's length.
    float normalizedTime() const { return length_ > 0.0f ? time_ / length_ : 0.0f; }
    void SetNormalizedTime(float value) { time_ = value * length_; }
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }

    bool enabled = false;  // playing
    float speed = 1.0f;
    float weight = 0.0f;
    WrapMode wrapMode = WrapMode::Default;  // Default: the clip's, else the component's

private:
    friend class Animation;
    std::string name_;
    float length_ = 0.0f;
    float time_ = 0.0f;
    AnimationClipPtr clip_;
    bool fadingOut_ = false;
    float fadeLeft_ = 0.0f;
    bool queued_ = false;
    bool fresh_ = false;
};

// The legacy animation component: a named set of clip states, played on
// the frame clock after the scripts' Update. Events of a clip are sent to
// the object by SendMessage(functionName, stringParameter).
class Animation : public Behaviour, public detail::Tracked<Animation> {
public:
    static constexpr bool CopyOnInstantiate = true;

    // Adds (or returns the existing) state of that name.
    AnimationState& AddClip(std::string name, float length);
    AnimationState& AddClip(AnimationClipPtr clip, std::string name);
    void RemoveClip(std::string_view name);
    AnimationClipPtr GetClip(std::string_view name) const;
    AnimationState* operator[](std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // The default clip, played by Play() and on the first frame when
    // playAutomatically is set.
    const AnimationClipPtr& clip() const { return clip_; }
    void SetClip(AnimationClipPtr clip);
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    bool Play();
    // Stops the other states; a state already playing goes on where it is.
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    // Starts `name` and lets the others play out for fadeLength seconds.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Starts `name` once every other state has ended (or at once with PlayNow).
    AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                    QueueMode queue = QueueMode::CompleteOthers);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Advances the playing states by seconds of game time.
    void Sample(float seconds);

    auto begin() { return states_.begin(); }
    auto end() { return states_.end(); }

private:
    bool Loops(const AnimationState& state) const;
    void Start(AnimationState& state);

    std::deque<AnimationState> states_;
    AnimationClipPtr clip_;
    bool autoPlayDone_ = false;
    friend struct AnimationSystem;
};

}  // namespace engine
