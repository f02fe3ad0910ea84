#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Time.h"

namespace engine {

class Component;

// Where an engine system (physics, animation, rendering) runs in a frame.
enum class FramePhase {
    BeforeUpdate,  // after Start, before the scripts' Update: the physics step
    AfterUpdate,   // after Update and its coroutines, before LateUpdate: animation
    Render,        // after LateUpdate, before end-of-frame coroutines: the cameras
};

// Runs the engine's frames: time, scene loads, Start, the physics step,
// Update, coroutines, animation, LateUpdate, rendering, end-of-frame
// coroutines, then destruction.
class FrameDriver {
public:
    // Systems are installed once for the process (from a static initialiser)
    // and survive test resets; each keeps its own resettable state.
    static void AddSystem(FramePhase phase, std::function<void()> system);

    // The clock that real time comes from. Tests get a ManualClock after every reset.
    static void UseClock(std::shared_ptr<Clock> clock);
    static Clock& clock();
    // The manual clock in use, or null when the real clock drives.
    static ManualClock* manualClock();

    // One frame; its length is the clock's advance since the previous frame.
    static void Step();

    // Called once per frame before the scripts' Update, on the main thread
    // (the downloader and other pollers hang here).
    static int AddFramePoller(std::function<void()> poller);
    static void RemoveFramePoller(int id);
    // Called with every component the engine destroys (also those of a
    // destroyed game object), while it is still whole.
    static int AddDestroyObserver(std::function<void(const Component*)> observer);
    static void RemoveDestroyObserver(int id);

    struct RunOptions {
        // Quit after this many seconds of real time; 0 runs until asked to stop.
        double runSeconds = 0.0;
        const std::atomic<bool>* stopRequested = nullptr;
    };
    // Runs frames at Application's target frame rate until Application::Quit,
    // the run time or the stop flag; then quits. Returns the exit code.
    static int Run(const RunOptions& options);

    // OnApplicationQuit on every script, then every object is destroyed.
    static void Quit();
    static void SetFocus(bool focus);
    static void SetPause(bool pause);
};

}  // namespace engine
