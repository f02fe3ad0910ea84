#pragma once

#include <chrono>
#include <memory>

namespace engine {

// Where real time comes from: the steady wall clock in the program, a clock
// that tests step by hand.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed point; never goes backwards.
    virtual double Now() const = 0;
};

class RealClock final : public Clock {
public:
    double Now() const override;
};

class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

// The engine's frame timing, as game code reads it. Frame and game time are
// advanced by the frame driver once per frame; real time reads the clock.
class Time {
public:
    // Seconds of scaled game time of the current frame.
    static float deltaTime();
    // Scaled game time since start-up, at the start of this frame.
    static float time();
    static double timeAsDouble();
    static float unscaledDeltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Real time since start-up, read from the clock at the call.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Real time since start-up less the real time spent paused (from
    // FrameDriver::SetPause(true) to SetPause(false)), read at the call: how
    // long the application has run, for waits on answers that a pause holds
    // back. Neither capped per frame nor scaled.
    static double runningRealtimeAsDouble();
    // Game time since the last scene load.
    static float timeSinceLevelLoad();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    // A frame's game time never exceeds this, so one stall cannot make game time jump.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Game time between two fixed steps (0.02 s, as the engine's default).
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Game time of the fixed step running or last run.
    static float fixedTime();
    // Above 0, each frame advances game time by 1/captureFramerate (times the
    // time scale) whatever real time passed, so frame captures come at an even rate.
    static int captureFramerate();
    static void SetCaptureFramerate(int framesPerSecond);
};

}  // namespace engine
