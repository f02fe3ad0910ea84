#pragma once

#include "core/MonoBehaviourSingle.h"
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

private:
    Action pending_;
    bool waiting_ = false;
    float shaderProgress_ = 0.0f;
};

}  // namespace zt
