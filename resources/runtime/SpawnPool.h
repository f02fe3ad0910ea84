#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace zt {

// Instances of prefabs handed out and taken back instead of made and
// destroyed: one pool per prefab, made on that prefab's first spawn. A
// despawned instance is deactivated and handed out again before another
// copy of its prefab is made.
class SpawnPool : public engine::MonoBehaviour {
public:
    // An active instance at the position and rotation (world), parented when
    // a parent is given; none without a prefab.
    engine::Transform* Spawn(engine::Transform* prefab, engine::Transform* parent, const engine::Vector3& position,
                             const engine::Quaternion& rotation);
    // An instance this pool did not hand out, or already took back, is ignored.
    void Despawn(engine::Transform* instance);

    // Instances of the prefab handed out, and those waiting to be handed out again.
    int SpawnedCount(const engine::Transform* prefab) const;
    int DespawnedCount(const engine::Transform* prefab) const;

private:
    struct PrefabPool {
        engine::Ref<engine::Transform> prefab;
        std::vector<engine::Ref<engine::Transform>> spawned;
        std::vector<engine::Ref<engine::Transform>> despawned;
    };
    template <class Pools>
    static auto* PoolOf(Pools& pools, const engine::Transform* prefab);

    std::vector<PrefabPool> pools;
};

}  // namespace zt
