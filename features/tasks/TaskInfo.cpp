/*
 * Answers questions about one task by joining the server's record with the configuration row of
 * the same id. A loop task in status 2 has its current stage held as a separate task by
 * TaskManager, so most getters first ask Running for the task to read: that stage, or this task
 * itself. Type, group and name stay with this task's own row. If the stage cannot be found,
 * getters that go through Running return zero, false, empty or null. UpdateTask compares the old
 * and new records before replacing the old one.
 */
#include "features/tasks/TaskInfo.h"

#include "config/ConfClientSetting.h"
#include "config/ConfTaskInfo.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "core/services/ClientSettings.h"
#include "features/tasks/TaskManager.h"
#include "net/MsgCodeManager.h"
#include "protocol/enums/task.pb.h"
#include "richtext/StringEnricherMgr.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
constexpr int TargetReachedCode = 50008;

// Covers both a missing row and a row without its base block, so callers test one pointer.
const ConfTaskBaseProperty* Base(const ConfTaskInfo* config) {
    return config ? config->base_property() : nullptr;
}

// The kind and status texts live in the activity group, keyed by the
// enumerator names.
constexpr int TaskTextGroup = 3;

std::string TypeText(std::int32_t type) {
    // A number outside the enumeration has no name to use as a key, so it gives an empty text
    // without a lookup.
    if (!pb::ETaskType_IsValid(type)) return {};
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(
        TaskTextGroup, pb::ETaskType_Name(static_cast<pb::ETaskType>(type)));
}

std::string StatusText(std::int32_t status) {
    if (!pb::ETaskStatus_IsValid(status)) return {};
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(
        TaskTextGroup, pb::ETaskStatus_Name(static_cast<pb::ETaskStatus>(status)));
}
}  // namespace

TaskInfo::TaskInfo(const pb::PBTask& record)
    : taskData(record),
      taskConfig(XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTaskInfo>(record.task_id(), true)) {}

bool TaskInfo::IsLoopTask() const { return taskConfig && taskConfig->is_loop_task() && selfStatus() == 2; }

std::shared_ptr<const TaskInfo> TaskInfo::Stage() const {
    // A stage id equal to the task's own id counts as no stage. Loop task 500 with stage 501 looks
    // up 501; with stage 500 it returns null.
    if (!IsLoopTask() || subTaskId() == id()) return nullptr;
    return Singleton<TaskManager>::GetInstance()->GetTaskById(subTaskId());
}

// The non-loop result is an aliasing pointer with an empty owner: it tests as true but keeps
// nothing alive, so callers must not store it. For a loop task without a stage the result is null,
// not this task.
std::shared_ptr<const TaskInfo> TaskInfo::Running() const {
    // Not owned: this task outlives the call that asks it.
    return IsLoopTask() ? Stage() : std::shared_ptr<const TaskInfo>(std::shared_ptr<void>(), this);
}

std::int32_t TaskInfo::curTaskId() const {
    const auto task = Running();
    return task ? task->id() : 0;
}

std::int32_t TaskInfo::status() const {
    const auto task = Running();
    // OwnStatus is asked of the resolved task so that the stage answers for itself; status() would
    // resolve a stage a second time. The other Own methods are used for the same reason.
    return task ? task->OwnStatus() : 0;
}

std::int32_t TaskInfo::type() const {
    const auto* base = Base(taskConfig);
    return base ? base->task_type() : 0;
}

std::int32_t TaskInfo::groupId() const {
    const auto* base = Base(taskConfig);
    // A missing row gives -1 here, not 0, and groupName looks up its chapter with that value.
    return base ? base->group_id() : -1;
}

std::string TaskInfo::groupName() const {
    const auto* chapter = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTaskList>(groupId(), true);
    return chapter ? chapter->name() : std::string();
}

std::int32_t TaskInfo::OwnLevel() const {
    const auto* base = Base(taskConfig);
    return base ? base->suggest_level() : 0;
}

std::int32_t TaskInfo::level() const {
    const auto task = Running();
    return task ? task->OwnLevel() : 0;
}

std::string TaskInfo::name() const {
    const auto* base = Base(taskConfig);
    return base ? base->task_name() : std::string();
}

std::string TaskInfo::target() const {
    const auto task = Running();
    const auto* base = task ? Base(task->taskConfig) : nullptr;
    if (!base) return {};
    std::string text;
    switch (task->OwnStatus()) {
    case pb::TASK_STATUS_ACCEPTABLE: text = base->task_target_init(); break;
    case pb::TASK_STATUS_COMPLETED: text = base->task_target_complete(); break;
    case pb::TASK_STATUS_COMMITTED: text = base->task_target_commited(); break;
    default: break;
    }
    // A status without a text of its own, such as accepted, falls back to the general target. So
    // does a completed task whose completion text is empty.
    return text.empty() ? base->task_target() : text;
}

std::string TaskInfo::description() const {
    const auto task = Running();
    const auto* base = task ? Base(task->taskConfig) : nullptr;
    if (!base) return {};
    // The accept text is used only before the task is taken; every later status shows the task
    // text.
    return task->OwnStatus() == pb::TASK_STATUS_ACCEPTABLE ? base->accept_desc() : base->task_desc();
}

// Generates a getter that reads one base field of the running task, with 0 when the task or its
// base block is missing.
#define ZT_TASK_BASE_FIELD(Name, field)                                \
    std::int32_t TaskInfo::Name() const {                              \
        const auto task = Running();                              \
        const auto* base = task ? Base(task->taskConfig) : nullptr;   \
        return base ? base->field() : 0;                               \
    }
ZT_TASK_BASE_FIELD(acceptNpcId, accept_npc_id)
ZT_TASK_BASE_FIELD(acceptMapId, accept_map_id)
ZT_TASK_BASE_FIELD(commitNpcId, commit_npc_id)
ZT_TASK_BASE_FIELD(commitMapId, commit_map_id)
#undef ZT_TASK_BASE_FIELD

const ConfTaskStoryItem* TaskInfo::story() const {
    const auto task = Running();
    const auto* stories = task && task->taskConfig ? task->taskConfig->story() : nullptr;
    if (!stories) return nullptr;
    // Each of these three statuses has its own story; a committed task has none.
    switch (task->OwnStatus()) {
    case pb::TASK_STATUS_ACCEPTABLE: return stories->preaccept_story();
    case pb::TASK_STATUS_ACCEPTED: return stories->accepted_story();
    case pb::TASK_STATUS_COMPLETED: return stories->precommit_story();
    default: return nullptr;
    }
}

const ConfCommitItem* TaskInfo::commitItemData() const {
    const auto task = Running();
    return task && task->taskConfig ? task->taskConfig->commit_item() : nullptr;
}

const ConfUseItem* TaskInfo::useItemData() const {
    const auto task = Running();
    return task && task->taskConfig ? task->taskConfig->use_item() : nullptr;
}

std::int32_t TaskInfo::commitItemDialogId() const {
    const auto task = Running();
    return task && task->taskConfig ? task->taskConfig->commititem_dialog_id() : 0;
}

bool TaskInfo::isDirectAward() const {
    const auto task = Running();
    return task && task->taskConfig && task->taskConfig->is_direct_award();
}

bool TaskInfo::autoTrack() const {
    const auto task = Running();
    return task && task->taskConfig && task->taskConfig->auto_track();
}

bool TaskInfo::isTrackPath() const {
    const auto task = Running();
    return task && task->taskConfig && task->taskConfig->is_track_path();
}

const ConfTrackInfo* TaskInfo::trackInfo() const {
    const auto task = Running();
    if (!task || !task->taskConfig) return nullptr;
    const auto& track = task->taskConfig->track();
    // Track rows are matched to progress entries by position. With progress 3/3 and 1/5 the index
    // is 1, so the second row is used, or null if only one is configured.
    const auto index = static_cast<std::size_t>(task->OwnProgressIndex());
    return index < track.size() ? &track[index] : nullptr;
}

const pb::PBPropsList* TaskInfo::awards() const {
    const auto task = Running();
    // The pointer reaches into the task's record, and the local shared pointer ends with this
    // call. It is valid only while the task is held elsewhere and its record is not replaced.
    return task && task->taskData.has_task_award() ? &task->taskData.task_award() : nullptr;
}

bool TaskInfo::playCinemaFinished() const {
    const auto task = Running();
    return task && task->playCinemaFinished_;
}

void TaskInfo::set_playCinemaFinished(bool value) {
    // Running returns a const task, so the cast is needed to write. The flag lands on the stage of
    // a loop task, the same object the getter reads; with no stage the value is dropped.
    if (const auto task = Running()) const_cast<TaskInfo*>(task.get())->playCinemaFinished_ = value;
}

// Finds the first unfinished entry. Progress 3/3, 1/5 gives 1, while 3/3, 5/5 gives 0, as does an
// empty list, so 0 does not prove that the first entry is unfinished.
std::int32_t TaskInfo::OwnProgressIndex() const {
    for (int i = 0; i < taskData.progress_size(); ++i)
        if (taskData.progress(i).cur_progress() < taskData.progress(i).max_progress()) return i;
    return 0;
}

// Reads this task's own record even for a loop task, whereas trackInfo uses the stage's index.
std::int32_t TaskInfo::GetCurProgressIndex() const { return OwnProgressIndex(); }

// Everything that compares old with new must come before the assignment at the end. The
// configuration row is not looked up again, so the record has to be for the same task id.
void TaskInfo::UpdateTask(const pb::PBTask& record) {
    statusChanged = taskData.task_status() != record.task_status();
    // Only the first progress entry counts. A rise from 1 to 2 sets the flag; an unchanged first
    // entry clears it even if the second one rose.
    isEffect = taskData.progress_size() > 0 && record.progress_size() > 0 &&
               taskData.progress(0).cur_progress() < record.progress(0).cur_progress();
    // The message needs the exact step from accepted to completed and an old record with progress.
    // A task that goes straight from acceptable to completed shows none.
    if (taskData.task_status() == pb::TASK_STATUS_ACCEPTED && record.task_status() == pb::TASK_STATUS_COMPLETED &&
        taskData.progress_size() > 0)
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(TargetReachedCode);
    taskData = record;
}

std::int32_t TaskInfo::GetTaskItemId() const {
    const ConfTrackInfo* track = trackInfo();
    return track ? track->item_id() : 0;
}

bool TaskInfo::CanShowTrackUI() const {
    const std::int32_t t = type();
    // These types are kept out of the tracking display whatever the player's state; the others
    // depend on the guild test alone.
    if (t == pb::TASK_TYPE_COMMON || t == pb::TASK_TYPE_SEVEN_GUIDE || t == pb::TASK_TYPE_ACHIEVEMENT) return false;
    return CanShowGuildTask();
}

bool TaskInfo::CanShowGuildTask() const {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Hides a guild task only when a user entity exists and has guild id 0. Before the entity
    // exists the task counts as showable.
    return !(user && type() == pb::TASK_TYPE_GUILD && user->get_GuildID() == 0);
}

std::string TaskInfo::icon() const {
    const ConfTaskSetting* setting = services::ClientSettings().get_taskSetting();
    if (!setting) return {};
    switch (type()) {
    case pb::TASK_TYPE_MAIN: return setting->main_sprite();
    case pb::TASK_TYPE_WORLD_LEVEL_BREAK: return setting->tupo_sprite();
    case pb::TASK_TYPE_QIYU: return setting->qiyu_sprite();
    case pb::TASK_TYPE_BRANCH: return setting->branch_sprite();
    case pb::TASK_TYPE_TAOFA: return setting->loop_sprite();
    case pb::TASK_TYPE_SHIMEN: return setting->shimen_sprite();
    case pb::TASK_TYPE_DAILY: return setting->daily_sprite();
    case pb::TASK_TYPE_GUILD: return setting->fraction_sprite();
    case pb::TASK_TYPE_CAMP: return setting->camp_sprite();
    default: return {};
    }
}

// Builds the name from the inside out: type prefix and loop pass first, then the style for the
// task's type, then the status text. Without the task settings the whole name is empty.
std::string TaskInfo::GetTaskName(bool withType) const {
    const ConfTaskSetting* setting = services::ClientSettings().get_taskSetting();
    if (!setting) return {};
    const std::string prefix = withType ? FormatConfigText(setting->default_style(), TypeText(type()), std::string()) : "";
    const std::string style = TaskManager::GetTaskDesStyle(type());
    std::string text;
    if (IsLoopTask()) {
        // The pass is put in before the name joins the text, so braces in
        // a name are never read as a format.
        std::string pass;
        // A loop task without progress entries keeps an empty pass, which also avoids reading
        // entry 0 of an empty list.
        if (!progress().empty())
            pass = FormatConfigText(setting->loop_progress(), progress()[0].cur_progress(), progress()[0].max_progress());
        text = FormatConfigText(style, prefix, pass, name());
    } else {
        // The empty text fills the pass's place, so the name stays the third argument in both
        // branches and one style can serve both.
        text = FormatConfigText(style, prefix, std::string(), name());
    }
    // For a loop task this is the stage's status, although the name above is the loop task's own.
    const std::int32_t current = status();
    std::string statusStyle;
    // A completed task is marked in both forms of the name; accepted and acceptable are marked
    // only when the type is shown as well.
    if (current == pb::TASK_STATUS_COMPLETED)
        statusStyle = setting->completed_style();
    else if (withType && current == pb::TASK_STATUS_ACCEPTED)
        statusStyle = setting->accepted_style();
    else if (withType && current == pb::TASK_STATUS_ACCEPTABLE)
        statusStyle = setting->acceptable_style();
    text += FormatConfigText(statusStyle, StatusText(current));
    // Enrichment runs once, after all parts are joined.
    return StringEnricherMgr::EnrichString(text);
}

// Always includes the type and leaves out pass and status. The result is not enriched here, unlike
// that of GetTaskName.
std::string TaskInfo::GetTaskItemName() const {
    const ConfTaskSetting* setting = services::ClientSettings().get_taskSetting();
    if (!setting) return {};
    return FormatConfigText(setting->task_item_style(), TypeText(type()), name());
}

}  // namespace zt
