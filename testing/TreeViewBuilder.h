#pragma once

#include "platform/engine/GameObject.h"
#include "ui/controls/UITreeView.h"

namespace zt::testing {

// A tree view as its prefab gives it, on `object`: inactive templates of a
// main row (toggle of `toggleGroup`, play-tween, "Label", "ChildRoot" 200
// units to the right) and of a child row ("Label", "Select", a button). Rows
// have 200 × 50 box colliders, main rows 60 and child rows 50 apart, so
// event-camera taps find each one.
struct TreeViewBuilder {
    static constexpr float MainRowHeight = 60.0f;
    static constexpr float ChildRowHeight = 50.0f;
    static constexpr float ChildRootOffsetX = 200.0f;

    static UITreeView* Build(engine::GameObject* object, int toggleGroup = 7);
};

}  // namespace zt::testing
