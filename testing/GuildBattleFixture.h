/*
 * Describes a guild battle configuration as plain structs that nest from the whole configuration
 * down to single awards. A caller fills in what it needs and passes the result to
 * GuildBattleConfigObject, which encodes it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "testing/ChatFixture.h"

namespace zt::testing {

// The guild battle configuration, for tests and the demo.
struct MatchAwardSpec {
    // With both texts empty the award is left out of the encoded group.
    std::string award{}, guildAward{};
};
struct SeasonAwardSpec {
    std::string desc{};
    std::int32_t rank = 0;
    std::string award{}, guildAward{};
};
struct GroupAwardSpec {
    std::int32_t group = 0;
    std::string desc{};
    MatchAwardSpec win{}, lose{}, draw{};
    std::vector<SeasonAwardSpec> season{};
};
struct GuildBattleConfigSpec {
    std::int32_t ruleId = 0;
    std::int32_t jiaCost = 0, yiCost = 0, bingCost = 0;
    std::int32_t threshold = 0, total = 0, winPoint = 0;
    // (point id, capture distance)
    std::vector<std::pair<std::int32_t, std::int32_t>> points{};
    // Encoded in list order, without sorting or merging groups of the same number.
    std::vector<GroupAwardSpec> groups{};
};
ConfigObject GuildBattleConfigObject(const GuildBattleConfigSpec& spec);

}  // namespace zt::testing
