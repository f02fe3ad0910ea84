#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testing/CombatConfigBuilder.h"

namespace zt::testing {

// Treasure configuration: rows with their levels, the group listing them in
// call order and the resonance levels, written beside the skill tables.
struct TreasureLevelSpec {
    std::int32_t level = 0;
    std::string name{};
    std::string consume{};
    std::string quality{};
};
struct TreasureSpec {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t maxLevel = 0;
    std::string unlockConsume{};
    std::string unlockCond{};
    std::string image{};
    std::string desc1{}, desc2{}, story{};
    std::int32_t isTop = 0;
    std::vector<TreasureLevelSpec> levels{};
    std::int32_t skillId = 0;
};
struct TreasureResonanceSpec {
    std::int32_t level = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> attrs{};  // (property type, value)
};

class TreasureConfigBuilder {
public:
    TreasureConfigBuilder& Treasure(TreasureSpec row);
    // A row the group does not list.
    TreasureConfigBuilder& UnlistedTreasure(TreasureSpec row);
    TreasureConfigBuilder& Resonance(std::vector<TreasureResonanceSpec> levels);
    CombatConfigBuilder& AddTo(CombatConfigBuilder& tables) const;

private:
    std::vector<TreasureSpec> rows_;
    std::vector<std::int32_t> group_;
    std::vector<TreasureResonanceSpec> resonance_;
    bool hasResonance_ = false;
};

}  // namespace zt::testing
