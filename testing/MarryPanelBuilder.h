#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The marriage confirmation panel as a prefab: the main group with its
// closing scale tween (0.3 s), the two heads (name, portrait, agreed mark),
// the agree button and its label, the cost group and its text, the ring
// slot and the close button.
std::unique_ptr<PrefabBuilder> MarryAffirmPanelPrefab();

}  // namespace zt::testing
