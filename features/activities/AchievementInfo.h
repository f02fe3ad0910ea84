#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/tasks/TaskInfo.h"

namespace zt {

class ConfAchievement1Type;
class ConfAchievement2Type;
class ConfAchievementInfo;
class ConfTaskInfo;
class AchievementInfo;
using AchievementInfoPtr = std::shared_ptr<AchievementInfo>;

// One achievement: its configuration row, the tree nodes it sits under and
// the task that carries its progress. The task is looked up lazily and kept
// once found, so a record asked before the server sent its task looks again.
class AchievementInfo {
public:
    std::int32_t Id = 0;
    const ConfAchievement1Type* Type1 = nullptr;
    const ConfAchievement2Type* Type2 = nullptr;
    bool IsMileStone = false;
    std::int32_t Level = 0;
    std::string Name;
    std::string CompleteTime;
    // The last measured height of the record's list row.
    std::int32_t Height = 0;

    const ConfAchievementInfo* AchievementInfoConf() const { return conf_; }
    void set_AchievementInfoConf(const ConfAchievementInfo* row);

    TaskInfoPtr Task();
    void set_Task(TaskInfoPtr task) { task_ = std::move(task); }
    void DropTask() { task_.reset(); }

    bool IsComplete();
    bool IsCommited();
    bool IsCompleteOrCommited();
    bool IsIncompletedHide();
    const ConfTaskInfo* TaskInfoConfig() const;
    int TaskConditionCount() const;
    // (current, target); a finished achievement always reads full.
    std::pair<float, float> CompleteProgress();
    float ProgressValue();
    // The achievements this one is composed of, in condition order.
    std::vector<AchievementInfoPtr> SubTaskList() const;
    std::string ClassSprName() const;
    // The date part of the completion time.
    std::string CompleteTimeSimple() const;

private:
    std::int32_t Status();

    const ConfAchievementInfo* conf_ = nullptr;
    TaskInfoPtr task_;
};

}  // namespace zt
