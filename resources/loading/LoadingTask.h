#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Box.h"
#include "resources/loading/BaseResource.h"

namespace zt {

// One request: a main resource and, for a bundle, the bundles it needs. The
// caller keeps it and gives its hold back with Dispose.
class LoadingTask {
public:
    static constexpr int StateIdle = 0;
    static constexpr int StateLoading = 1;
    static constexpr int StateDone = 3;

    bool AddResource(BaseResource* resource, bool isMain);
    void AppendMainResourceNotify(const ResourceLoadedNotify& notify);
    void AppendCompletedNotify(const TaskCompletedNotify& notify);
    void AddRefCount();
    // Releases the task's hold on its resources (unloading those nobody
    // holds any more when `unload` is set) and empties it.
    void Dispose(bool unload, bool unloadAll);
    void ClearMainResource(bool unload, bool unloadAll);

    BaseResource* GetMainResource() const { return mainResource; }
    BaseResource* GetResourceAt(int index) const;
    int ResourceCount() const { return static_cast<int>(resources.size()); }
    bool IsDone() const { return state == StateDone || resources.empty(); }
    float progress() const;
    bool LoadSuccess() const { return true; }
    int LoadingCursor() const { return loadedCount; }
    const runtime::BoxArray& Params() const { return params; }
    void set_Params(runtime::BoxArray value) { params = std::move(value); }
    int Priority() const { return priority; }
    void set_Priority(int value) { priority = value; }
    int resourceType() const { return type; }
    void set_resourceType(int value) { type = value; }
    bool locked() const { return lockedFlag; }
    int State() const { return state; }

    // The parameter at `index` when it is a T, else the default of T.
    template <class T>
    T GetParameter(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= params.size()) return T{};
        const runtime::Box& box = params[static_cast<size_t>(index)];
        if (!box.Is<T>()) return T{};
        return box.As<T>();
    }

    // Driven by the task manager.
    void TaskReady();
    void DoUpdate();
    void CompletedNotify();
    const std::vector<BaseResource*>& Resources() const { return resources; }

private:
    void ClearRefCount(bool unload, bool unloadAll);

    int refAdded = 0;
    BaseResource* mainResource = nullptr;
    std::vector<BaseResource*> resources;
    int state = StateIdle;
    bool lockedFlag = false;
    int priority = 0;
    TaskCompletedNotify completedNotify;
    ResourceLoadedNotify mainResourceNotify;
    int loadedCount = 0;
    runtime::BoxArray params;
    int type = 0;
};

using LoadingTaskPtr = std::shared_ptr<LoadingTask>;

class LoadingTaskFactory {
public:
    static LoadingTaskPtr CreateResourceLoadingTask() { return std::make_shared<LoadingTask>(); }
    static void ReclaimLoadingTask(const LoadingTaskPtr&) {}
};

// One resource waiting for a loader, with the priority of its task.
class ResourceLoadingInfo {
public:
    BaseResource* resource = nullptr;
    int priority = 0;
    void Dispose() {
        resource = nullptr;
        priority = 0;
    }
};

class ResourceLoadingInfoFactory {
public:
    static std::unique_ptr<ResourceLoadingInfo> CreateResourceLoadingInfo();
    static void ReclaimResourceLoadingInfo(std::unique_ptr<ResourceLoadingInfo> info);
};

}  // namespace zt
