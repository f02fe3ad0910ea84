/*
 * Routes components to one cache per type and holds back their reuse until the next update.
 * AddToCache parks an instance at once and queues it in pendingAdds_; DoUpdate then lists the
 * queued ones in their caches.
 */
#include "core/ComponentPool.h"

#include "platform/engine/GameObject.h"

namespace zt {

void ComponentPool::Init() { SetInited(true); }

ComponentCache* ComponentPool::Find(const engine::Type& type) const {
    if (&type == lastType_) return lastCache_;
    auto it = caches_.find(type.index());
    // A miss is not remembered, so a cache created right after it is found by the next call.
    if (it == caches_.end()) return nullptr;
    lastType_ = &type;
    lastCache_ = it->second.get();
    return lastCache_;
}

ComponentCache* ComponentPool::CreatePool(const engine::Type* type) {
    if (!type || Find(*type)) return nullptr;
    auto cache = std::make_unique<ComponentCache>(*type);
    ComponentCache* created = cache.get();
    caches_.emplace(type->index(), std::move(cache));
    return created;
}

void ComponentPool::AddToCache(engine::Component* component) {
    if (!component || component->IsDestroying() || !component->gameObject() || !component->type()) return;
    const engine::Type& type = *component->type();
    ComponentCache* cache = Find(type);
    if (!cache) cache = CreatePool(&type);
    if (!cache || !cache->rootTran()) return;
    if (cache->PrepareAdd(component)) pendingAdds_.emplace_back(component);
}

void ComponentPool::DoUpdate(float) {
    if (pendingAdds_.empty()) return;
    for (const auto& pending : pendingAdds_) {
        engine::Component* component = pending.get();
        if (!component || component->IsDestroying() || !component->type()) continue;
        // An entry whose cache was cleared while it waited finds none here and is dropped.
        if (ComponentCache* cache = Find(*component->type())) cache->DoAdd(component);
    }
    pendingAdds_.clear();
}

void ComponentPool::ClearPool(const engine::Type& type) {
    auto it = caches_.find(type.index());
    if (it == caches_.end()) return;
    it->second->Clear();
    // The remembered pair has to go before the erase frees the cache, or Find would return a
    // dangling pointer.
    if (it->second.get() == lastCache_) lastType_ = nullptr, lastCache_ = nullptr;
    caches_.erase(it);
}

}  // namespace zt
