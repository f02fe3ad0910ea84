#pragma once

#include <memory>
#include <string>

#include "core/CoroutineTasks.h"
#include "core/Singleton.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Scene resources; for now the quality it was given, its scene-effect switch,
// scene reloads that complete on request, and level loads over frames.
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

    // Loads the level and calls onLoaded once it is up, then closes the
    // loading screen. A new load stops the running one.
    void LoadScene(const std::string& levelResource, const LoadDone& onLoaded, bool = false);
    // The running level load's progress from 0 to 1; 1 once it has completed.
    float get_progress() const { return progress_; }
    const std::string& levelResource() const { return levelResource_; }

private:
    engine::IEnumerator LoadLevel(std::string levelResource, LoadDone onLoaded);

    std::unique_ptr<CoroutineTasks::Task> levelTask_;
    std::string levelResource_;
    float progress_ = 1.0f;
    int sceneQuality_ = 0;
    bool enableSceneFx_ = true;
    int reloads_ = 0;
    LoadDone pending_;
};

}  // namespace zt
