#pragma once

namespace zt::testing {

// Resets every process-wide state (engine objects and scenes, time, the
// engine's log subscribers, player prefs, every singleton that registered a
// reset hook) so that each test starts as a fresh process would.
void ResetProcessState();

// Adds a GoogleTest listener that calls ResetProcessState before every test.
void InstallProcessResetListener();

}  // namespace zt::testing
