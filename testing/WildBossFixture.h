#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "protocol/records/boss.pb.h"
#include "testing/ChatFixture.h"

namespace zt::testing {

// The wild-boss configuration object "ConfWildBossConfig":
//   AddObject(items, WildBossConfigObject({.items = {{.bossId = 301, .weight = 2}}, .distance = 25}));
struct WildBossItemSpec {
    std::int32_t bossId = 0;
    std::int32_t sceneId = 0;
    float x = 0, y = 0, z = 0;
    std::string flushTime{};
    std::string bossDesc{};
    std::string icon{};
    std::int32_t weight = 0;
    std::string style{};
};
struct WildBossConfigSpec {
    std::vector<WildBossItemSpec> items{};
    float distance = 0;
    std::int32_t ruleId = 0;
};
ConfigObject WildBossConfigObject(const WildBossConfigSpec& spec);

// A monster sheet row with a name and a level (the boss's ConfCharacterSheet row).
ItemFixtureBuilder& AddBossSheetRow(ItemFixtureBuilder& items, std::int32_t id, const std::string& name,
                                    std::int32_t level);

// One boss on one line.
struct WildBossLineSpec {
    std::int32_t bossId = 0;
    std::int32_t lineId = 0;
    std::int32_t state = 0;
    std::int32_t curHp = 0;
    std::int32_t maxHp = 0;
    std::int32_t sceneId = 0;
    std::int32_t nextAppear = 0;
    // Reward template ids, one of each.
    std::vector<std::int32_t> rewards{};
};
pb::PBWildBossData WildBossLine(const WildBossLineSpec& spec);
pb::PBWildBossState WildBossLineState(std::int32_t bossId, std::int32_t lineId, std::int32_t state);
pb::PBWildBossDamage WildBossDamage(std::int32_t rank, std::int32_t percent, std::string guild = {},
                                    std::string role = {}, std::string team = {});

}  // namespace zt::testing
