#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The furnace window's prefab: under "Frame" the close button and the
// candidate list "EquipList" (a vertical list view of ten rows whose hidden
// row template is an item slot), under "Furnace" the hidden slot template and
// six anchors 100 units apart, the batch and melt buttons, the cost icon and
// label, the gain area with its grid and row template, and the effect with
// six slot effects and a finish. For tests, benchmarks and the demo.
std::unique_ptr<PrefabBuilder> FurnaceWindowPrefab();

}  // namespace zt::testing
