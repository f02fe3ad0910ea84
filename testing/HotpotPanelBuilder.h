#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The hot-pot party's four windows as prefabs with their scripts: the
// container; the timing game's button (with its picture and caption) and
// slider; the food panel's picture, offer lines, description, item slot,
// eat count, the two button groups with the refuse caption, and the
// no-offers toggle; the member list with its row template.
std::unique_ptr<PrefabBuilder> HotpotPartyPanelPrefab();
std::unique_ptr<PrefabBuilder> HotpotGatherPanelPrefab();
std::unique_ptr<PrefabBuilder> HotpotFoodPanelPrefab();
std::unique_ptr<PrefabBuilder> HotpotPlayersPanelPrefab();

}  // namespace zt::testing
