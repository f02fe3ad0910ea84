#pragma once

#include <memory>
#include <string>

#include "resources/LoadingTask.h"

#include "core/MonoBehaviourSingle.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// The asset-bundle explorer. There are no bundles yet: Init completes on the
// next frame with the shaders counted as loaded.
class ResourceExplorer : public MonoBehaviourSingle<ResourceExplorer> {
public:
    using Action = runtime::Delegate<void()>;

    void Init(Action onDone);
    float shader_progress() const { return shaderProgress_; }

    void OnUpdate(float deltaTime) override;

    // Loading single assets (least form: no bundles; what loads, and when,
    // is decided by whoever drives the loader, see CompleteLoad).
    static std::string GetPath(const std::string& name, int resourceType, int flag);
    static LoadingTaskPtr ApplyResource(const std::string& path, const std::string& name,
                                        const LoadingTask::MainResourceNotify& onLoaded, int priority, int a, int b,
                                        const runtime::BoxArray& args = {});
    static BaseResource* GetResource(const std::string& key);
    // Loader side: a requested asset finished loading (a clip), failed
    // (invalid), or was reported before it had loaded.
    static bool CompleteLoad(const std::string& path, engine::AudioClipPtr asset);
    static bool FailLoad(const std::string& path);
    static bool ReportUnloaded(const std::string& path);
    static int ApplyCount();
    static int PendingCount();

private:
    Action pending_;
    bool waiting_ = false;
    float shaderProgress_ = 0.0f;
};

}  // namespace zt
