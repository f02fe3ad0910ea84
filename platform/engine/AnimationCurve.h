#pragma once

#include <initializer_list>
#include <vector>

#include "platform/engine/AnimationClip.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

// A curve of keys joined by cubic Hermite segments with the keys' tangents,
// as the engine evaluated them (an infinite tangent holds the left key's
// value: a step). Outside the keys the wrap modes apply; both clamp by default.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;
    // Keeps the keys ordered by time; returns the new key's index, or -1 when
    // a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
