#pragma once

#include <functional>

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
    static void ResetAll();
};

}  // namespace engine
