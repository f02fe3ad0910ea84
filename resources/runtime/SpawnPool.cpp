#include "resources/runtime/SpawnPool.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace zt {

namespace {
// Instances destroyed by someone else drop out of the lists.
void DropDestroyed(std::vector<engine::Ref<engine::Transform>>& list) {
    std::erase_if(list, [](const engine::Ref<engine::Transform>& t) { return t == nullptr; });
}
}  // namespace

template <class Pools>
auto* SpawnPool::PoolOf(Pools& pools, const engine::Transform* prefab) {
    for (auto& pool : pools)
        if (pool.prefab.get() == prefab) return &pool;
    return static_cast<decltype(&pools.front())>(nullptr);
}

engine::Transform* SpawnPool::Spawn(engine::Transform* prefab, engine::Transform* parent,
                                    const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (prefab == nullptr) return nullptr;
    std::erase_if(pools, [](const PrefabPool& pool) { return pool.prefab == nullptr; });
    PrefabPool* pool = PoolOf(pools, prefab);
    if (pool == nullptr) {
        pools.push_back(PrefabPool{prefab, {}, {}});
        pool = &pools.back();
    }
    DropDestroyed(pool->despawned);
    engine::Transform* instance = nullptr;
    if (!pool->despawned.empty()) {
        instance = pool->despawned.back().get();
        pool->despawned.pop_back();
    } else {
        engine::GameObject* copy = engine::Instantiate(prefab->gameObject());
        if (copy == nullptr) return nullptr;
        instance = copy->transform();
    }
    instance->SetParent(parent, false);
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    instance->gameObject()->SetActive(true);
    DropDestroyed(pool->spawned);
    pool->spawned.emplace_back(instance);
    return instance;
}

void SpawnPool::Despawn(engine::Transform* instance) {
    if (instance == nullptr) return;
    for (PrefabPool& pool : pools) {
        auto it = std::find_if(pool.spawned.begin(), pool.spawned.end(),
                               [instance](const engine::Ref<engine::Transform>& t) { return t.get() == instance; });
        if (it == pool.spawned.end()) continue;
        pool.spawned.erase(it);
        instance->gameObject()->SetActive(false);
        pool.despawned.emplace_back(instance);
        return;
    }
}

int SpawnPool::SpawnedCount(const engine::Transform* prefab) const {
    const PrefabPool* pool = PoolOf(pools, prefab);
    if (pool == nullptr) return 0;
    return static_cast<int>(std::count_if(pool->spawned.begin(), pool->spawned.end(),
                                          [](const engine::Ref<engine::Transform>& t) { return t != nullptr; }));
}

int SpawnPool::DespawnedCount(const engine::Transform* prefab) const {
    const PrefabPool* pool = PoolOf(pools, prefab);
    if (pool == nullptr) return 0;
    return static_cast<int>(std::count_if(pool->despawned.begin(), pool->despawned.end(),
                                          [](const engine::Ref<engine::Transform>& t) { return t != nullptr; }));
}

}  // namespace zt
