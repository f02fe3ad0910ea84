#include "resources/runtime/SceneResMgr.h"

#include <exception>
#include <vector>

#include "combat/effects/ParticleResMgr.h"
#include "platform/engine/Camera.h"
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
#include "shell/AudioResManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/environment/WeatherSystem.h"
#include "world/avatar/ActorManager.h"
#include "world/camera/TPCamera.h"
#include "world/scene/LoadingController.h"
#include "world/environment/SceneNodeRefData.h"

namespace zt {

namespace {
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

SceneNodeRefData* SceneResMgr::get_sceneNodeRef() const { return sceneNodeRef.get(); }

void SceneResMgr::LoadScene(const std::string& sceneName, const LoadDone& onLoaded, bool keepResources) {
    MonoBehaviourSingle<WeatherSystem>::GetInstance()->ForceClear();
    StopAllCoroutines();
    loadingScene = sceneName;
    FreeResources(keepResources);
    ResetLoadState();
    StartCoroutine(LoadSequence(sceneName, onLoaded));
}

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
    if (SceneNodeRefData* ref = sceneNodeRef.get()) ref->ClearAllRef();
    sceneNodeRef = nullptr;
    if (keepResources) return;
    ActorManager::ClearAllUseless();
    ParticleResMgr::ClearAllUseless();
    SingleBase<ZtUIManager>::GetInstance()->ClearRes();
    AudioResManager::_gc();
    ResourceExplorer::GetInstance()->UnloadUnusedAssets();
    if (TPCamera* camera = TPCamera::get_instance()) camera->Clear();
}

void SceneResMgr::ResetLoadState() {
    isLoading = false;
    shownProgress = 0.0f;
    sceneNodeRef = nullptr;
    loadLevelOperation.reset();
    unloadSceneOperation.reset();
    unloadUnusedOperation.reset();
    delayStarted = false;
    unloadSceneDone = unloadUnusedDone = loadLevelDone = bundlesDone = false;
}

void SceneResMgr::EnableGameCamera(bool enable) {
    TPCamera* camera = TPCamera::get_instance();
    if (!camera) return;
    if (auto* component = camera->GetComponent<engine::Camera>()) component->SetEnabled(enable);
}

engine::IEnumerator SceneResMgr::LoadSequence(std::string sceneName, LoadDone onLoaded) {
    EnableGameCamera(false);
    isLoading = true;
    bool loaded = false;
    if (sceneName.empty() || sceneName == currentScene) {
        co_yield nullptr;
    } else {
        if (!currentScene.empty()) {
            currentScene.clear();
            unloadSceneOperation = engine::SceneManager::LoadSceneAsync(TransitionScene);
            co_yield std::static_pointer_cast<engine::CustomYieldInstruction>(unloadSceneOperation);
        }
        unloadSceneDone = true;
        unloadUnusedOperation = engine::Resources::UnloadUnusedAssets();
        co_yield std::static_pointer_cast<engine::CustomYieldInstruction>(unloadUnusedOperation);
        unloadUnusedDone = true;

        ResourceExplorer* explorer = ResourceExplorer::GetInstance();
        explorer->SetMaxLoaderCount();
        const std::vector<std::string> dependencies =
            explorer->GetSceneDependencies(sceneName, false).value_or(std::vector<std::string>{});
        const std::string scenePath = explorer->GetPath(sceneName, 5);
        sceneBundleTask = explorer->ApplyResources(dependencies, {}, 2, 0, true, scenePath);
        while (!sceneBundleTask->IsDone()) co_yield nullptr;

        bundlesDone = true;
        currentScene = sceneName;
        loadLevelOperation = engine::SceneManager::LoadSceneAsync(sceneName);
        co_yield std::static_pointer_cast<engine::CustomYieldInstruction>(loadLevelOperation);
        loadLevelDone = true;

        if (engine::GameObject* root = engine::GameObject::Find(SceneRootName)) {
            if (auto* ref = root->GetComponent<SceneNodeRefData>()) {
                sceneNodeRef = ref;
                ref->SetSceneQuality(sceneQuality);
                ref->StartNodeDynamicLoad(false, enableSceneFx);
            }
        }
        unloadUnusedOperation = engine::Resources::UnloadUnusedAssets();
        co_yield std::static_pointer_cast<engine::CustomYieldInstruction>(unloadUnusedOperation);

        engine::GC::Collect();
        delayStarted = true;
        delayStartTime = engine::Time::time();
        co_yield engine::WaitForSeconds{delayTime + 0.1f};
        explorer->RecoverNormalLoaderCount();
        Combine();
        loaded = true;
    }

    EnableGameCamera(true);
    if (onLoaded) {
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
    if (loaded) {
        if (LoadingController* loading = LoadingController::instance()) loading->close();
    }
}

void SceneResMgr::Combine() {
    SceneNodeRefData* ref = sceneNodeRef.get();
    if (!ref || !ref->gameObject()) return;
    engine::GameObject* root = ref->gameObject();
    std::vector<engine::GameObject*> batch;
    for (engine::GameObject* go : engine::AllGameObjects()) {
        if (!go->activeInHierarchy() || !go->transform()->IsChildOf(root->transform())) continue;
        auto* renderer = go->GetComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->sharedMaterial() || renderer->sharedMaterials().size() != 1) continue;
        if (auto* filter = go->GetComponent<engine::MeshFilter>()) {
            const engine::MeshPtr& mesh = filter->sharedMesh();
            if (mesh && mesh->vertexCount() > MaxBatchedVertices) continue;
        }
        batch.push_back(go);
    }
    if (!batch.empty()) engine::StaticBatchingUtility::Combine(batch, root);
}

void SceneResMgr::SetSceneQuality(int level) {
    if (level == sceneQuality) return;
    sceneQuality = level;
    if (!HasInstance()) return;
    if (SceneNodeRefData* ref = GetInstance()->sceneNodeRef.get()) ref->SetSceneQuality(level);
}

float SceneResMgr::OperationProgress(const std::shared_ptr<engine::AsyncOperation>& op, bool done) {
    if (done) return 1.0f;
    return op ? op->progress() : 0.0f;
}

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
    return 0.5f * (main ? main->progress : 0.0f) + 0.5f * sceneBundleTask->progress();
}

float SceneResMgr::get_progress() {
    const float settling = get_delay_progress();
    const float level = 0.2f * get_loadlevel_progress();
    const float bundles = get_loadlbundle_progress();
    const float leaving = 0.2f * get_unloadscene_progress();
    const float total = 0.1f * settling + level + 0.5f * bundles + leaving;
    if (total == 1.0f) return 1.0f;
    if (total > shownProgress) shownProgress = engine::Mathf::Lerp(shownProgress, total, 0.5f);
    return shownProgress;
}

}  // namespace zt
