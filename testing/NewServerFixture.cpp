/*
 * Encodes configuration records for the new-server window and the seven-day tasks from plain
 * specs, so that tests can describe them in a few values. Most records are put together field by
 * field with RowMessage, whose field numbers must match the readers' schema. Repeated entries keep
 * the order of the spec; nothing is sorted or checked for duplicates.
 */
#include "testing/NewServerFixture.h"

#include "config/records/static_string.pb.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

void AddActivityStrings(ItemFixtureBuilder& items, const std::vector<std::pair<std::string, std::string>>& entries) {
    cfg::ConfStaticString record;
    for (const auto& [key, value] : entries) {
        cfg::ConfStringInfo* entry = record.add_static_str_list();
        entry->set_key(key);
        entry->set_value(value);
    }
    // Two encoded pieces are joined into one message: protobuf lets fields follow one another, so
    // field 1 with the group name and the string list parse as a single record.
    items.Object("Activity", "ConfStaticString", RowMessage().String(1, "Activity").bytes() + record.SerializeAsString());
}

std::string NewServerConfigBytes(const std::vector<NewServerTabSpec>& tabs) {
    RowMessage config;
    for (const NewServerTabSpec& t : tabs) {
        RowMessage row;
        // Empty optional texts are left out, so the reader finds the field absent rather than set
        // to an empty string. The open flag, weight and button type are passed on whatever their
        // values.
        if (!t.tab.empty()) row.String(2, t.tab);
        row.Bool(3, t.isOpen).Int32(4, t.weight).String(5, t.btnType);
        for (const NewServerSubTabSpec& s : t.subTabs) {
            RowMessage item;
            item.Int32(1, s.rankType);
            if (!s.tab.empty()) item.String(2, s.tab);
            if (!s.topTip.empty()) item.String(3, s.topTip);
            if (!s.myRank.empty()) item.String(4, s.myRank);
            if (!s.myValue.empty()) item.String(5, s.myValue);
            row.Message(6, item);
        }
        config.Message(11, row);
    }
    return config.bytes();
}

std::string NewServerRankConfigBytes(std::int32_t updateTime) { return RowMessage().Int32(12, updateTime).bytes(); }

std::string SevendayTaskConfigBytes(const SevendayTaskConfigSpec& spec) {
    RowMessage list;
    list.Int32(2, spec.day).Int32(3, spec.maxNum);
    for (const SevendayChapterSpec& c : spec.chapters) {
        RowMessage chapter;
        chapter.Int32(1, c.dayIndex);
        if (!c.name.empty()) chapter.String(2, c.name);
        if (!c.description.empty()) chapter.String(3, c.description);
        // Field 4 is used on two levels: a task inside a chapter here, and a chapter inside the
        // list below. Task ids 5 and 6 become two nested messages, each with its id in field 1.
        for (std::int32_t id : c.taskIds) chapter.Message(4, RowMessage().Int32(1, id));
        list.Message(4, chapter);
    }
    RowMessage awards;
    for (std::int32_t day : spec.awardDays) awards.Message(1, RowMessage().Int32(1, day));
    RowMessage icons;
    for (const auto& [occ, icon] : spec.icons) icons.Message(1, RowMessage().Int32(1, occ).String(2, icon));
    RowMessage config;
    // The three parts are added even when the spec leaves them empty.
    config.Message(11, list).Message(12, awards).Message(13, icons);
    return config.bytes();
}

}  // namespace zt::testing
