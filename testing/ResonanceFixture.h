#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "testing/ItemFixture.h"

namespace engine {
class GameObject;
}

namespace zt::testing {

// The two resonance windows' object trees and the gem resonance table of
// one equipment type.
struct GemResonanceEntrySpec {
    std::int32_t level = 0, gemNum = 0, gemLevel = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> attrs{};  // (property type, value)
};
// Adds a gem configuration object holding only `equipType`'s resonance table.
void AddGemResonanceConfig(ItemFixtureBuilder& items, std::int32_t equipType,
                           const std::vector<GemResonanceEntrySpec>& entries);

// "CloseBtn", "Left" and "Right" with "Title", "Need" and a label list
// ("List", "List/Grid", "List/Row/Label"); "Right/Progress".
engine::GameObject* ResonantFramePrefab();
// "CloseBtn", "Left" with "Extra", "Title", "Cond" and a label list; "Right"
// with "Title", "Cond", "Progress" and a label list.
engine::GameObject* CommonResonancePrefab();

}  // namespace zt::testing
