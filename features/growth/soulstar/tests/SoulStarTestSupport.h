#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/growth/soulstar/SoulStarManager.h"
#include "features/growth/treasure/tests/TreasureTestSupport.h"
#include "features/items/CurrencyDataMgr.h"
#include "net/MsgCodeManager.h"
#include "protocol/messages/star_sign.pb.h"
#include "protocol/records/player.pb.h"
#include "testing/SoulStarFixture.h"

namespace zt::soulstartest {

constexpr int Attack = 1, Defence = 2;
constexpr int Notice = 107;

inline SoulStarManager* Stars() { return Singleton<SoulStarManager>::GetInstance(); }

// Star 1: levels 1 to 3, two points each (max 10 and 20, 5 of its currency a
// training, +4 attack a training on point 0); reaching level 2 costs 50, level
// 3 costs 80, and there is no level 4. Star 2: one level of three points of
// which only point 0 is configured. Star 3: one level whose training cost is
// no readable text. Resonance levels 1 to 3 over attack and defence.
inline testing::SoulStarConfigSpec Config(int luckyExp = 5) {
    auto level = [](int lvl, std::string upgrade, testing::PropertyPairs gain) {
        return testing::SoulStarLevelSpec{
            .level = lvl, .count = 2, .upgradeConsume = std::move(upgrade), .activeEffect = "lit" + std::to_string(lvl),
            .properties = std::move(gain),
            .points = {{.index = 0, .maxExp = 10, .trainConsume = "9201,5", .expDelta = 3, .properties = {{Attack, 4}}},
                       {.index = 1, .maxExp = 20, .trainConsume = "9201,5", .expDelta = 5, .properties = {{Attack, 6}}}}};
    };
    testing::SoulStarConfigSpec spec;
    spec.stars = {{.id = 1, .levels = {level(1, "", {}), level(2, "9201,50", {{Attack, 7}, {Defence, 1}}),
                                       level(3, "9201,80", {})}},
                  {.id = 2, .levels = {{.level = 1, .count = 3, .points = {{.index = 0, .maxExp = 10, .trainConsume = "9202,1"}}}}},
                  {.id = 3, .levels = {{.level = 1, .count = 2, .points = {{.index = 0, .maxExp = 10, .trainConsume = "no cost"}}}}}};
    spec.resonance = {{1, {{Attack, 10}}}, {2, {{Attack, 20}, {Defence, 5}}}, {3, {{Attack, 40}}}};
    spec.baseProperties = {{Attack, 0}, {Defence, 0}};
    spec.resonanceProperties = {{Attack, 0}, {Defence, 0}};
    spec.trainLuckyExp = luckyExp;
    return spec;
}

inline void Install(const testing::SoulStarConfigSpec& spec = Config()) {
    testing::ItemFixtureBuilder items;
    testing::AddSoulStarCurrencies(items);
    items.MsgCode(SoulStarManager::TrainGainCode, "gain {0}")
        .MsgCode(SoulStarManager::UpgradeCode, "level {0}")
        .MsgCode(SoulStarManager::LuckyTrainCode, "lucky {0}")
        .MsgCode(SoulStarManager::PointFullCode, "full")
        .MsgCode(-50608, "not enough {0}")
        .MsgCode(-7, "refused");
    testing::AddSoulStarConfig(items, spec);
    items.Install();
}

inline void SetCurrencies(const std::vector<std::pair<std::int32_t, std::int64_t>>& amounts) {
    const pb::PBPlayerNumericalData data = testing::SoulStarNumericals(amounts);
    Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
}

inline void Init(const std::vector<testing::SoulStarSpec>& stars, int power = 100) {
    pb::PBMsgS2CSoulStarInitNotify msg;
    msg.ParseFromString(testing::SoulStarInitBody(stars, power));
    Stars()->OnSoulStarInitNotify(msg.soul_star_list().soul_star(), power);
}

// Client events and notices in the order they were raised.
using treasuretest::Raised;

inline std::vector<std::pair<int, int>> Values(const std::vector<ConfEquipBaseProperty>* list) {
    std::vector<std::pair<int, int>> out;
    if (list)
        for (const ConfEquipBaseProperty& p : *list) out.emplace_back(p.property_type(), p.property_value());
    return out;
}

}  // namespace zt::soulstartest
