/*
 * Holds the resources of one request, counts references on them and decides when they have all
 * arrived. Resources can be added until TaskReady locks the list; after that each DoUpdate
 * recounts the arrived ones, and once none is missing it extracts objects and marks the task done,
 * ready for CompletedNotify. Dispose gives the references back and leaves the task unlocked and
 * empty. A pool of spare ResourceLoadingInfo records is kept here as well.
 */
#include "resources/loading/LoadingTask.h"

#include <algorithm>
#include <deque>

#include "platform/engine/StaticState.h"

namespace zt {

bool LoadingTask::AddResource(BaseResource* resource, bool isMain) {
    if (!resource || lockedFlag) return false;
    // Set before the duplicate check, so a resource already listed as a dependency can still
    // become the main one.
    if (isMain) mainResource = resource;
    const bool present = std::any_of(resources.begin(), resources.end(), [&](const BaseResource* held) {
        return held->ResourceKey() == resource->ResourceKey();
    });
    if (!present) resources.push_back(resource);
    return true;
}

void LoadingTask::AppendMainResourceNotify(const ResourceLoadedNotify& notify) {
    if (notify) mainResourceNotify += notify;
}

void LoadingTask::AppendCompletedNotify(const TaskCompletedNotify& notify) {
    if (notify) completedNotify += notify;
}

void LoadingTask::AddRefCount() {
    // A repeated call adds nothing, so a task counts once on each resource. The count covers the
    // list as it stands now, so the resources must be added first.
    if (refAdded > 0) return;
    refAdded = 1;
    for (BaseResource* resource : resources) ++resource->refCount;
}

void LoadingTask::ClearRefCount(bool unload, bool unloadAll) {
    if (refAdded <= 0) return;
    refAdded = 0;
    for (BaseResource* resource : resources) {
        --resource->refCount;
        // With two tasks holding a resource, the first release takes the count from 2 to 1 and it
        // stays loaded; the second reaches 0 and may unload it.
        if (unload && resource->refCount <= 0) resource->UnLoad(unloadAll);
    }
}

void LoadingTask::Dispose(bool unload, bool unloadAll) {
    // Must run before the list is cleared, because it walks that list to lower the counts.
    ClearRefCount(unload, unloadAll);
    lockedFlag = false;
    state = StateIdle;
    mainResource = nullptr;
    params.clear();
    completedNotify = nullptr;
    mainResourceNotify = nullptr;
    loadedCount = 0;
    resources.clear();
}

void LoadingTask::ClearMainResource(bool unload, bool unloadAll) {
    if (!mainResource) return;
    BaseResource* resource = mainResource;
    --resource->refCount;
    if (unload && resource->refCount <= 0) resource->UnLoad(unloadAll);
    // Taken off the list so that a later Dispose does not lower this resource's count a second
    // time.
    resources.erase(std::remove(resources.begin(), resources.end(), resource), resources.end());
    mainResource = nullptr;
}

BaseResource* LoadingTask::GetResourceAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= resources.size()) return nullptr;
    return resources[static_cast<size_t>(index)];
}

float LoadingTask::progress() const {
    if (resources.empty()) return 0.0f;
    return static_cast<float>(loadedCount) / static_cast<float>(resources.size());
}

void LoadingTask::TaskReady() {
    lockedFlag = true;
    loadedCount = 0;
    state = StateLoading;
}

void LoadingTask::DoUpdate() {
    if (state != StateLoading) return;
    loadedCount = static_cast<int>(std::count_if(resources.begin(), resources.end(), [](const BaseResource* resource) {
        return resource->State() > BaseResource::StateUnloadedWhileLoading;
    }));
    // With three resources and two arrived, 2 < 3 waits for another update. An empty list gives 0
    // < 0, so it goes on and finishes at once.
    if (static_cast<size_t>(loadedCount) < resources.size()) return;
    // Dependencies come first in the list, so their objects are out before the main resource's.
    if (type != 2 && type != 17) {
        for (BaseResource* resource : resources) {
            // A resource shared with another task may already be extracted or past the arrived
            // state, and is then left alone.
            if (resource->ResourceType() != 2 && resource->State() <= BaseResource::StateArrived &&
                !resource->IsExtracted())
                resource->TryExtract();
        }
    }
    state = StateDone;
}

void LoadingTask::CompletedNotify() {
    // Each call runs on a copy: a callback may dispose the task, which clears
    // the callbacks, and then the main-resource ones no longer run.
    if (completedNotify) {
        TaskCompletedNotify completed = completedNotify;
        completed(this);
    }
    if (mainResourceNotify && mainResource) {
        ResourceLoadedNotify mainNotify = mainResourceNotify;
        mainNotify(mainResource);
    }
}

namespace {

std::deque<std::unique_ptr<ResourceLoadingInfo>>& SpareInfos() {
    static std::deque<std::unique_ptr<ResourceLoadingInfo>> spare;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { spare.clear(); });
        return true;
    }();
    (void)hooked;
    return spare;
}

}  // namespace

std::unique_ptr<ResourceLoadingInfo> ResourceLoadingInfoFactory::CreateResourceLoadingInfo() {
    auto& spare = SpareInfos();
    if (spare.empty()) return std::make_unique<ResourceLoadingInfo>();
    auto info = std::move(spare.back());
    spare.pop_back();
    return info;
}

void ResourceLoadingInfoFactory::ReclaimResourceLoadingInfo(std::unique_ptr<ResourceLoadingInfo> info) {
    if (!info) return;
    // Resets the record before it is stored, so a reused one carries no old resource pointer or
    // priority.
    info->Dispose();
    SpareInfos().push_back(std::move(info));
}

}  // namespace zt
