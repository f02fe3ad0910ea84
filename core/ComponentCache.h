#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace zt {

// Handed-back instances of one component type, parked inactive under the
// cache's root, and a hidden template that new instances are cloned from.
class ComponentCache {
public:
    explicit ComponentCache(const engine::Type& type);

    const engine::Type& type() const { return *type_; }
    // The type's name; every pooled and cloned instance's object carries it.
    const std::string& templeteName() const { return templeteName_; }
    // Created on first use and again after the engine destroyed it.
    engine::Transform* rootTran();
    // Created on first use (and after it was destroyed) while the root exists.
    engine::Component* templete();

    // Strips an instance down to the pooled component and its transform and
    // parks it; true when it still has to be added to the list.
    bool PrepareAdd(engine::Component* component);
    void DoAdd(engine::Component* component);
    // The most recently cached instance, or an inactive clone of the template.
    engine::Component* GetMonoBehaviour();
    // Destroys the root with every parked instance and the template.
    void Clear();

    size_t CachedCount() const { return cached_.size(); }

private:
    bool IsCached(const engine::Component* component) const;

    const engine::Type* type_;
    std::string templeteName_;
    engine::Ref<engine::Transform> rootTran_;
    engine::Ref<engine::Component> templete_;
    struct Cached {
        engine::Ref<engine::Component> instance;
        // The instance's handle, which the Ref keeps alive: unique while listed.
        const void* key;
    };
    std::vector<Cached> cached_;
    // The keys of cached_, so a hand-back does not search the whole list.
    std::unordered_set<const void*> cachedKeys_;
};

}  // namespace zt
