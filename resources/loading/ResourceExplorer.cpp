/*
 * Keeps one shared BaseResource per path and turns load requests into tasks. A request finds or
 * creates its resources, fills a task, queues it with LoadingTaskManager and takes the references;
 * the reading happens in later updates. resourceList owns the objects while resourceMap finds them
 * by path, so the two must change together. Dependency lookups go to the BundleDependcies object,
 * which exists only after Init, and the loader limits are passed on to SimpleLoaderManager.
 */
#include "resources/loading/ResourceExplorer.h"

#include "resources/loading/LoadingTaskManager.h"
#include "resources/loading/SimpleLoaderManager.h"

namespace zt {

ResourceExplorer::ResourceExplorer() {
    resourceList.reserve(1024);
    resourceMap.reserve(1024);
}

void ResourceExplorer::Init(Action onDone) {
    // A second start-up keeps the first one's object: its requests still call back into it.
    if (dependencyInfo) retiredDependencies_.push_back(std::move(dependencyInfo));
    // Stored before its Init runs, so a call back into this class during that Init already finds
    // it.
    dependencyInfo = std::make_unique<BundleDependcies>();
    dependencyInfo->Init(std::move(onDone));
}

BaseResource* ResourceExplorer::FindOrCreate(const std::string& path, const std::string& name, int resourceType,
                                             int pathType, bool forceBundle) {
    BaseResource* resource;
    auto it = resourceMap.find(path);
    if (it != resourceMap.end()) {
        resource = it->second;
    } else {
        auto created = std::make_unique<BaseResource>(path, resourceType);
        created->set_ResourceName(name);
        created->set_SourcePath(path);
        created->set_PathType(pathType);
        // The loader manager drops records whose resource is not waiting, so a new resource must
        // start in this state to be read.
        created->set_State(BaseResource::StateWaiting);
        resource = created.get();
        // The raw pointer stays valid when resourceList grows, since only the owning pointers move
        // and not the objects.
        resourceMap.emplace(path, resource);
        resourceList.push_back(std::move(created));
    }
    // Type and bundle flag follow the latest request for the path, while name, source path and
    // path type stay as the first request set them.
    resource->set_ResourceType(resourceType);
    resource->set_ForceBundle(forceBundle);
    return resource;
}

LoadingTaskPtr ResourceExplorer::ApplyResource(const std::string& path, const std::string& name,
                                               const ResourceLoadedNotify& notify, int resourceType, int pathType,
                                               bool forceBundle, const runtime::BoxArray& arms) {
    if (path.empty()) return nullptr;
    ++applyCount_;
    BaseResource* resource = FindOrCreate(path, name, resourceType, pathType, forceBundle);
    LoadingTaskPtr task = LoadingTaskManager::ApplyTask();
    // The type doubles as the priority. The loader manager sorts in ascending order, so a request
    // of type 1 is started before one of type 4 that is still pending.
    task->set_Priority(resourceType);
    task->set_resourceType(resourceType);
    // A resource that is already loaded gets a task without its dependencies, so this task takes
    // no references on them.
    if (resource->State() != BaseResource::StateLoaded) {
        if (auto dependencies = GetAllDependencies(path)) {
            for (const std::string& dependency : *dependencies)
                task->AddResource(FindOrCreate(dependency, dependency, resourceType, pathType, forceBundle), false);
        }
    }
    // Added after its dependencies because the list order decides the order of extraction. Having
    // the same priority, they also stay ahead of it in the loader queue.
    task->AddResource(resource, true);
    task->set_Params(arms);
    task->AppendMainResourceNotify(notify);
    LoadingTaskManager::GetInstance()->AddTask(task);
    // AddTask only queues the task, so the references are in place before an update can complete
    // it.
    task->AddRefCount();
    return task;
}

// Loads exactly the listed paths and looks up no dependencies. Empty and repeated paths are
// dropped: "a", "", "b", "a" with the main key "b" gives two resources, with "b" as the main one.
// A key that matches no path leaves the task without a main resource. If no path remains, the task
// finishes in its first update and `notify` is still called.
LoadingTaskPtr ResourceExplorer::ApplyResources(const std::vector<std::string>& paths,
                                                const TaskCompletedNotify& notify, int resourceType, int pathType,
                                                bool forceBundle, const std::string& mainKey,
                                                const runtime::BoxArray& arms) {
    ++applyCount_;
    LoadingTaskPtr task = LoadingTaskManager::ApplyTask();
    task->set_Priority(resourceType);
    task->set_resourceType(resourceType);
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        BaseResource* resource = FindOrCreate(path, path, resourceType, pathType, forceBundle);
        task->AddResource(resource, !mainKey.empty() && mainKey == path);
    }
    task->set_Params(arms);
    task->AppendCompletedNotify(notify);
    LoadingTaskManager::GetInstance()->AddTask(task);
    task->AddRefCount();
    return task;
}

BaseResource* ResourceExplorer::GetResource(const std::string& path) const {
    auto it = resourceMap.find(path);
    return it == resourceMap.end() ? nullptr : it->second;
}

int ResourceExplorer::GetResourceState(const std::string& path) const {
    const BaseResource* resource = GetResource(path);
    // A path that was never requested gives 0 rather than an error.
    return resource ? resource->State() : 0;
}

std::string ResourceExplorer::GetPath(const std::string& name, int kind) const {
    return dependencyInfo ? BundleDependcies::GetPath(name, kind) : name;
}

std::optional<std::vector<std::string>> ResourceExplorer::GetAllDependencies(const std::string& bundlePath) const {
    if (!dependencyInfo) return std::nullopt;
    return dependencyInfo->GetAllDependencies(bundlePath);
}

std::optional<std::vector<std::string>> ResourceExplorer::GetSceneDependencies(const std::string& sceneName,
                                                                               bool exclude) const {
    if (!dependencyInfo) return std::nullopt;
    return dependencyInfo->GetSceneDependencies(sceneName, exclude);
}

void ResourceExplorer::set_pause(bool pause) { LoadingTaskManager::GetInstance()->pause = pause; }
void ResourceExplorer::SetMaxLoaderCount() { SimpleLoaderManager::GetInstance()->SetMaxLoaderCount(); }
void ResourceExplorer::RecoverNormalLoaderCount() { SimpleLoaderManager::GetInstance()->RecoverNormalLoaderCount(); }
void ResourceExplorer::SetLoaderCount2Single() { SimpleLoaderManager::GetInstance()->SetLoaderCount2Single(); }
void ResourceExplorer::EnableLimitAndRegisterAllow(int resourceType) {
    SimpleLoaderManager::GetInstance()->EnableLimitAndRegisterAllow(resourceType);
}
void ResourceExplorer::DisableLimitAndRegisterAllow() {
    SimpleLoaderManager::GetInstance()->DisableLimitAndRegisterAllow();
}

void ResourceExplorer::UnloadUnusedAssets() {
    for (size_t i = resourceList.size(); i-- > 0;) {
        BaseResource* resource = resourceList[i].get();
        // The object stays in the list and the map, so a later request for the path gets this same
        // one.
        if (resource->refCount <= 0) resource->UnLoad(true);
    }
}

void ResourceExplorer::ClearAllResource() {
    for (auto& resource : resourceList) resource->Dispose();
    // From here on a request for an old path creates a new object instead of finding a disposed
    // one.
    resourceMap.clear();
    // Tasks still in callers' hands point at these; they are kept, unlisted.
    for (auto& resource : resourceList) retired_.push_back(std::move(resource));
    resourceList.clear();
}

}  // namespace zt
