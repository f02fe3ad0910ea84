/*
 * Runs a level load as a coroutine that polls the engine's asynchronous load and publishes its
 * progress. Starting a load clears the weather and stops the previous task first.
 */
#include "resources/SceneResMgr.h"

#include "platform/engine/SceneManager.h"
#include "world/WeatherSystem.h"
#include "world/scene/LoadingController.h"

namespace zt {

void SceneResMgr::LoadScene(const std::string& levelResource, const LoadDone& onLoaded, bool) {
    Singleton<WeatherSystem>::GetInstance()->ForceClear();
    if (levelTask_) levelTask_->Stop();
    levelResource_ = levelResource;
    progress_ = 0.0f;
    levelTask_ = std::make_unique<CoroutineTasks::Task>(LoadLevel(levelResource, onLoaded));
}

// Takes its arguments by value, because the coroutine goes on after the caller's references may
// have ended.
engine::IEnumerator SceneResMgr::LoadLevel(std::string levelResource, LoadDone onLoaded) {
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(levelResource);
    while (!load->isDone()) {
        progress_ = load->progress();
        co_yield nullptr;
    }
    // The level counts as up once its completion has run.
    if (onLoaded) onLoaded();
    progress_ = 1.0f;
    // There may be no loading screen to close.
    if (LoadingController* loading = LoadingController::instance()) loading->close();
}

}  // namespace zt
