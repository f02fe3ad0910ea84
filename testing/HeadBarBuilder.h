#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The head-up bar and the head panel as their prefabs bring them. A bar
// holds every widget its script reads: the name and camp lines, the health
// bar with its trail (100 wide) over the full-width back, the quality,
// state, star-sign and side-flag widgets (hidden), the title widgets and the
// two boss effects, each on a child named after its field. The panel keeps its templates
// under its hidden child, which it hides when it starts.
class HeadBarBuilder {
public:
    static constexpr int TrailWidth = 100;

    // Fills `bar` with the widgets and the bar script wired to them.
    static PrefabComponentHandle Bar(PrefabNode& bar);
    // Makes `panel` the head panel with `templateCount` bar templates, in
    // template order (also as a part of another panel's prefab).
    static PrefabComponentHandle Panel(PrefabNode& panel, int templateCount);
    // The head panel as a prefab of its own.
    static std::unique_ptr<PrefabBuilder> Panel(int templateCount);
};

}  // namespace zt::testing
