#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// The combat script classes that prefabs and scenes may carry (effect quality
// settings, foot-effect volumes, bending grass).
void RegisterCombatScripts(engine::ScriptRegistration& registration);

}  // namespace zt
