#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// The avatar components that models and parts carry in their prefabs.
void RegisterAvatarScripts(engine::ScriptRegistration& registration);

}  // namespace zt
