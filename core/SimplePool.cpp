/*
 * Creates the registry on first use under its own mutex, drops it in an engine reset hook and
 * empties the flagged pools on a scene change.
 */
#include "core/SimplePool.h"

#include "platform/engine/StaticState.h"

namespace zt {

namespace {
std::unique_ptr<SimplePool>& Instance() {
    static std::unique_ptr<SimplePool> instance;
    return instance;
}
std::mutex instanceMutex;

const bool registered = [] {
    engine::StaticState::AddResetHook([] {
        std::lock_guard lock(instanceMutex);
        // Destroys the registry, so a pointer from GetInstance must not be kept across a reset.
        Instance().reset();
    });
    return true;
}();
}  // namespace

SimplePool* SimplePool::GetInstance() {
    std::lock_guard lock(instanceMutex);
    if (!Instance()) Instance() = std::make_unique<SimplePool>();
    return Instance().get();
}

void SimplePool::OnChangeScene() {
    std::lock_guard lock(mutex_);
    for (auto& [type, pool] : pools_)
        if (pool && pool->clearOnSceneChange) pool->Clear();
}

}  // namespace zt
