/*
 * Encodes a GuildBattleConfigSpec as the guild battle configuration object. The costs and the
 * dungeon values become nested messages, and each group becomes a repeated row with its match and
 * season awards.
 */
#include "testing/GuildBattleFixture.h"

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

namespace {

RowMessage Match(const MatchAwardSpec& spec) { return RowMessage().String(1, spec.award).String(2, spec.guildAward); }

}  // namespace

ConfigObject GuildBattleConfigObject(const GuildBattleConfigSpec& spec) {
    RowMessage dungeon;
    dungeon.Int32(1, spec.threshold).Int32(2, spec.total);
    // Field 4 repeats once per point, so no points means no such field.
    for (const auto& [id, distance] : spec.points) dungeon.Message(4, RowMessage().Int32(1, id).Int32(2, distance));
    dungeon.Message(5, RowMessage().Int32(1, spec.winPoint));
    RowMessage config;
    config.Int32(12, spec.ruleId)
        .Message(13, RowMessage().Int32(1, spec.jiaCost).Int32(2, spec.yiCost).Int32(3, spec.bingCost))
        .Message(14, dungeon);
    for (const GroupAwardSpec& group : spec.groups) {
        RowMessage row;
        row.Int32(1, group.group).String(2, group.desc);
        // An award without texts is left out, as a configuration without it would be.
        for (auto [tag, award] : {std::pair{3u, &group.win}, {4u, &group.lose}, {5u, &group.draw}})
            if (!award->award.empty() || !award->guildAward.empty()) row.Message(tag, Match(*award));
        // Season awards are written even when their texts are empty, unlike the match awards
        // above, so the number of rows equals the number of specs.
        for (const SeasonAwardSpec& season : group.season)
            row.Message(6, RowMessage().String(1, season.desc).Int32(2, season.rank).String(3, season.award).String(
                               4, season.guildAward));
        config.Message(30, row);
    }
    // The numeric fields above are written even when they are 0.
    return {"ConfGuildBattleConfig", "ConfGuildBattleConfig", config.bytes()};
}

}  // namespace zt::testing
