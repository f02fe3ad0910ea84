/*
 * Encodes an activities configuration from a spec, section by section, into one outer message
 * whose bytes are returned. Lists become either repeated fields of the outer message, as with
 * activities, or one wrapper message holding the entries, as with pushes. Unset sections are left
 * out entirely.
 */
#include "testing/ActivityFixture.h"

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

std::string ActivitiesConfigBytes(const ActivitiesConfigSpec& spec) {
    RowMessage config;
    for (std::int32_t box : spec.livenessBoxes) config.Message(11, RowMessage().Int32(1, box));
    if (spec.maxLiveness) config.Int32(12, spec.maxLiveness);
    // The id decides: with id 0 the whole category is dropped, even if its activity list has
    // entries.
    if (spec.category.first) {
        RowMessage category;
        category.Int32(1, spec.category.first);
        for (std::int32_t id : spec.category.second) category.Int32(5, id);
        config.Message(13, category);
    }
    // Uses field 5 for the ids as the category does, but writes no id of its own.
    if (!spec.teamIds.empty()) {
        RowMessage team;
        for (std::int32_t id : spec.teamIds) team.Int32(5, id);
        config.Message(14, team);
    }
    for (const ActivityRowSpec& a : spec.activities) {
        RowMessage row;
        row.Int32(1, a.id);
        if (!a.name.empty()) row.String(11, a.name);
        if (a.openLevel) row.Int32(20, a.openLevel);
        if (a.weight) row.Int32(22, a.weight);
        if (a.joinTimes) row.Int32(26, a.joinTimes);
        if (a.liveness) row.Int32(27, a.liveness);
        if (!a.dungeons.empty()) {
            RowMessage dungeons;
            // All pairs share one field 30 message: {(101, 20), (102, 30)} gives two field 2
            // entries inside it. A join level of 0 is still written.
            for (const auto& [dungeon, level] : a.dungeons)
                dungeons.Message(2, RowMessage().Int32(1, dungeon).Int32(3, level));
            row.Message(30, dungeons);
        }
        if (!a.description.empty()) row.String(13, a.description);
        if (!a.icon.empty()) row.String(16, a.icon);
        if (!a.award.empty()) row.Message(32, RowMessage().String(1, a.award));
        if (!a.event.empty()) row.String(33, a.event);
        if (a.activityType) row.Int32(37, a.activityType);
        // A window from midnight to 19:30 is (0, 1930); the 0 is written, so both ends are
        // present.
        for (const auto& [begin, end] : a.times) row.Message(38, RowMessage().Int32(1, begin).Int32(2, end));
        config.Message(16, row);
    }
    if (!spec.pushes.empty()) {
        RowMessage push;
        for (const ActivityPushSpec& p : spec.pushes)
            push.Message(1, RowMessage().Int32(1, p.activityId).Bool(2, p.popPush).Int32(3, p.msgCode).Int32(4, p.funcId));
        config.Message(17, push);
    }
    // One non-zero id is enough to write both, so (5, 0) gives field 1 = 5 and field 2 = 0.
    if (spec.resultAudio.first || spec.resultAudio.second)
        config.Message(18, RowMessage().Int32(1, spec.resultAudio.first).Int32(2, spec.resultAudio.second));
    return config.bytes();
}

}  // namespace zt::testing
