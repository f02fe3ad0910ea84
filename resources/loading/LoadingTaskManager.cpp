/*
 * Moves tasks from a queue of new ones to a list of running ones and finishes them. Each update
 * hands the resources of every new task to SimpleLoaderManager, locks the task, then polls the
 * running tasks and notifies those that are done. A task added from a completion callback waits in
 * the queue until the next update.
 */
#include "resources/loading/LoadingTaskManager.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "resources/loading/SimpleLoaderManager.h"

namespace zt {

bool LoadingTaskManager::AddTask(const LoadingTaskPtr& task) {
    if (!task) return false;
    newTasks.push_back(task);
    return true;
}

void LoadingTaskManager::Update() {
    if (pause) return;
    SimpleLoaderManager* loaders = SimpleLoaderManager::GetInstance();
    while (!newTasks.empty()) {
        LoadingTaskPtr task = std::move(newTasks.front());
        newTasks.pop_front();
        for (BaseResource* resource : task->Resources()) {
            auto info = ResourceLoadingInfoFactory::CreateResourceLoadingInfo();
            info->resource = resource;
            info->priority = task->Priority();
            loaders->AddTask(std::move(info));
        }
        task->TaskReady();
        runningTasks.push_back(std::move(task));
    }
    // Walked from the end, so removing the current entry moves nothing still to come.
    for (size_t i = runningTasks.size(); i-- > 0;) {
        // This copy keeps the task alive through its callbacks and the erase below.
        LoadingTaskPtr task = runningTasks[i];
        task->DoUpdate();
        if (!task->IsDone()) continue;
        // An exception stops here, so the task is still removed and the other tasks still
        // complete.
        try {
            task->CompletedNotify();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("LoadingTaskManager: a completion callback failed: ") + e.what());
        } catch (...) {
            engine::Debug::LogError("LoadingTaskManager: a completion callback failed");
        }
        runningTasks.erase(runningTasks.begin() + static_cast<std::ptrdiff_t>(i));
        LoadingTaskFactory::ReclaimLoadingTask(task);
    }
}

}  // namespace zt
