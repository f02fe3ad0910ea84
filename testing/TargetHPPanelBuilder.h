#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The target panel's prefab under its class's child paths: the boss,
// building and player views with their list anchors (at x 100, 200 and 300)
// and list toggles, the panel's own toggle, and the enemy list (a clipped
// list view of up to 10 rows, each a `SelectPlayersTagItem` with its name,
// both health bars and the selection markers) with its empty hint.
std::unique_ptr<PrefabBuilder> TargetHPPanelPrefab();

}  // namespace zt::testing
