#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "resources/runtime/PrefabPool.h"

namespace zt {

// Instances of prefabs handed out and taken back instead of made and
// destroyed: one PrefabPool per prefab, made on that prefab's first spawn. A
// despawned instance is deactivated and handed out again, the last one
// first, before another copy of its prefab is made.
class SpawnPool : public engine::MonoBehaviour {
public:
    // An active instance placed at the world position and rotation; with a
    // parent it is then parented keeping those values as its local ones.
    // None without a prefab, or (logged) when its pool yields none.
    engine::Transform* Spawn(engine::Transform* prefab, engine::Transform* parent, const engine::Vector3& position,
                             const engine::Quaternion& rotation);
    // An instance this pool did not hand out, or already took back, is ignored.
    void Despawn(engine::Transform* instance);
    // Destroys every instance of every prefab and forgets the pools.
    void Release();

    // Instances of the prefab handed out, and those waiting to be handed out again.
    int SpawnedCount(const engine::Transform* prefab) const;
    int DespawnedCount(const engine::Transform* prefab) const;

    std::vector<PrefabPool> pools;

private:
    const PrefabPool* PoolOf(const engine::Transform* prefab) const;
};

}  // namespace zt
