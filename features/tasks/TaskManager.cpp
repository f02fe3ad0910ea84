#include "features/tasks/TaskManager.h"

#include <algorithm>

#include "config/ConfClientSetting.h"
#include "config/ConfTaskInfo.h"
#include "config/XmlSheetConfigManager.h"
#include "core/MathfUtils.h"
#include "core/services/ClientSettings.h"
#include "features/items/PackDataManager.h"
#include "protocol/enums/task.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// A linear search that returns the first match; the list is ordered for display, not by id.
TaskInfoPtr FindIn(const TaskList& tasks, std::int32_t id) {
    for (const TaskInfoPtr& task : tasks)
        if (task->id() == id) return task;
    return nullptr;
}

TaskInfoPtr FindIn(const std::map<std::int32_t, TaskInfoPtr>& tasks, std::int32_t id) {
    const auto it = tasks.find(id);
    return it == tasks.end() ? nullptr : it->second;
}

}  // namespace

void TaskManager::OnInit() {
    Events()->RegisterEvent(BagChangedEvent, ZT_DELEGATE(this, &TaskManager::OnItemUpdateEvent));
    Events()->RegisterEvent(EntityStandEvent, ZT_DELEGATE(this, &TaskManager::OnEntityFSMStateChange));
}

// When the player comes to rest, offers the item of an accepted task whose spot is within reach.
// Map, distance on the ground plane and at least one item in the bag must all fit.
void TaskManager::OnEntityFSMStateChange(const ClientEvent&) {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user || user->get_MoveAbility()->IsClientMoving()) return;
    const int sceneId = Singleton<ZtSceneManager>::GetInstance()->get_scene_id();
    const engine::Vector3 position = user->get_position();
    for (const TaskInfoPtr& task : AllTaskList) {
        const ConfUseItem* use = task ? task->useItemData() : nullptr;
        if (!use || task->status() != pb::TASK_STATUS_ACCEPTED || use->map_id() != sceneId) continue;
        const engine::Vector2 user2(position.x, position.z), spot(use->position().x, use->position().z);
        if (MathfUtils::fastApproxDistance(user2, spot) > use->distance()) continue;
        if (Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(use->item_id()) < 1) continue;
        Events()->PushEvent(UseItemEvent, true, 0.0f, use->item_id());
        // Stops at the first fitting task, so one halt offers one item even where several spots
        // overlap.
        return;
    }
}

// Emptying the lists also silences story callbacks still waiting, because WhileCurrent no longer
// finds their task in the manager.
void TaskManager::ClearTask() {
    AllTaskList.clear();
    historyTaskIds.clear();
    achievementTasks.clear();
    sevendayTasks.clear();
}

// The first full list is loaded without a changed event for each normal task; one event after the
// loop tells listeners that the whole list is in place.
void TaskManager::OnTaskInitNotify(const google::protobuf::RepeatedPtrField<pb::PBTask>& tasks) {
    TaskDataChange(tasks, true);
    Events()->PushEvent(TaskListInitEvent, true, 0.0f);
}

void TaskManager::TaskDataChange(const google::protobuf::RepeatedPtrField<pb::PBTask>& tasks, bool isInit) {
    for (const pb::PBTask& record : tasks) {
        switch (GetTaskType(record.task_id())) {
        case pb::TASK_TYPE_SEVEN_GUIDE: UpdateSideTask(sevendayTasks, record, SevendayChangedEvent); break;
        case pb::TASK_TYPE_ACHIEVEMENT: UpdateSideTask(achievementTasks, record, AchievementChangedEvent); break;
        default: UpdateNormalTask(record, !isInit); break;
        }
    }
}

// Side tasks stay in their map whatever their status, committed included, and are not tracked
// automatically.
void TaskManager::UpdateSideTask(std::map<std::int32_t, TaskInfoPtr>& tasks, const pb::PBTask& record, int eventId) {
    // The index operator adds an empty pointer for a new id. Since task is a reference to that
    // slot, the assignment below stores the new object in the map.
    TaskInfoPtr& task = tasks[record.task_id()];
    if (task)
        task->UpdateTask(record);
    else
        task = std::make_shared<TaskInfo>(record);
    Events()->PushEvent(eventId, true, 0.0f, record.task_id(), record.task_status());
}

void TaskManager::UpdateNormalTask(const pb::PBTask& record, bool notify) {
    const std::int32_t status = record.task_status();
    // Both statuses mean the task is no longer running. RemoveTask ignores an id that is not
    // listed, so a repeated record does no harm.
    if (status == pb::TASK_STATUS_COMMITTED || status == pb::TASK_STATUS_NONE) {
        RemoveTask(record.task_id());
        return;
    }
    // The task is kept alive across the tracking it may start.
    TaskInfoPtr task = FindIn(AllTaskList, record.task_id());
    if (task) {
        task->UpdateTask(record);
    } else {
        task = std::make_shared<TaskInfo>(record);
        AllTaskList.push_back(task);
    }
    // Tracking comes before the changed event. During the initial load notify is false, so a task
    // is tracked there just when its statusChanged mark is set.
    task->HandleAutoTrack(notify);
    if (notify) Events()->PushEvent(TaskChangedEvent, true, 0.0f, record.task_id(), status);
}

void TaskManager::RemoveTask(std::int32_t id) {
    const auto found = std::find_if(AllTaskList.rbegin(), AllTaskList.rend(),
                                    [id](const TaskInfoPtr& task) { return task->id() == id; });
    // An id that was not in the list adds no history entry and raises no event.
    if (found == AllTaskList.rend()) return;
    // The search runs from the back, so of two entries with one id the later goes. A reverse
    // iterator's base lies one past its element, hence the step: for the last of three,
    // found.base() is the end and next(found).base() is index 2.
    AllTaskList.erase(std::next(found).base());
    AddHistoryTask(id);
    Events()->PushEvent(TaskRemovedEvent, true, 0.0f, id);
}

void TaskManager::AddHistoryTask(std::int32_t id) {
    if (std::find(historyTaskIds.begin(), historyTaskIds.end(), id) == historyTaskIds.end())
        historyTaskIds.push_back(id);
}

void TaskManager::OnTaskDeleteNotify(const google::protobuf::RepeatedField<std::int32_t>& ids) {
    for (std::int32_t id : ids) RemoveTask(id);
}

// Replaces the history as a whole, so ids added by earlier removals stay only if the server lists
// them too.
void TaskManager::OnTaskHistoryNotify(const google::protobuf::RepeatedField<std::int32_t>& ids) {
    historyTaskIds.assign(ids.begin(), ids.end());
}

void TaskManager::AddLoopTask(const pb::PBTask* record, std::int32_t curIndex, std::int32_t maxLoop, bool notify) {
    if (!record) return;
    auto task = std::make_shared<TaskInfo>(*record);
    AllTaskList.push_back(task);
    SortTasks(AllTaskList);
    // The pass must be set before tracking and the event, as both can lead to code that reads
    // curIndex and maxLoop. Unlike UpdateNormalTask, the event is raised even when notify is
    // false.
    task->SetProgress(curIndex, maxLoop);
    task->HandleAutoTrack(notify);
    Events()->PushEvent(TaskChangedEvent, true, 0.0f, task->id(), task->status());
}

void TaskManager::RemoveLoopTask() {
    // GetTaskLists returns a list of its own, which makes it possible to erase from AllTaskList
    // inside this loop.
    for (const TaskInfoPtr& task : GetTaskLists(pb::TASK_TYPE_TAOFA)) RemoveTask(task->id());
}

// Looks among the live tasks and leaves the history out; use GetTaskById when a finished task
// should be found as well.
TaskInfoPtr TaskManager::GetCurrentTask(std::int32_t id) const {
    if (TaskInfoPtr task = FindIn(AllTaskList, id)) return task;
    if (TaskInfoPtr task = FindIn(achievementTasks, id)) return task;
    return FindIn(sevendayTasks, id);
}

TaskInfoPtr TaskManager::GetTaskById(std::int32_t id) const {
    if (TaskInfoPtr task = GetCurrentTask(id)) return task;
    return GetHistoryTask(id);
}

// Each call builds a new object that the manager does not keep, so changes made to it are lost and
// two results for one id are different pointers. Null means the id is not in the history.
TaskInfoPtr TaskManager::GetHistoryTask(std::int32_t id) const {
    if (std::find(historyTaskIds.begin(), historyTaskIds.end(), id) == historyTaskIds.end()) return nullptr;
    pb::PBTask record;
    record.set_task_id(id);
    record.set_task_status(pb::TASK_STATUS_COMMITTED);
    return std::make_shared<TaskInfo>(record);
}

TaskInfoPtr TaskManager::GetAchievementTask(std::int32_t id) const {
    if (TaskInfoPtr task = FindIn(achievementTasks, id)) return task;
    return GetHistoryTask(id);
}

TaskInfoPtr TaskManager::GetSevendayTask(std::int32_t id) const {
    if (TaskInfoPtr task = FindIn(sevendayTasks, id)) return task;
    return GetHistoryTask(id);
}

bool TaskManager::IsExist(std::int32_t id) const { return FindIn(AllTaskList, id) != nullptr; }

TaskList TaskManager::GetTaskLists(std::int32_t type) const {
    TaskList found;
    for (const TaskInfoPtr& task : AllTaskList)
        if (task->type() == type) found.push_back(task);
    return found;
}

TaskInfoPtr TaskManager::GetLoopTask() const {
    TaskList loops = GetTaskLists(pb::TASK_TYPE_TAOFA);
    return loops.empty() ? nullptr : loops.front();
}

TaskInfoPtr TaskManager::GetMainTask() const {
    for (const TaskInfoPtr& task : AllTaskList)
        if (task->type() == pb::TASK_TYPE_MAIN && task->status() != pb::TASK_STATUS_COMMITTED) return task;
    return nullptr;
}

TaskList TaskManager::GetOtherTaskList() const {
    TaskList found = GetTaskLists(pb::TASK_TYPE_WORLD_LEVEL_BREAK);
    TaskList more = GetTaskLists(pb::TASK_TYPE_QIYU);
    found.insert(found.end(), more.begin(), more.end());
    return found;
}

// Grouped by kind in the order given here, whatever the order in AllTaskList; within a kind the
// list's order is kept.
TaskList TaskManager::GetLoopTaskLists() const {
    TaskList found;
    for (int type : {pb::TASK_TYPE_TAOFA, pb::TASK_TYPE_SHIMEN, pb::TASK_TYPE_GUILD}) {
        TaskList more = GetTaskLists(type);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// Sorts AllTaskList itself, so the look-ups that return a first match follow the new order
// afterwards. The returned reference is to a member that the next call overwrites.
const TaskList& TaskManager::GetTrackTasks() {
    SortTasks(AllTaskList);
    PickTrackTasks(AllTaskList, trackTasks);
    return trackTasks;
}

// Takes each marked task and the first unmarked one of each type. One remembered type is enough
// because the input is sorted by type. For types 1 (marked), 1, 1, 2 it picks the first, second
// and fourth: a marked task does not use up its type's place. An unmarked task of type 0 is left
// out, as shownType starts at 0.
void TaskManager::PickTrackTasks(const TaskList& sorted, TaskList& picked) {
    picked.clear();
    std::int32_t shownType = 0;
    for (const TaskInfoPtr& task : sorted) {
        if (!task->CanShowTrackUI()) continue;
        if (task->isTrackTask) {
            picked.push_back(task);
        } else if (task->type() != shownType) {
            shownType = task->type();
            picked.push_back(task);
        }
    }
}

std::vector<std::int32_t> TaskManager::GetNpcTasks(std::int32_t npcId) const {
    std::vector<std::int32_t> ids;
    for (const TaskInfoPtr& task : AllTaskList) {
        const std::int32_t type = task->type(), status = task->status();
        if (type == pb::TASK_TYPE_COMMON) continue;
        // An acceptable task belongs to the NPC that gives it, a completed one to the NPC that
        // takes it back. Shimen tasks appear at the latter while still running.
        if ((status == pb::TASK_STATUS_ACCEPTABLE && task->acceptNpcId() == npcId) ||
            (status == pb::TASK_STATUS_COMPLETED && task->commitNpcId() == npcId) ||
            (type == pb::TASK_TYPE_SHIMEN && status == pb::TASK_STATUS_ACCEPTED && task->commitNpcId() == npcId))
            ids.push_back(task->id());
    }
    return ids;
}

// taskId is written just when the result is true; otherwise the caller's value stays as it was.
bool TaskManager::IsCommitedTaskNpc(std::int32_t npcId, std::int32_t& taskId) const {
    for (const TaskInfoPtr& task : AllTaskList)
        if (task->status() == pb::TASK_STATUS_COMPLETED && task->commitNpcId() == npcId) {
            taskId = task->id();
            return true;
        }
    return false;
}

std::string TaskManager::GetTaskDesStyle(std::int32_t type) {
    const ConfTaskSetting* setting = services::ClientSettings().get_taskSetting();
    if (!setting) return {};
    switch (type) {
    case pb::TASK_TYPE_MAIN: return setting->main_task_style();
    case pb::TASK_TYPE_BRANCH: return setting->branch_task_style();
    case pb::TASK_TYPE_WORLD_LEVEL_BREAK:
    case pb::TASK_TYPE_QIYU:
    case pb::TASK_TYPE_TAOFA:
    case pb::TASK_TYPE_SHIMEN:
    case pb::TASK_TYPE_DAILY:
    case pb::TASK_TYPE_GUILD:
    case pb::TASK_TYPE_CAMP:
    case pb::TASK_TYPE_COMMON: return setting->daily_task_style();
    default: return {};
    }
}

// 0 stands for a missing row or one without base properties.
std::int32_t TaskManager::GetTaskType(std::int32_t taskId) {
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTaskInfo>(taskId, true);
    const auto* base = row ? row->base_property() : nullptr;
    return base ? base->task_type() : 0;
}

float TaskManager::GetChapterProgress(std::int32_t taskId, std::int32_t groupId) {
    const auto* chapter = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTaskList>(groupId, true);
    if (!chapter || chapter->task().empty()) return 0.0f;
    const auto& tasks = chapter->task();
    // Progress is the task's place in its chapter: the third of four gives (2 + 1) / 4 = 0.75 and
    // the last gives 1. A task that is not in the chapter gives 0. The casts avoid integer
    // division.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i].task_id() == taskId) return static_cast<float>(i + 1) / static_cast<float>(tasks.size());
    return 0.0f;
}

int TaskManager::CompareTo(const TaskInfo* a, const TaskInfo* b) {
    // Puts null entries last: a task against null gives -1, null against a task 1, and two nulls
    // 0.
    if (!a || !b) return (a ? -1 : 0) + (b ? 1 : 0);
    if (a->type() != b->type()) return a->type() < b->type() ? -1 : 1;
    // Runs opposite to the other keys: the higher status value comes first, while type, level and
    // id ascend.
    if (a->status() != b->status()) return a->status() > b->status() ? -1 : 1;
    if (a->level() != b->level()) return a->level() < b->level() ? -1 : 1;
    if (a->id() != b->id()) return a->id() < b->id() ? -1 : 1;
    return 0;
}

void TaskManager::SortTasks(TaskList& tasks) {
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const TaskInfoPtr& a, const TaskInfoPtr& b) { return CompareTo(a.get(), b.get()) < 0; });
}

void TaskManager::OnItemUpdateEvent(const ClientEvent&) {
    // Checks the tasks picked by the last GetTrackTasks call. One that wants items is enough for a
    // redraw of the whole list, so the loop ends there.
    for (const TaskInfoPtr& task : trackTasks)
        if (task->commitItemData()) {
            Events()->PushEvent(TrackListRedrawEvent, true, 0.0f);
            return;
        }
}

}  // namespace zt
