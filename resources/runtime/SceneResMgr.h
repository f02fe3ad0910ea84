#pragma once

#include <memory>
#include <string>

#include "core/MonoBehaviourSingle.h"
#include "platform/engine/Coroutine.h"
#include "platform/runtime/Delegate.h"
#include "resources/loading/LoadingTask.h"

namespace zt {

class SceneNodeRefData;

// The resource side of a map change: leaves the current scene through an
// empty transition scene, frees what it left behind, loads the new scene's
// bundles and the scene, prepares its scene-node data, lets it settle, merges
// its small static meshes and reports one weighted progress.
class SceneResMgr : public MonoBehaviourSingle<SceneResMgr> {
public:
    using LoadDone = runtime::Delegate<void()>;

    static constexpr const char* TransitionScene = "Empty";
    static constexpr const char* SceneRootName = "SceneRoot";
    // Meshes above this many vertices stay out of the static batch.
    static constexpr int MaxBatchedVertices = 1024;

    // A new load abandons a running one (its callback never runs).
    // `keepResources` keeps the actor, particle, panel and audio caches.
    void LoadScene(const std::string& sceneName, const LoadDone& onLoaded, bool keepResources = false);
    void ReloadScene(const LoadDone& onLoaded);
    // Frees the scene resources and resets the load state, loading nothing.
    void Clear(bool keepResources);
    void Clear() override { Clear(false); }
    void Log() {}

    static void SetSceneQuality(int level);
    static int get_sceneQuality() { return sceneQuality; }
    static bool get_enableSceneFx() { return enableSceneFx; }
    static void set_enableSceneFx(bool enable) { enableSceneFx = enable; }

    // The loading screen's value: never falls during one load, and moves
    // half way towards the real one at each read.
    float get_progress();
    float get_delay_progress() const;
    float get_loadlevel_progress() const;
    float get_loadlbundle_progress() const;
    float get_unloadscene_progress() const;
    float get_unloadunuse_progress() const;

    const std::string& get_currentScene() const { return currentScene; }
    const std::string& get_loadingScene() const { return loadingScene; }
    bool get_isLoading() const { return isLoading; }
    SceneNodeRefData* get_sceneNodeRef() const;
    int reloadCount() const { return reloads_; }

    void OnInit() override;

private:
    engine::IEnumerator LoadSequence(std::string sceneName, LoadDone onLoaded);
    void FreeResources(bool keepResources);
    void ResetLoadState();
    void Combine();
    static void EnableGameCamera(bool enable);
    static float OperationProgress(const std::shared_ptr<engine::AsyncOperation>& op, bool done);

    std::string currentScene;
    std::string loadingScene;
    bool isLoading = false;
    std::shared_ptr<engine::AsyncOperation> loadLevelOperation;
    std::shared_ptr<engine::AsyncOperation> unloadSceneOperation;
    std::shared_ptr<engine::AsyncOperation> unloadUnusedOperation;
    LoadingTaskPtr sceneBundleTask;
    bool unloadSceneDone = false;
    bool unloadUnusedDone = false;
    bool loadLevelDone = false;
    bool bundlesDone = false;
    bool delayStarted = false;
    engine::Ref<SceneNodeRefData> sceneNodeRef;
    float delayTime = 0.5f;
    float delayStartTime = 0.0f;
    float shownProgress = 0.0f;
    int reloads_ = 0;

    static inline bool enableSceneFx = true;
    static inline int sceneQuality = 0;
};

}  // namespace zt
