#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// Registers the item windows' script classes: the item slot, the bag window
// and its cells, the item tips windows and their rows.
void RegisterItemScripts(engine::ScriptRegistration& registration);

}  // namespace zt
