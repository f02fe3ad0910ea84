#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// Registers the chat's script classes, so that prefabs can carry them.
void RegisterChatScripts(engine::ScriptRegistration& registration);

}  // namespace zt
