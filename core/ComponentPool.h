#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/ComponentCache.h"
#include "core/SingleManager.h"
#include "platform/engine/Component.h"

namespace zt {

// Per component type, instances handed back for reuse and a hidden template
// to clone new ones from. A handed-back instance is stripped and parked at
// once but becomes available only at the next DoUpdate, after the engine has
// destroyed its other components at the end of the frame. Main thread only.
//   auto* actor = ComponentPool::GetInstance()->GetMonoBehaviour<ActorView>();
//   ...
//   ComponentPool::GetInstance()->AddToCache(actor);
class ComponentPool : public SingleBase<ComponentPool> {
public:
    void Init() override;
    void DoUpdate(float deltaTime) override;

    // Inactive and parked (a cached instance) or inactive without a parent (a
    // clone): activating it and placing it are the caller's business.
    template <class T>
    T* GetMonoBehaviour() {
        const engine::Type& type = engine::TypeOf<T>();
        ComponentCache* cache = Find(type);
        if (!cache) cache = CreatePool(&type);
        if (!cache) return nullptr;
        engine::Component* component = cache->GetMonoBehaviour();
        // A cache holds instances made as its own type: no class tree to walk.
        if (component && component->type() == &type) return static_cast<T*>(component);
        return dynamic_cast<T*>(component);
    }

    void AddToCache(engine::Component* component);

    // Null for no type, and when the type has a cache already.
    ComponentCache* CreatePool(const engine::Type* type);

    template <class T>
    void ClearPool() {
        ClearPool(engine::TypeOf<T>());
    }
    void ClearPool(const engine::Type& type);

    ComponentCache* Find(const engine::Type& type) const;
    size_t PendingCount() const { return pendingAdds_.size(); }

private:
    std::unordered_map<std::type_index, std::unique_ptr<ComponentCache>> caches_;
    // The last type found and its cache: a pool is asked for one type over
    // and over (a thousand bodies at once), and a type's index hashes its name.
    mutable const engine::Type* lastType_ = nullptr;
    mutable ComponentCache* lastCache_ = nullptr;
    std::vector<engine::Ref<engine::Component>> pendingAdds_;
};

}  // namespace zt
