#pragma once

#include "core/Singleton.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Scene resources; for now the quality it was given, its scene-effect switch
// and scene reloads that complete on request.
class SceneResMgr : public Singleton<SceneResMgr> {
public:
    using LoadDone = runtime::Delegate<void()>;

    void SetSceneQuality(int level) { sceneQuality_ = level; }
    int sceneQuality() const { return sceneQuality_; }
    void set_enableSceneFx(bool enable) { enableSceneFx_ = enable; }
    bool enableSceneFx() const { return enableSceneFx_; }

    void ReloadScene(const LoadDone& onDone) {
        ++reloads_;
        pending_ = onDone;
    }
    int reloadCount() const { return reloads_; }
    // The pending reload finishes.
    void FinishReload() {
        LoadDone done = pending_;
        pending_ = LoadDone();
        if (done) done();
    }

private:
    int sceneQuality_ = 0;
    bool enableSceneFx_ = true;
    int reloads_ = 0;
    LoadDone pending_;
};

}  // namespace zt
