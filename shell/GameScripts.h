#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// Installs the script classes of the widget kit and of every game module in
// the script registry, so prefab data and SendMessage reach them by name.
// Start-up calls it once; it is kept across process resets.
void InstallGameScripts();

// The panel script classes of every folder, as one module: the ui kit's own
// (RegisterUiScripts), then login's, the world's, combat's and the features'.
// A registry given only RegisterUiScripts holds the ui classes alone.
void RegisterGameUiScripts(engine::ScriptRegistration& registration);

}  // namespace zt
