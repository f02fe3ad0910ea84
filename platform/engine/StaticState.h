#pragma once

#include <functional>
#include <memory>

namespace engine {

// Process-wide state (singletons, class-level fields, the object world) must be
// resettable so that every test starts from a fresh process state. Owners of
// such state register a hook once; ResetAll runs them newest first and then
// clears the engine itself.
class StaticState {
public:
    // A hook only drops its owner's state; it must not call into other owners.
    static void AddResetHook(std::function<void()> hook);
    // Run before every reset hook: owners of threads that use other owners'
    // state (a worker queue) stop them here, so no task still running sees
    // that state reset under it.
    static void AddStopHook(std::function<void()> hook);
    // Ends the threads of every live StopOnReset, then runs the stop hooks,
    // the reset hooks and the engine's own reset, in that order.
    static void ResetAll();
    // True from the start of ResetAll until it returns, on every thread: a
    // queue or worker that the reset stops refuses work meanwhile, since it
    // would start again beside hooks that reset what that work uses (and
    // reopening in its own hook would reopen it for every older hook).
    static bool Resetting();
};

// Held by an object that runs threads of its own (a socket's I/O thread, a
// processing thread): while it lives, a reset runs `stop` before any stop or
// reset hook, newest holder first, since those threads call into state the
// hooks reset and into objects the world's reset destroys. `stop` must end
// the threads and return (it must not destroy its own holder); the object may
// start them again when next used. The destructor waits for a `stop` that
// runs at that moment.
class StopOnReset {
public:
    explicit StopOnReset(std::function<void()> stop);
    ~StopOnReset();
    StopOnReset(const StopOnReset&) = delete;
    StopOnReset& operator=(const StopOnReset&) = delete;

    struct Entry;

private:
    std::shared_ptr<Entry> entry_;
};

}  // namespace engine
