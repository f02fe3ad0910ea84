#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The option pop-up's prefab under its class's child paths: the body with
// its rows' grid (cells `cellHeight` high), background sprite and list view
// (up to 5 rows, each a `ShortcutOptionItem` with its name label), and the
// close button.
std::unique_ptr<PrefabBuilder> ShortcutOptionPanelPrefab(float cellHeight);

}  // namespace zt::testing
