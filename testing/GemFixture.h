#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zt::testing {

// The whole gem configuration object: holes per equipment type with their
// resonance tables, the gem level table, the level chain of each gem type
// and the prices. Written by EquipConfigBuilder::Gems.
struct GemResonantSpec {
    std::int32_t level = 0, gemNum = 0, gemLevel = 0;
};
struct GemHoleSpec {
    std::int32_t equipType = 0, gemType = 0;
    std::vector<std::int32_t> holeLevels{};  // the player level opening hole 1, 2, ...
    std::string typeName{}, gemTypeName{};
    std::vector<GemResonantSpec> resonant{};
};
struct GemConfigSpec {
    std::vector<GemHoleSpec> holes{};
    std::vector<std::pair<std::int32_t, std::int32_t>> levels{};  // (gem level, player level opening it)
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> chain{};  // (gem type, level, next template)
    std::string lv1Price{};
    std::vector<std::pair<std::int32_t, std::string>> upgrade{};  // (level, price text)
};

}  // namespace zt::testing
