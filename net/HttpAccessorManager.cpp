/*
 * Lends pooled accessors to requests and collects them once they are free. A start takes an
 * accessor, activates it and lists it; from then on the accessor advances through its own Update.
 * OnUpdate finds the free ones and returns them, which also covers cancelled requests, since
 * Cancel only resets the accessor and leaves it listed.
 */
#include "net/HttpAccessorManager.h"

#include "core/ComponentPool.h"
#include "platform/engine/GameObject.h"

namespace zt {

void HttpAccessorManager::OnInit() { activeAccessors_.clear(); }

bool HttpAccessorManager::StartRequestGet(const std::string& url, ResponseDelegate response, int timeoutMs,
                                          int retries, const engine::WWWForm* form) {
    // An empty address would otherwise take an accessor that never answers.
    if (url.empty() || IsLoading(url)) return false;
    HttpAccessor* accessor = ComponentPool::GetInstance()->GetMonoBehaviour<HttpAccessor>();
    if (!accessor) return false;
    accessor->gameObject()->SetActive(true);
    if (!accessor->StartRequestGet(url, std::move(response), timeoutMs, retries, form)) {
        // Returned here because it was not listed yet, so OnUpdate would not find it.
        ComponentPool::GetInstance()->AddToCache(accessor);
        return false;
    }
    activeAccessors_.emplace_back(accessor);
    return true;
}

bool HttpAccessorManager::IsLoading(const std::string& url) const {
    for (const auto& ref : activeAccessors_) {
        const HttpAccessor* accessor = ref.get();
        if (accessor && accessor->IsLoading(url)) return true;
    }
    return false;
}

void HttpAccessorManager::Cancel(const std::string& url) {
    for (const auto& ref : activeAccessors_) {
        HttpAccessor* accessor = ref.get();
        if (accessor && !accessor->HttpFree() && accessor->url() == url) accessor->Reset();
    }
}

void HttpAccessorManager::OnUpdate(float) {
    // Walks backwards, so an erase shifts only entries already visited.
    for (size_t i = activeAccessors_.size(); i-- > 0;) {
        HttpAccessor* accessor = activeAccessors_[i].get();
        // A destroyed accessor (its scene went) is only dropped from the list.
        if (accessor && !accessor->HttpFree()) continue;
        activeAccessors_.erase(activeAccessors_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!accessor) continue;
        // The accessor goes into the pool without its old address, form and response, so nothing
        // the response captured stays alive there.
        accessor->Reset();
        ComponentPool::GetInstance()->AddToCache(accessor);
    }
}

}  // namespace zt
