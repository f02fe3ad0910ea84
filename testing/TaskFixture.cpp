#include "testing/TaskFixture.h"

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

std::string TaskRowBytes(const TaskRowSpec& spec) {
    RowMessage base;
    base.Int32(1, spec.type);
    if (!spec.name.empty()) base.String(2, spec.name);
    if (!spec.target.empty()) base.String(3, spec.target);
    if (!spec.targetInit.empty()) base.String(20, spec.targetInit);
    if (!spec.targetComplete.empty()) base.String(21, spec.targetComplete);
    if (spec.groupId) base.Int32(7, spec.groupId);
    if (spec.level) base.Int32(10, spec.level);
    if (spec.acceptNpc) base.Int32(12, spec.acceptNpc);
    if (spec.commitNpc) base.Int32(14, spec.commitNpc);
    RowMessage row;
    row.Int32(1, spec.id).Message(11, base);
    for (const auto& [trackType, itemId] : spec.tracks)
        row.Message(13, RowMessage().Int32(1, trackType).Int32(3, itemId));
    if (spec.loop) row.Bool(15, true);
    if (spec.commitItem) row.Message(18, RowMessage().Int32(2, spec.commitItem).Int32(3, 1));
    if (spec.autoTrack) row.Bool(21, true);
    return row.bytes();
}

std::string ChapterRowBytes(std::int32_t id, const std::string& name, const std::vector<std::int32_t>& taskIds) {
    RowMessage row;
    row.Int32(1, id).String(11, name);
    for (std::int32_t taskId : taskIds) row.Message(12, RowMessage().Int32(1, taskId));
    return row.bytes();
}

void AddTaskRows(ItemFixtureBuilder& builder, const std::vector<TaskRowSpec>& rows) {
    for (const TaskRowSpec& spec : rows) builder.SheetRow(spec.id, "ConfTaskInfo", TaskRowBytes(spec));
}

pb::PBTask MakeTask(std::int32_t id, std::int32_t status, std::vector<std::pair<int, int>> progress,
                    std::int32_t subTaskId) {
    pb::PBTask task;
    task.set_task_id(id);
    task.set_task_status(status);
    for (const auto& [cur, max] : progress) {
        auto* entry = task.add_progress();
        entry->set_cur_progress(cur);
        entry->set_max_progress(max);
    }
    if (subTaskId) task.set_sub_task_id(subTaskId);
    return task;
}

}  // namespace zt::testing
