/*
 * Routes each spawn to the pool of its prefab and each despawn to the pool that handed the
 * instance out. The PrefabPool objects keep the spawned and despawned lists, while this code finds
 * or creates the pool, parents the instance and switches it on and off.
 */
#include "resources/runtime/SpawnPool.h"

#include <algorithm>

#include "core/Log.h"
#include "platform/engine/GameObject.h"

namespace zt {

namespace {
// Entries whose object has been destroyed compare equal to null and are not counted, so the result
// can be smaller than the list.
int Live(const std::vector<engine::Ref<engine::Transform>>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const engine::Ref<engine::Transform>& t) { return t != nullptr; }));
}
}  // namespace

// The pointer goes into the pools vector and is invalid once Spawn adds or erases a pool.
const PrefabPool* SpawnPool::PoolOf(const engine::Transform* prefab) const {
    for (const PrefabPool& pool : pools)
        if (pool.prefab.get() == prefab) return &pool;
    return nullptr;
}

engine::Transform* SpawnPool::Spawn(engine::Transform* prefab, engine::Transform* parent,
                                    const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (prefab == nullptr) return nullptr;
    // A prefab destroyed meanwhile takes its pool's unused copies with it.
    std::erase_if(pools, [](const PrefabPool& pool) { return pool.prefab == nullptr; });
    engine::Transform* instance = nullptr;
    auto found = std::find_if(pools.begin(), pools.end(), [prefab](const PrefabPool& p) { return p.prefab.get() == prefab; });
    if (found != pools.end()) {
        instance = found->SpawnInstance(position, rotation);
        if (instance == nullptr) {
            Log::err("SpawnPool: the pool of " + prefab->gameObject()->name() + " gave no instance");
            return nullptr;
        }
    } else {
        pools.emplace_back(prefab);
        // Taken from back(), because the search ended at end() and emplace_back may have moved the
        // pools.
        instance = pools.back().SpawnInstance(position, rotation);
        if (instance == nullptr) return nullptr;
    }
    // Kept from the original: the world values become the local ones under the parent.
    if (parent != nullptr) instance->SetParent(parent, false);
    // Activation comes last, so the instance wakes up already placed and parented.
    instance->gameObject()->SetActive(true);
    return instance;
}

void SpawnPool::Despawn(engine::Transform* instance) {
    if (instance == nullptr) return;
    for (PrefabPool& pool : pools) {
        // This check makes a second despawn of the same instance harmless.
        if (!pool.HasSpawned(instance)) continue;
        pool.DespawnInstance(instance);
        instance->gameObject()->SetActive(false);
    }
}

void SpawnPool::Release() {
    // Each pool destroys its instances before the vector forgets it.
    for (PrefabPool& pool : pools) pool.Release();
    pools.clear();
}

int SpawnPool::SpawnedCount(const engine::Transform* prefab) const {
    const PrefabPool* pool = PoolOf(prefab);
    return pool ? Live(pool->spawned) : 0;
}

int SpawnPool::DespawnedCount(const engine::Transform* prefab) const {
    const PrefabPool* pool = PoolOf(prefab);
    return pool ? Live(pool->despawned) : 0;
}

}  // namespace zt
