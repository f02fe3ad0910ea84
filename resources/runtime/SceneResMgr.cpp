/*
 * Runs a map change as one coroutine while the getters turn its state into progress. LoadScene
 * stops whatever was running, frees the old scene's resources, resets the flags and starts
 * LoadSequence, which records each finished stage in a done flag or an operation handle. The
 * progress getters read those flags and handles, so they can be polled in any frame of the load.
 * Quality and effect settings are static and outlive single loads; they reach a scene through its
 * node references once these are found.
 */
#include "resources/runtime/SceneResMgr.h"

#include <exception>
#include <vector>

#include "core/services/LoadingScreen.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "resources/loading/ResourceExplorer.h"
#include "resources/runtime/SceneResHooks.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {
// Initialising this constant registers the hook, so the settings return to their starting values
// (effects on, quality 0) whenever the engine resets static state.
const bool staticsReset = [] {
    engine::StaticState::AddResetHook([] {
        SceneResMgr::set_enableSceneFx(true);
        SceneResMgr::SetSceneQuality(0);
    });
    return true;
}();
}  // namespace

void SceneResMgr::OnInit() {
    // The transition scene is empty by definition; it is part of every build.
    if (!engine::SceneManager::HasScene(TransitionScene)) engine::SceneManager::RegisterScene(TransitionScene, [] {});
}

// Resolved anew on each call, so the result is null once the scene's references are gone; don't
// keep the pointer across frames.
SceneNodeRefData* SceneResMgr::get_sceneNodeRef() const { return SceneWorld().SceneNodes(sceneNodeRef); }

void SceneResMgr::LoadScene(const std::string& sceneName, const LoadDone& onLoaded, bool keepResources) {
    SceneWorld().ForceClearWeather();
    // The old sequence must stop before the state is reset, or it would resume and write its flags
    // into the new load.
    StopAllCoroutines();
    loadingScene = sceneName;
    FreeResources(keepResources);
    ResetLoadState();
    StartCoroutine(LoadSequence(sceneName, onLoaded));
}

// The name is copied and currentScene emptied first, because LoadSequence skips loading a scene
// that is already current. With no current scene it also skips the transition scene.
void SceneResMgr::ReloadScene(const LoadDone& onLoaded) {
    ++reloads_;
    const std::string scene = currentScene;
    currentScene.clear();
    LoadScene(scene, onLoaded, true);
}

void SceneResMgr::Clear(bool keepResources) {
    FreeResources(keepResources);
    ResetLoadState();
}

void SceneResMgr::FreeResources(bool keepResources) {
    if (sceneBundleTask) {
        sceneBundleTask->Dispose(true, true);
        sceneBundleTask.reset();
    }
    // Needs the handle, so it comes before the handle is dropped. This part runs even when the
    // caches are kept.
    SceneWorld().ClearSceneNodes(sceneNodeRef);
    sceneNodeRef = nullptr;
    if (keepResources) return;
    SceneWorld().ClearUnusedActors();
    SceneWorld().ClearUnusedParticles();
    SingleBase<ZtUIManager>::GetInstance()->ClearRes();
    SceneWorld().SweepAudioClips();
    ResourceExplorer::GetInstance()->UnloadUnusedAssets();
    SceneWorld().ClearGameCamera();
}

void SceneResMgr::ResetLoadState() {
    isLoading = false;
    // get_progress never lowers this value within a load, so a new load has to start it from 0.
    shownProgress = 0.0f;
    sceneNodeRef = nullptr;
    loadLevelOperation.reset();
    unloadSceneOperation.reset();
    unloadUnusedOperation.reset();
    delayStarted = false;
    unloadSceneDone = unloadUnusedDone = loadLevelDone = bundlesDone = false;
}

void SceneResMgr::EnableGameCamera(bool enable) {
    SceneWorld().EnableGameCamera(enable);
}

engine::IEnumerator SceneResMgr::LoadSequence(std::string sceneName, LoadDone onLoaded) {
    EnableGameCamera(false);
    isLoading = true;
    bool loaded = false;
    // Nothing to load: one frame passes, then the camera is enabled and the callback runs.
    if (sceneName.empty() || sceneName == currentScene) {
        co_yield nullptr;
    } else {
        if (!currentScene.empty()) {
            // Emptied before the wait, so if this load is abandoned here, a later request for the
            // old scene is not mistaken for one already satisfied.
            currentScene.clear();
            unloadSceneOperation = engine::SceneManager::LoadSceneAsync(TransitionScene);
            co_yield std::static_pointer_cast<engine::CustomYieldInstruction>(unloadSceneOperation);
        }
        // Also set when there was no scene to leave, so that this share of the progress counts in
        // full.
        unloadSceneDone = true;
        unloadUnusedOperation = engine::Resources::UnloadUnusedAssets();
        co_yield std::static_pointer_cast<engine::CustomYieldInstruction>(unloadUnusedOperation);
        unloadUnusedDone = true;

        ResourceExplorer* explorer = ResourceExplorer::GetInstance();
        // Raised for the bundle phase only; RecoverNormalLoaderCount undoes it after the settling
        // wait.
        explorer->SetMaxLoaderCount();
        const std::vector<std::string> dependencies =
            explorer->GetSceneDependencies(sceneName, false).value_or(std::vector<std::string>{});
        const std::string scenePath = explorer->GetPath(sceneName, 5);
        // The task is kept in a member because the progress getter reads it and FreeResources
        // disposes of it at the next change.
        sceneBundleTask = explorer->ApplyResources(dependencies, {}, 2, 0, true, scenePath);
        while (!sceneBundleTask->IsDone()) co_yield nullptr;

        bundlesDone = true;
        currentScene = sceneName;
        loadLevelOperation = engine::SceneManager::LoadSceneAsync(sceneName);
        co_yield std::static_pointer_cast<engine::CustomYieldInstruction>(loadLevelOperation);
        loadLevelDone = true;

        if (engine::GameObject* root = engine::GameObject::Find(SceneRootName)) {
            ISceneWorld& world = SceneWorld();
            engine::Ref<SceneNodeRefData> ref = world.FindSceneNodes(root);
            // Without live references sceneNodeRef stays null, and Combine then finds no root and
            // merges nothing.
            if (world.SceneNodes(ref)) {
                sceneNodeRef = ref;
                world.SetSceneNodesQuality(ref, sceneQuality);
                world.StartSceneNodes(ref, false, enableSceneFx);
            }
        }
        // A second sweep, now with the new scene in place. unloadUnusedDone is already true, so
        // the reported sweep progress stays at 1.
        unloadUnusedOperation = engine::Resources::UnloadUnusedAssets();
        co_yield std::static_pointer_cast<engine::CustomYieldInstruction>(unloadUnusedOperation);

        engine::GC::Collect();
        delayStarted = true;
        delayStartTime = engine::Time::time();
        // Waits 0.1 seconds beyond delayTime (0.6 for the default 0.5), so the delay progress
        // reaches 1 before the sequence goes on.
        co_yield engine::WaitForSeconds{delayTime + 0.1f};
        explorer->RecoverNormalLoaderCount();
        Combine();
        loaded = true;
    }

    EnableGameCamera(true);
    if (onLoaded) {
        // An exception leaving the coroutine here would skip the lines below, keeping isLoading
        // set and the loading screen open.
        try {
            onLoaded();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("SceneResMgr: the load's callback failed: ") + e.what());
        } catch (...) {
            // Whatever a callback throws, the load still has to end.
            engine::Debug::LogError("SceneResMgr: the load's callback failed with a non-standard exception");
        }
    }
    isLoading = false;
    // Stays false when the scene was empty or already current, so that path leaves the loading
    // screen alone.
    if (loaded) {
        services::LoadingScreen().close();
    }
}

// Collects active objects under the scene's root that have a mesh renderer with exactly one
// material, then hands them over as one static batch.
void SceneResMgr::Combine() {
    engine::GameObject* root = SceneWorld().SceneNodesObject(sceneNodeRef);
    if (!root) return;
    std::vector<engine::GameObject*> batch;
    for (engine::GameObject* go : engine::AllGameObjects()) {
        if (!go->activeInHierarchy() || !go->transform()->IsChildOf(root->transform())) continue;
        auto* renderer = go->GetComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->sharedMaterial() || renderer->sharedMaterials().size() != 1) continue;
        if (auto* filter = go->GetComponent<engine::MeshFilter>()) {
            const engine::MeshPtr& mesh = filter->sharedMesh();
            // The limit is inclusive: a mesh of 1024 vertices is merged, one of 1025 is not.
            if (mesh && mesh->vertexCount() > MaxBatchedVertices) continue;
        }
        batch.push_back(go);
    }
    if (!batch.empty()) engine::StaticBatchingUtility::Combine(batch, root);
}

// The level is stored even without an instance, and LoadSequence applies it to the next scene's
// nodes. With an instance, the current scene changes at once.
void SceneResMgr::SetSceneQuality(int level) {
    if (level == sceneQuality) return;
    sceneQuality = level;
    if (!HasInstance()) return;
    SceneWorld().SetSceneNodesQuality(GetInstance()->sceneNodeRef, level);
}

// The flag outranks the operation; a stage that has not started has no operation and counts as 0.
float SceneResMgr::OperationProgress(const std::shared_ptr<engine::AsyncOperation>& op, bool done) {
    if (done) return 1.0f;
    return op ? op->progress() : 0.0f;
}

// Runs from 0 to 1 over delayTime: with 0.5, a quarter of a second after the start gives 0.5. A
// delay under 0.1 counts as finished.
float SceneResMgr::get_delay_progress() const {
    if (delayTime < 0.1f) return 1.0f;
    if (!delayStarted) return 0.0f;
    return engine::Mathf::Min((engine::Time::time() - delayStartTime) / delayTime, 1.0f);
}

float SceneResMgr::get_loadlevel_progress() const { return OperationProgress(loadLevelOperation, loadLevelDone); }
float SceneResMgr::get_unloadscene_progress() const {
    return OperationProgress(unloadSceneOperation, unloadSceneDone);
}
float SceneResMgr::get_unloadunuse_progress() const {
    return OperationProgress(unloadUnusedOperation, unloadUnusedDone);
}

float SceneResMgr::get_loadlbundle_progress() const {
    if (bundlesDone) return 1.0f;
    if (!sceneBundleTask) return 0.0f;
    const BaseResource* main = sceneBundleTask->GetMainResource();
    // The main resource and the whole task weigh half each: 0.6 and 0.4 give 0.5. A missing main
    // resource adds 0.
    return 0.5f * (main ? main->progress : 0.0f) + 0.5f * sceneBundleTask->progress();
}

// Weights are 0.1 settling, 0.2 level, 0.5 bundles and 0.2 leaving; the unused-asset sweep is not
// counted.
float SceneResMgr::get_progress() {
    const float settling = get_delay_progress();
    const float level = 0.2f * get_loadlevel_progress();
    const float bundles = get_loadlbundle_progress();
    const float leaving = 0.2f * get_unloadscene_progress();
    const float total = 0.1f * settling + level + 0.5f * bundles + leaving;
    // Returned directly, since halving the distance at each read would only creep towards 1.
    if (total == 1.0f) return 1.0f;
    // With the old scene left and bundles at half, total is 0.2 + 0.25 = 0.45; a shown 0.2 becomes
    // 0.325, then 0.3875. A lower total leaves the shown value as it is.
    if (total > shownProgress) shownProgress = engine::Mathf::Lerp(shownProgress, total, 0.5f);
    return shownProgress;
}

}  // namespace zt
