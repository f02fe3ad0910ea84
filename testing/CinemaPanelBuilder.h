#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The plot dialogue panel: content, name and model of the speaker, the branch
// grid with its hidden button template, the tap area and the skip button.
std::unique_ptr<PrefabBuilder> DialogPanelPrefab();
// The title card: name and description labels, four layout roots (one
// picture slot each) and the content root, hidden until a title shows.
std::unique_ptr<PrefabBuilder> TitlePanelPrefab();
// The cutscene's skip button.
std::unique_ptr<PrefabBuilder> SkipPanelPrefab();

}  // namespace zt::testing
