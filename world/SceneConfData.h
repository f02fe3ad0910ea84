#pragma once

#include <string>
#include <vector>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/ScriptableObject.h"

namespace zt {

// One scene's configuration, stored in the scene-configuration bundle and
// named after its scene.
class SceneConfData : public engine::ScriptableObject {
public:
    std::string sceneName;
    // Bundles the scene's dependency list may leave out; empty when none.
    std::vector<std::string> excludeBundles;

    static void Fields(engine::RecordFields<SceneConfData>& fields) {
        fields.Field("sceneName", &SceneConfData::sceneName).Field("excludeBundles", &SceneConfData::excludeBundles);
    }
};

// The world's data-asset classes, for the script registry.
void RegisterWorldScripts(engine::ScriptRegistration& registration);

}  // namespace zt
