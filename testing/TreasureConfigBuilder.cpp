/*
 * Gathers treasure rows, a group of ids and resonance levels in memory, then encodes them as
 * field-tagged messages into the tables of a CombatConfigBuilder. The adding calls return the
 * builder so they chain, and nothing reaches the tables until AddTo runs. AddTo is const and
 * leaves the gathered data in place, so one builder can fill several sets of tables.
 */
#include "testing/TreasureConfigBuilder.h"

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

TreasureConfigBuilder& TreasureConfigBuilder::Treasure(TreasureSpec row) {
    // The id is copied before the row is moved on; group order is therefore call order.
    group_.push_back(row.id);
    return UnlistedTreasure(std::move(row));
}

TreasureConfigBuilder& TreasureConfigBuilder::UnlistedTreasure(TreasureSpec row) {
    rows_.push_back(std::move(row));
    return *this;
}

TreasureConfigBuilder& TreasureConfigBuilder::Resonance(std::vector<TreasureResonanceSpec> levels) {
    resonance_ = std::move(levels);
    // The flag, not the size of the list, decides whether the table is written, so an empty list
    // still gives a table without levels.
    hasResonance_ = true;
    return *this;
}

// Field tags are those of the treasure records of the configuration schema.
CombatConfigBuilder& TreasureConfigBuilder::AddTo(CombatConfigBuilder& tables) const {
    for (const TreasureSpec& r : rows_) {
        RowMessage row;
        row.Int32(1, r.id)
            .String(12, r.name)
            .Int32(13, r.maxLevel)
            .String(14, r.unlockConsume)
            .String(15, r.unlockCond)
            .String(16, r.image)
            .String(17, r.desc1)
            .String(18, r.desc2)
            .String(19, r.story)
            .Int32(21, r.isTop)
            .Int32(23, r.skillId);
        // Levels repeat under tag 22 in the order given, and a row without levels writes none.
        for (const TreasureLevelSpec& l : r.levels)
            row.Message(22, RowMessage().Int32(1, l.level).String(2, l.name).String(3, l.consume).String(4, l.quality));
        tables.SheetRow(r.id, "ConfTreasure", row.bytes());
    }
    // Unlike resonance, the group object is written even when no id was listed.
    RowMessage group;
    group.String(1, "ConfTreasureGroup");
    for (std::int32_t id : group_) group.Int32(11, id);
    tables.Object("ConfTreasureGroup", "ConfTreasureGroup", group.bytes());
    if (hasResonance_) {
        RowMessage resonance;
        resonance.String(1, "ConfTreasureResonance");
        for (const TreasureResonanceSpec& l : resonance_) {
            RowMessage level;
            level.Int32(1, l.level);
            for (const auto& [type, value] : l.attrs) level.Message(4, RowMessage().Int32(1, type).Int32(2, value));
            resonance.Message(11, level);
        }
        tables.Object("ConfTreasureResonance", "ConfTreasureResonance", resonance.bytes());
    }
    return tables;
}

}  // namespace zt::testing
