#pragma once

#include <functional>

namespace zt::testing {

// Drives engine frames over the manual clock that every test starts with.
class FrameStepper {
public:
    // Default frame length: the client's 30 frames per second.
    static constexpr float DefaultFrame = 1.0f / 30.0f;

    // Advances the clock by `seconds` and runs one frame.
    void Step(float seconds = DefaultFrame);
    void StepFrames(int frames, float seconds = DefaultFrame);
    // Runs frames of `frame` seconds until `seconds` of clock time have passed.
    void Run(float seconds, float frame = DefaultFrame);
    // Steps until `done` holds; false when it still does not after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 1000, float seconds = DefaultFrame);
    // Real time passes with no frame (a stall).
    void Stall(float seconds);
};

}  // namespace zt::testing
