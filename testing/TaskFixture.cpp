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
    if (spec.acceptMap) base.Int32(13, spec.acceptMap);
    if (spec.commitMap) base.Int32(15, spec.commitMap);
    RowMessage row;
    row.Int32(1, spec.id).Message(11, base);
    for (std::size_t i = 0; i < spec.tracks.size(); ++i) {
        RowMessage track;
        track.Int32(1, spec.tracks[i].first).Int32(3, spec.tracks[i].second);
        if (i < spec.trackArgs.size()) track.String(2, spec.trackArgs[i]);
        row.Message(13, track);
    }
    RowMessage stories;
    bool anyStory = false;
    const std::pair<std::int32_t, std::int32_t>* kinds[] = {&spec.preacceptStory, &spec.acceptedStory,
                                                             &spec.precommitStory};
    for (std::uint32_t field = 1; field <= 3; ++field) {
        const auto& [type, id] = *kinds[field - 1];
        if (!type && !id) continue;
        stories.Message(field, RowMessage().Int32(1, type).Int32(2, id));
        anyStory = true;
    }
    if (anyStory) row.Message(14, stories);
    if (spec.loop) row.Bool(15, true);
    if (spec.directAward) row.Bool(17, true);
    if (spec.commitItem) row.Message(18, RowMessage().Int32(2, spec.commitItem).Int32(3, 1));
    if (spec.useItem)
        row.Message(19, RowMessage()
                            .Int32(1, spec.useItem)
                            .PackedFloats(2, {spec.useItemSpot.x, spec.useItemSpot.y, spec.useItemSpot.z})
                            .Float(3, spec.useItemDistance)
                            .Int32(4, spec.useItemMap));
    if (spec.trackPath) row.Bool(20, true);
    if (spec.autoTrack) row.Bool(21, true);
    return row.bytes();
}

std::string ChapterRowBytes(std::int32_t id, const std::string& name, const std::vector<std::int32_t>& taskIds) {
    RowMessage row;
    row.Int32(1, id).String(11, name);
    for (std::int32_t taskId : taskIds) row.Message(12, RowMessage().Int32(1, taskId));
    return row.bytes();
}

std::string TaskSettingClientBytes(const TaskSettingSpec& spec) {
    RowMessage section;
    const std::pair<std::uint32_t, const std::string*> styles[] = {
        {1, &spec.acceptable}, {2, &spec.accepted}, {3, &spec.completed}, {4, &spec.defaultStyle},  {5, &spec.main},
        {6, &spec.branch},     {7, &spec.daily},    {8, &spec.loopProgress}, {15, &spec.item}};
    for (const auto& [field, text] : styles)
        if (!text->empty()) section.String(field, *text);
    if (spec.sprites) {
        const std::pair<std::uint32_t, const char*> sprites[] = {
            {9, "main_sprite"},  {10, "branch_sprite"}, {11, "daily_sprite"}, {12, "fraction_sprite"}, {19, "camp_sprite"},
            {20, "shimen_sprite"}, {21, "loop_sprite"}, {22, "qiyu_sprite"},  {23, "tupo_sprite"}};
        for (const auto& [field, name] : sprites) section.String(field, name);
    }
    return RowMessage().Message(13, section).bytes();
}

std::string OpenFunctionConfigBytes(const std::vector<OpenFunctionSpec>& functions) {
    RowMessage config;
    for (const OpenFunctionSpec& function : functions) {
        RowMessage row;
        row.Int32(1, function.id);
        for (const OpenConditionSpec& c : function.conditions)
            row.Message(3, RowMessage()
                               .Int32(1, c.type)
                               .Int32(2, c.msgCode)
                               .Bool(3, c.hasGuild)
                               .Bool(4, c.hasCamp)
                               .Int32(5, c.level));
        if (!function.success.empty()) row.String(4, function.success);
        if (!function.failed.empty()) row.String(5, function.failed);
        config.Message(11, row);
    }
    return config.bytes();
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
