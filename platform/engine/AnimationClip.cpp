#include "platform/engine/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name, float clipLength, bool loop) : length(clipLength), looping_(loop) {
    SetName(std::move(name));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    events_ = std::move(events);
}

void AnimationClip::SetFloatCurve(std::string property, std::shared_ptr<const AnimationCurve> curve) {
    for (auto& binding : floatCurves_)
        if (binding.property == property) {
            binding.curve = std::move(curve);
            return;
        }
    floatCurves_.push_back({std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    events_.insert(at, event);
}

namespace detail {

std::vector<AnimationEvent> EventsCrossed(const AnimationClip& clip, double from, double to, bool fromIncluded) {
    std::vector<AnimationEvent> crossed;
    if (clip.events().empty() || to < from || (to == from && !fromIncluded)) return crossed;
    const double length = clip.length > 0.0f ? clip.length : 0.0;
    auto inSpan = [&](double at) { return (at > from || (fromIncluded && at == from)) && at <= to; };
    if (!clip.isLooping() || length <= 0.0) {
        for (const AnimationEvent& e : clip.events()) {
            double at = length > 0.0 ? e.time / length : 0.0;
            if (inSpan(at)) crossed.push_back(e);
        }
        return crossed;
    }
    // A long step over a short looping clip covers several laps; bound them
    // so that a stalled frame cannot flood the receivers.
    const double firstLap = std::floor(from);
    const double lastLap = std::min(std::floor(to), firstLap + 64.0);
    for (double lap = firstLap; lap <= lastLap; lap += 1.0)
        for (const AnimationEvent& e : clip.events()) {
            double at = lap + e.time / length;
            if (inSpan(at)) crossed.push_back(e);
        }
    return crossed;
}

}  // namespace detail

}  // namespace engine
