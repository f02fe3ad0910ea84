/*
 * Answers questions about one achievement by joining its configuration row with the task that
 * holds its progress. Nearly all state questions go through Status, which fetches the task on
 * demand and keeps it once found. Progress comes from the task's own counts while it is unfinished
 * and from the configured conditions afterwards. Composed achievements are resolved through the
 * manager's dictionary, so that must be filled before SubTaskList is asked.
 */
#include "features/activities/AchievementInfo.h"

#include <exception>

#include "config/ConfAchievement.h"
#include "config/ConfTaskInfo.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConditionCheckMgr.h"
#include "features/activities/AchievementMgr.h"
#include "features/tasks/TaskManager.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/enums/task.pb.h"

namespace zt {

namespace {

// A copy of the conditions of one condition string (the parser's list is
// shared); a string that does not parse counts nothing.
std::vector<Condition> Conditions(const std::string& text) {
    try {
        return ConditionCheckMgr::GetConditionListByCondStr(text);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void AchievementInfo::set_AchievementInfoConf(const ConfAchievementInfo* row) {
    conf_ = row;
    // A null row only unlinks the configuration; the fields copied from an earlier row keep their
    // values.
    if (!row) return;
    Id = row->task_id();
    IsMileStone = row->mile_stone() > 0;
    Level = row->lv();
    Name = row->name();
}

TaskInfoPtr AchievementInfo::Task() {
    // A failed lookup is not remembered, so the next call tries again until the task exists or
    // DropTask starts the search over.
    if (!task_) task_ = Singleton<TaskManager>::GetInstance()->GetAchievementTask(Id);
    return task_;
}

std::int32_t AchievementInfo::Status() {
    // Read through the cached pointer: the lists ask this of every record.
    if (!task_) Task();
    return task_ ? task_->selfStatus() : 0;
}

bool AchievementInfo::IsComplete() { return Status() == pb::TASK_STATUS_COMPLETED; }
bool AchievementInfo::IsCommited() { return Status() == pb::TASK_STATUS_COMMITTED; }
bool AchievementInfo::IsCompleteOrCommited() {
    const std::int32_t status = Status();
    return status == pb::TASK_STATUS_COMPLETED || status == pb::TASK_STATUS_COMMITTED;
}
// Completed is not enough to reveal a hidden achievement; it has to be committed. A record without
// a configuration row does not count as hidden.
bool AchievementInfo::IsIncompletedHide() { return !IsCommited() && conf_ && conf_->is_hide(); }

const ConfTaskInfo* AchievementInfo::TaskInfoConfig() const {
    if (!conf_) return nullptr;
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTaskInfo>(conf_->task_id(), true);
}

int AchievementInfo::TaskConditionCount() const {
    const ConfTaskInfo* row = TaskInfoConfig();
    return row ? static_cast<int>(row->complete_cond().size()) : 0;
}

std::pair<float, float> AchievementInfo::CompleteProgress() {
    if (!IsCompleteOrCommited()) {
        TaskInfoPtr task = Task();
        if (!task) return {0.0f, 0.0f};
        // Summed wide: the server's counts are int32 and may be large.
        std::int64_t current = 0, target = 0;
        for (const pb::PBTaskProgress& entry : task->progress()) {
            current += entry.cur_progress();
            target += entry.max_progress();
        }
        // Entries of 3/5 and 2/10 give (5, 15), so an entry with a large target weighs more than
        // one with a small target.
        return {static_cast<float>(current), static_cast<float>(target)};
    }
    std::int64_t target = 0;
    if (const ConfTaskInfo* row = TaskInfoConfig())
        for (const auto& cond : row->complete_cond())
            for (const Condition& c : Conditions(cond.cond())) target += c.param1;
    // Conditions that add up to nothing would give (0, 0), which ProgressValue reads as 0. With 1
    // the finished achievement gives (1, 1) and reads full.
    if (target == 0) target = 1;
    return {static_cast<float>(target), static_cast<float>(target)};
}

float AchievementInfo::ProgressValue() {
    const auto [x, y] = CompleteProgress();
    return y == 0.0f ? 0.0f : x / y;
}

std::vector<AchievementInfoPtr> AchievementInfo::SubTaskList() const {
    std::vector<AchievementInfoPtr> parts;
    const ConfTaskInfo* row = TaskInfoConfig();
    if (!row) return parts;
    const AchievementDict& dict = Singleton<AchievementMgr>::GetInstance()->AchivementDict;
    for (const auto& cond : row->complete_cond()) {
        if (cond.cond().empty()) continue;
        // For this condition type param2 is the id of another achievement. Ids the dictionary does
        // not hold are left out, so the result can be shorter than the condition list.
        for (const Condition& c : Conditions(cond.cond()))
            if (c.condType == pb::SUB_TASK_PROGRESS_CHECKER)
                if (AchievementInfoPtr part = dict.Find(c.param2)) parts.push_back(std::move(part));
    }
    return parts;
}

std::string AchievementInfo::ClassSprName() const {
    if (!conf_) return runtime::Format(AchievementMgr::ClassSpriteFormat, std::string());
    const char* word = "white";
    switch (conf_->achieve_class()) {
        case 3: word = "blue"; break;
        case 4: word = "purple"; break;
        case 5: word = "orange"; break;
        // Classes outside 3 to 5 share the green sprite. Only a record without a row gets an empty
        // word in the name.
        default: word = "green"; break;
    }
    return runtime::Format(AchievementMgr::ClassSpriteFormat, std::string(word));
}

std::string AchievementInfo::CompleteTimeSimple() const {
    // Cuts at the first blank; a text without one, the empty text included, is returned whole.
    const auto blank = CompleteTime.find(' ');
    return blank == std::string::npos ? CompleteTime : CompleteTime.substr(0, blank);
}

}  // namespace zt
