#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "features/tasks/TaskInfo.h"

namespace zt {

using TaskList = std::vector<TaskInfoPtr>;

// Every task of the player: applies the server's task lists, keeps the
// committed ids, orders tasks for display and answers look-ups by id, NPC
// and kind. Each change is announced as a client event.
class TaskManager : public Singleton<TaskManager> {
public:
    static constexpr int UseItemEvent = 1002;
    static constexpr int TaskListInitEvent = 1006;
    static constexpr int TaskRemovedEvent = 1007;
    static constexpr int TrackListRedrawEvent = 1008;
    static constexpr int TaskChangedEvent = 1009;
    static constexpr int AchievementChangedEvent = 1014;
    static constexpr int SevendayChangedEvent = 1015;
    static constexpr int BagChangedEvent = 41;
    static constexpr int EntityStandEvent = 1417;


    void OnInit() override;
    void OnReConnect() override { ClearTask(); }
    void Clear() override { ClearTask(); }
    void ClearTask();

    void OnTaskInitNotify(const google::protobuf::RepeatedPtrField<pb::PBTask>& tasks);
    void OnTaskChangeNotify(const google::protobuf::RepeatedPtrField<pb::PBTask>& tasks) { TaskDataChange(tasks, false); }
    void TaskDataChange(const google::protobuf::RepeatedPtrField<pb::PBTask>& tasks, bool isInit);
    void OnTaskDeleteNotify(const google::protobuf::RepeatedField<std::int32_t>& ids);
    void OnTaskHistoryNotify(const google::protobuf::RepeatedField<std::int32_t>& ids);
    void AddLoopTask(const pb::PBTask* record, std::int32_t curIndex, std::int32_t maxLoop, bool notify);
    void RemoveLoopTask();
    void RemoveTask(std::int32_t id);
    void AddHistoryTask(std::int32_t id);

    const TaskList& get_AllTaskList() const { return AllTaskList; }
    TaskInfoPtr GetTaskById(std::int32_t id) const;
    TaskInfoPtr GetCurrentTask(std::int32_t id) const;
    // A new task on every call: callers must not rely on identity.
    TaskInfoPtr GetHistoryTask(std::int32_t id) const;
    TaskInfoPtr GetAchievementTask(std::int32_t id) const;
    TaskInfoPtr GetSevendayTask(std::int32_t id) const;
    bool IsExist(std::int32_t id) const;
    TaskList GetTaskLists(std::int32_t type) const;
    TaskInfoPtr GetLoopTask() const;
    TaskInfoPtr GetMainTask() const;
    TaskList GetOtherTaskList() const;
    TaskList GetLoopTaskLists() const;
    // Sorts the task list and rebuilds the track list: the first task of
    // each type in task order, plus every task flagged for tracking.
    const TaskList& GetTrackTasks();
    // The track list's pick from tasks already in task order.
    static void PickTrackTasks(const TaskList& sorted, TaskList& picked);
    std::vector<std::int32_t> GetNpcTasks(std::int32_t npcId) const;
    bool IsCommitedTaskNpc(std::int32_t npcId, std::int32_t& taskId) const;

    static std::int32_t GetTaskType(std::int32_t taskId);
    static float GetChapterProgress(std::int32_t taskId, std::int32_t groupId);
    // The name style of a kind from the task settings: main, branch, or the
    // daily style the repeatable kinds share; empty for the others.
    static std::string GetTaskDesStyle(std::int32_t type);
    // The task order: ascending type, descending status, ascending level,
    // ascending id; null tasks last. A strict weak order, so equal tasks
    // (and two nulls) compare 0.
    static int CompareTo(const TaskInfo* a, const TaskInfo* b);
    static void SortTasks(TaskList& tasks);

    TaskList AllTaskList;
    std::map<std::int32_t, TaskInfoPtr> achievementTasks;
    std::map<std::int32_t, TaskInfoPtr> sevendayTasks;
    std::vector<std::int32_t> historyTaskIds;
    TaskList trackTasks;

private:
    void UpdateSideTask(std::map<std::int32_t, TaskInfoPtr>& tasks, const pb::PBTask& record, int eventId);
    void UpdateNormalTask(const pb::PBTask& record, bool notify);
    void OnItemUpdateEvent(const ClientEvent& event);
    // The player stopped: a task whose item is used here offers it (1002).
    void OnEntityFSMStateChange(const ClientEvent& event);

};

}  // namespace zt
