#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// The features' panel and item script classes (origin Game), in the order
// the game has always registered them; the shell installs them after the ui,
// login, world and combat ones (shell/GameScripts.h).
void RegisterFeatureUiScripts(engine::ScriptRegistration& registration);

}  // namespace zt
