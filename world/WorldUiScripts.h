#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// The world's HUD script classes (head infos, the UI avatar, the auto-battle
// panel) (origin Game); the shell installs them with the ui ones.
void RegisterWorldUiScripts(engine::ScriptRegistration& registration);

}  // namespace zt
