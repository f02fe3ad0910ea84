#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// Registers the panel framework's script classes (origin Game).
void RegisterUiScripts(engine::ScriptRegistration& registration);

}  // namespace zt
