#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// The combat script classes that prefabs and scenes may carry (effect quality
// settings, foot-effect volumes, bending grass, the real-time shadow, the
// camera's image effects, water reflection, scene lights, model blend control,
// portrait framing).
void RegisterCombatScripts(engine::ScriptRegistration& registration);
// The skill bar's, buffs', runes' and skill panels' script classes and the
// screen effects' control (origin Game); the shell installs them with the ui ones.
void RegisterCombatUiScripts(engine::ScriptRegistration& registration);

}  // namespace zt
