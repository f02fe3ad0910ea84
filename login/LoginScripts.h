#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// Registers the login screens' script classes, so that prefabs can carry them.
void RegisterLoginScripts(engine::ScriptRegistration& registration);

}  // namespace zt
