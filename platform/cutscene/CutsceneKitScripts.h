#pragma once

namespace engine {
class ScriptRegistration;
}

namespace zt {

// Registers the cutscene kit's script classes (origin Kit) and its asset
// kind "CutsceneTimeline": a timeline prefab, decoded and checked as a
// prefab is. Repeated calls change nothing.
void RegisterCutsceneKitScripts(engine::ScriptRegistration& registration);

}  // namespace zt
