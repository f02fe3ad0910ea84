#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The gem compound window's prefab (UIgem_compound_panel's paths): the
// close button, an empty currency bar, the level grid with its row template
// (icon, caption, red dot, toggle, button, collider), the centre's slots,
// labels, groups and count buttons, the right side's cost labels, the gem
// list (a vertical list view of eight rows over a UIGemInfo row: slot, name,
// attributes, toggle, button), the enough and lack frames, and the effect.
// For tests, benchmarks and the demo.
std::unique_ptr<PrefabBuilder> GemCompoundPanelPrefab();

// The level-up confirmation frame's prefab (UIGemLevelUp): two item slots
// and the cancel and confirm buttons.
std::unique_ptr<PrefabBuilder> GemLevelUpPrefab();

}  // namespace zt::testing
