#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace zt {

// The instances of one prefab that a SpawnPool handed out and took back.
// Instances are told apart by identity.
class PrefabPool {
public:
    PrefabPool() = default;
    explicit PrefabPool(engine::Transform* prefab) : prefab(prefab) {}

    // The last taken-back instance, else a new copy kept across scene loads;
    // placed in world space and left for the caller to activate.
    engine::Transform* SpawnInstance(const engine::Vector3& position, const engine::Quaternion& rotation);
    // False for none; the instance is not deactivated here.
    bool DespawnInstance(engine::Transform* instance);
    bool HasSpawned(const engine::Transform* instance) const;
    // Destroys every instance, handed out or not.
    void Release();

    engine::Ref<engine::Transform> prefab;
    std::vector<engine::Ref<engine::Transform>> spawned;
    std::vector<engine::Ref<engine::Transform>> despawned;
};

}  // namespace zt
