#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// The head panels' scripts: the floating battle texts and the roaming head panels.
void RegisterHudHeadScripts(engine::ScriptRegistration& registration);

}  // namespace zt
