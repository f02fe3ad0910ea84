#include "testing/FrameStepper.h"

#include <stdexcept>

#include "platform/engine/FrameDriver.h"
#include "testing/ThreadsAtRest.h"

namespace zt::testing {

namespace {
engine::ManualClock& Clock() {
    auto* clock = engine::FrameDriver::manualClock();
    if (!clock) throw std::logic_error("FrameStepper needs the manual clock");
    return *clock;
}
}  // namespace

void FrameStepper::Step(float seconds) {
    Clock().Advance(seconds);
    engine::FrameDriver::Step();
}

void FrameStepper::StepFrames(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

void FrameStepper::Run(float seconds, float frame) {
    int frames = static_cast<int>(seconds / frame + 0.5f);
    StepFrames(frames, frame);
}

bool FrameStepper::StepUntil(const std::function<bool()>& done, int maxFrames, float seconds) {
    // What `done` waits for may come from another thread: each frame first
    // lets the others finish what they were handed, so the count of frames
    // holds however busy the machine.
    FrameHold hold;
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        hold.BeforeFrame();
        Step(seconds);
    }
    return done();
}

void FrameStepper::Stall(float seconds) { Clock().Advance(seconds); }

}  // namespace zt::testing
