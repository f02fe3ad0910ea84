#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The plot dialogue panel: content, name and model of the speaker, the branch
// grid with its hidden button template, the tap area and the skip button.
std::unique_ptr<PrefabBuilder> DialogPanelPrefab();

}  // namespace zt::testing
