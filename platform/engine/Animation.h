#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {

// One clip's playback state in an Animation. No pose is computed; the state
// keeps where in the clip it stands.
class AnimationState {
public:
    AnimationState(std::string name, float length) : name_(std::move(name)), length_(length) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // Position as a fraction of the clip's length.
    float normalizedTime() const { return normalizedTime_; }
    void SetNormalizedTime(float value) { normalizedTime_ = value; }
    float time() const { return normalizedTime_ * length_; }

private:
    std::string name_;
    float length_ = 0.0f;
    float normalizedTime_ = 0.0f;
};

// The legacy animation component: a named set of clip states.
class Animation : public Behaviour {
public:
    static constexpr bool CopyOnInstantiate = true;

    // Adds (or returns the existing) state of that name.
    AnimationState& AddClip(std::string name, float length);
    AnimationState* operator[](std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    auto begin() { return states_.begin(); }
    auto end() { return states_.end(); }

private:
    std::deque<AnimationState> states_;
};

}  // namespace engine
