/*
 * Counts the references to a loader and, once the count is zero or below and allowDelete is set,
 * takes it out of the manager's loaded list and resets its fields.
 */
#include "resources/legacy/Loader.h"

#include "platform/engine/Prefab.h"
#include "resources/legacy/LoaderManager.h"

namespace zt::legacy {

void Loader::set_refCount(int value) {
    if (value == refCount) return;
    refCount = value;
    if (refCount <= 0) DestoryLoader();
}

void Loader::AddReference() {
    ++refCount;
    if (refCount <= 0) DestoryLoader();
}

void Loader::RemoveReference() {
    --refCount;
    if (refCount <= 0) DestoryLoader();
}

void Loader::DestoryLoader() {
    if (refCount > 0 || !allowDelete) return;
    // The manager may hold the last owner: keep this loader alive for its own clearing.
    std::shared_ptr<Loader> self = shared_from_this();
    // Must come before Clear, which resets allowDelete: DestoryLoaded tests that flag and would
    // otherwise leave the loader in its list.
    if (LoaderManager::HasInstance()) LoaderManager::GetInstance()->DestoryLoaded(this);
    Clear();
}

engine::IEnumerator Loader::Wating() {
    std::shared_ptr<Loader> self = shared_from_this();
    while (!self->isDone) co_yield nullptr;
}

void Loader::ActionComplete() {
    if (completeHandler) {
        // Runs a copy, since a listener may release the last reference and so reach Clear, which
        // empties completeHandler during the call.
        LoaderComplete handlers = completeHandler;
        handlers(this);
    }
}

void Loader::Clear() {
    isDone = false;
    refCount = 0;
    error.clear();
    allowDelete = false;
    pathType = 5;
    completeHandler = nullptr;
    url.clear();
    nPRI = 0;
    resType = 0;
}

engine::Object* Loader::InstantiateAsset(const std::shared_ptr<engine::Object>& asset) {
    if (auto prefab = std::dynamic_pointer_cast<engine::Prefab>(asset)) return engine::Instantiate(*prefab);
    return nullptr;
}

}  // namespace zt::legacy
