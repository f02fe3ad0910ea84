#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

namespace {
float Wrap(float time, float start, float end, WrapMode mode) {
    const float span = end - start;
    if (span <= 0.0f) return start;
    if (mode == WrapMode::Loop) return start + (time - start - span * std::floor((time - start) / span));
    if (mode == WrapMode::PingPong) {
        float t = std::fmod(std::fabs(time - start), 2.0f * span);
        return start + (t > span ? 2.0f * span - t : t);
    }
    return std::clamp(time, start, end);
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (keys_.size() == 1) return first.value;
    if (time < first.time) time = Wrap(time, first.time, last.time, preWrapMode);
    if (time > last.time) time = Wrap(time, first.time, last.time, postWrapMode);
    auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    if (right == keys_.end()) return last.value;
    if (right == keys_.begin()) return first.value;
    const Keyframe& k0 = *(right - 1);
    const Keyframe& k1 = *right;
    const float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float t = (time - k0.time) / dt;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    return (2 * t3 - 3 * t2 + 1) * k0.value + (t3 - 2 * t2 + t) * m0 + (t3 - t2) * m1 + (-2 * t3 + 3 * t2) * k1.value;
}

}  // namespace engine
