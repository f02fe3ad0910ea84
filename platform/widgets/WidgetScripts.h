#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// Registers the widget kit's script classes (origin Kit).
void RegisterWidgetScripts(engine::ScriptRegistration& registration);

}  // namespace zt
