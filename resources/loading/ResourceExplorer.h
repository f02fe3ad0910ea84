#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"
#include "resources/loading/BundleDependcies.h"
#include "resources/loading/LoadingTask.h"

namespace zt {

// The one facade for loading by path. Every resource is registered once per
// path for the whole run and shared by the tasks that request it; callbacks
// run during a later frame's task update, never inside the request.
class ResourceExplorer : public MonoBehaviourSingle<ResourceExplorer> {
public:
    using Action = runtime::Delegate<void()>;

    ResourceExplorer();

    // Reads the bundle manifest, then preloads the shader and the scene
    // configuration bundles; `onDone` runs once when both are in.
    void Init(Action onDone);

    LoadingTaskPtr ApplyResource(const std::string& path, const std::string& name, const ResourceLoadedNotify& notify,
                                 int resourceType, int pathType = 0, bool forceBundle = false,
                                 const runtime::BoxArray& arms = {});
    LoadingTaskPtr ApplyResources(const std::vector<std::string>& paths, const TaskCompletedNotify& notify,
                                  int resourceType, int pathType, bool forceBundle, const std::string& mainKey,
                                  const runtime::BoxArray& arms = {});

    BaseResource* GetResource(const std::string& path) const;
    int GetResourceState(const std::string& path) const;
    // The name unchanged before Init.
    std::string GetPath(const std::string& name, int kind) const;
    std::optional<std::vector<std::string>> GetAllDependencies(const std::string& bundlePath) const;
    std::optional<std::vector<std::string>> GetSceneDependencies(const std::string& sceneName, bool exclude) const;
    float shader_progress() const { return dependencyInfo ? dependencyInfo->shaderload_progress() : 0.0f; }
    BundleDependcies* dependencies() const { return dependencyInfo.get(); }

    void set_pause(bool pause);
    void SetMaxLoaderCount();
    void RecoverNormalLoaderCount();
    void SetLoaderCount2Single();
    void EnableLimitAndRegisterAllow(int resourceType);
    void DisableLimitAndRegisterAllow();

    // Unloads every resource no task holds; they stay registered.
    void UnloadUnusedAssets();
    void ClearAllResource();
    void Dispose() { Clear(); }

    size_t resourceCount() const { return resourceList.size(); }
    // Requests made so far (for diagnostics and tests).
    int applyCount() const { return applyCount_; }

private:
    BaseResource* FindOrCreate(const std::string& path, const std::string& name, int resourceType, int pathType,
                               bool forceBundle);

    std::unique_ptr<BundleDependcies> dependencyInfo;
    std::vector<std::unique_ptr<BundleDependcies>> retiredDependencies_;
    std::vector<std::unique_ptr<BaseResource>> resourceList;
    std::unordered_map<std::string, BaseResource*> resourceMap;
    std::vector<std::unique_ptr<BaseResource>> retired_;
    int applyCount_ = 0;
};

}  // namespace zt
