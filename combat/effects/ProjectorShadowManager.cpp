/*
 * Loads the blob-shadow prefab on the first request, keeps it in a function-local static and
 * returns a fresh instance on each call.
 */
#include "combat/effects/ProjectorShadowManager.h"

#include <memory>

#include "combat/effects/ShadowMesh.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

std::shared_ptr<engine::Prefab>& ShadowEffectObj() {
    static std::shared_ptr<engine::Prefab> prefab;
    // The hook is registered once, on first use of the slot. A static-state reset empties the
    // slot, and the next request loads the prefab again.
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] { ShadowEffectObj().reset(); });
        return true;
    }();
    (void)registered;
    return prefab;
}

}  // namespace

engine::GameObject* ProjectorShadowManager::GetShadowEffectObj() {
    std::shared_ptr<engine::Prefab>& prefab = ShadowEffectObj();
    if (!prefab) prefab = engine::Resources::Load<engine::Prefab>(ShadowMesh::MaterialPath);
    return engine::Instantiate(prefab);
}

}  // namespace zt
