#pragma once

#include <deque>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "resources/loading/LoadingTask.h"

namespace zt {

// Hands the resources of new tasks to the loader manager and completes the
// running tasks once all their resources have arrived; once per frame.
class LoadingTaskManager : public MonoBehaviourSingle<LoadingTaskManager> {
public:
    static LoadingTaskPtr ApplyTask() { return LoadingTaskFactory::CreateResourceLoadingTask(); }
    bool AddTask(const LoadingTaskPtr& task);
    bool pause = false;

    void Update() override;
    void InitData() {}
    void DisposeData() {}

    size_t runningCount() const { return runningTasks.size(); }
    size_t newCount() const { return newTasks.size(); }

private:
    std::vector<LoadingTaskPtr> runningTasks;
    std::deque<LoadingTaskPtr> newTasks;
};

}  // namespace zt
