#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// The combat script classes that prefabs may carry (effect quality settings).
void RegisterCombatScripts(engine::ScriptRegistration& registration);

}  // namespace zt
