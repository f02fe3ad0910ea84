#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The revive panel's prefab: title and killer lines, the prop style (in-place
// button with its cost and count, entrance count, countdown button) and the
// single style (entrance count, countdown button), the get-stronger and
// leave buttons, every widget bound to the panel's fields. Each countdown
// button carries its text label as a child named "Label".
std::unique_ptr<PrefabBuilder> RevivePanelPrefab();

}  // namespace zt::testing
