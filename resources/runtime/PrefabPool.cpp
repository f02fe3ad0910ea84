/*
 * Moves instances of a prefab between a spawned and a despawned list, copying the prefab only when
 * no despawned instance is left. Both lists are cleared of destroyed instances at each spawn,
 * before one is chosen.
 */
#include "resources/runtime/PrefabPool.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace zt {

namespace {
// Instances destroyed by someone else drop out of the lists.
void DropDestroyed(std::vector<engine::Ref<engine::Transform>>& list) {
    std::erase_if(list, [](const engine::Ref<engine::Transform>& t) { return t == nullptr; });
}
}  // namespace

engine::Transform* PrefabPool::SpawnInstance(const engine::Vector3& position, const engine::Quaternion& rotation) {
    DropDestroyed(despawned);
    DropDestroyed(spawned);
    engine::Transform* instance = nullptr;
    if (!despawned.empty()) {
        instance = despawned.back().get();
        despawned.pop_back();
    } else {
        // The prefab is needed only for a new copy; despawned instances are still handed out
        // without it.
        if (!prefab) return nullptr;
        engine::GameObject* copy = engine::Instantiate(prefab->gameObject());
        if (copy == nullptr) return nullptr;
        engine::Object::DontDestroyOnLoad(copy);
        instance = copy->transform();
    }
    spawned.emplace_back(instance);
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    return instance;
}

bool PrefabPool::DespawnInstance(engine::Transform* instance) {
    if (instance == nullptr) return false;
    std::erase_if(spawned, [instance](const engine::Ref<engine::Transform>& t) { return t.get() == instance; });
    // Joins at the back, where `SpawnInstance` takes from, so the latest one returned is the next
    // one out.
    despawned.emplace_back(instance);
    return true;
}

bool PrefabPool::HasSpawned(const engine::Transform* instance) const {
    return instance && std::any_of(spawned.begin(), spawned.end(),
                                   [instance](const engine::Ref<engine::Transform>& t) { return t.get() == instance; });
}

// The lists hold transforms, so the owning game object is what gets destroyed; entries already
// gone are skipped.
void PrefabPool::Release() {
    for (auto* list : {&spawned, &despawned})
        for (const auto& instance : *list)
            if (instance) engine::Object::Destroy(instance->gameObject());
    spawned.clear();
    despawned.clear();
}

}  // namespace zt
