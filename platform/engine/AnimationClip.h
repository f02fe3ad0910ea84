#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A call by name at a point of a clip, delivered through SendMessage.
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// One clip asset. It is shared (std::shared_ptr) by every animator, legacy
// animation and controller that plays it, so a change to its events is seen
// by all of them, as with the engine's clip objects.
class AnimationCurve;

// A curve that drives a float field, by name, of the scripts on the object
// that plays the clip.
struct AnimationFloatCurve {
    std::string property;
    std::shared_ptr<const AnimationCurve> curve;
};

class AnimationClip final : public Object {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false);

    float length = 0.0f;
    float frameRate = 30.0f;
    WrapMode wrapMode = WrapMode::Default;
    bool isLooping() const { return looping_ || wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    void SetLooping(bool loop) { looping_ = loop; }

    const std::vector<AnimationEvent>& events() const { return events_; }
    // Assigning an empty list removes every event.
    void SetEvents(std::vector<AnimationEvent> events);
    // Kept ordered by time, as the engine kept them.
    void AddEvent(const AnimationEvent& event);

    // Legacy playback writes each curve's value at the play time into the
    // float field of that name (script registry fields) every frame.
    const std::vector<AnimationFloatCurve>& floatCurves() const { return floatCurves_; }
    void SetFloatCurve(std::string property, std::shared_ptr<const AnimationCurve> curve);

private:
    std::vector<AnimationEvent> events_;
    std::vector<AnimationFloatCurve> floatCurves_;
    bool looping_ = false;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

namespace detail {
// Events of `clip` whose normalized position lies in the played span
// (from, to], or [from, to] when `fromIncluded` (the first step of a play).
// A looping clip repeats its events once per lap the span covers. Copies:
// a receiver may change the clip's events while they are delivered.
std::vector<AnimationEvent> EventsCrossed(const AnimationClip& clip, double from, double to, bool fromIncluded);
}  // namespace detail

}  // namespace engine
