#include "resources/loading/SimpleLoaderManager.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"
#include "resources/loading/ResourceConst.h"

namespace zt {

bool SimpleLoaderManager::AddTask(std::unique_ptr<ResourceLoadingInfo> info) {
    if (!info) return false;
    newInfos.push_back(std::move(info));
    return true;
}

void SimpleLoaderManager::RecoverNormalLoaderCount() {
    set_MaxLoadingCount(ResourceConst::get_LoadMode() != 0 ? normalLoadCount_ : 1);
}

void SimpleLoaderManager::EnableLimitAndRegisterAllow(int resourceType) {
    limitEnabled = true;
    if (resourceType >= 0 && resourceType < LoadPriority::Count) allowedTypes[static_cast<size_t>(resourceType)] = true;
}

void SimpleLoaderManager::DisableLimitAndRegisterAllow() {
    limitEnabled = false;
    allowedTypes.fill(false);
}

void SimpleLoaderManager::Update() {
    UpdateLoaded();
    SpringLoading();
}

void SimpleLoaderManager::UpdateLoaded() {
    loadingCount = 0;
    for (auto& slot : loaders) {
        if (!slot) continue;
        try {
            slot->Update();
        } catch (const std::exception& e) {
            // It keeps its slot and is tried again next frame.
            engine::Debug::LogError(std::string("SimpleLoaderManager: a loader failed: ") + e.what());
            continue;
        }
        if (slot->IsDone()) {
            LoaderFactory::ReclaimLoader(std::move(slot));
            slot.reset();
        } else {
            ++loadingCount;
        }
    }
}

void SimpleLoaderManager::SpringLoading() {
    if (!newInfos.empty()) {
        while (!newInfos.empty()) {
            pendingInfos.push_back(std::move(newInfos.front()));
            newInfos.pop_front();
        }
        needSort = true;
    }
    if (needSort) {
        needSort = false;
        // Stable: equal priorities keep their order of arrival, which the
        // loading order of a task's dependencies then follows.
        std::stable_sort(pendingInfos.begin(), pendingInfos.end(),
                         [](const auto& a, const auto& b) { return a->priority < b->priority; });
    }
    // Records whose resource no longer waits are dropped on the way; the kept
    // ones are moved down over them, so one pass costs no more than the
    // records it looks at plus one move of the rest.
    size_t read = 0, write = 0;
    const size_t count = pendingInfos.size();
    while (loadingCount < maxLoadingCount && read < count) {
        auto slot = std::find_if(loaders.begin(), loaders.end(), [](const auto& loader) { return !loader; });
        // Every slot held by a loader that keeps failing: try again next frame.
        if (slot == loaders.end()) break;
        std::unique_ptr<ResourceLoadingInfo>& info = pendingInfos[read];
        BaseResource* resource = info->resource;
        if (!resource || resource->State() != BaseResource::StateWaiting) {
            ResourceLoadingInfoFactory::ReclaimResourceLoadingInfo(std::move(info));
            ++read;
            continue;
        }
        if (write != read) pendingInfos[write] = std::move(info);
        ++write;
        ++read;
        const int type = resource->ResourceType();
        if (limitEnabled && (type < 0 || type >= LoadPriority::Count || !allowedTypes[static_cast<size_t>(type)]))
            continue;
        std::unique_ptr<ILoader> loader = LoaderFactory::CreateLoader(resource);
        if (!loader) continue;
        resource->set_State(BaseResource::StateLoading);
        ILoader* started = loader.get();
        *slot = std::move(loader);
        ++loadingCount;
        try {
            started->BeginLoad();
            started->Update();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("SimpleLoaderManager: a loader failed to start: ") + e.what());
        }
    }
    if (write != read) {
        std::move(pendingInfos.begin() + static_cast<std::ptrdiff_t>(read), pendingInfos.end(),
                  pendingInfos.begin() + static_cast<std::ptrdiff_t>(write));
        pendingInfos.resize(count - (read - write));
    }
}

}  // namespace zt
