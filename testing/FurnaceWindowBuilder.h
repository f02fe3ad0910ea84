#pragma once

#include "platform/engine/GameObject.h"

namespace zt::testing {

// The furnace window's object tree as its prefab lays it out: under "Frame"
// the close button and the candidate list (the given list view's root,
// renamed "EquipList"; its row template becomes an item slot), under
// "Furnace" the hidden slot template and six anchors 100 units apart, the
// batch and melt buttons, the cost icon and label, the gain area with its
// grid and row template, and the effect with six slot effects and a finish.
// The panel component is added last; the root is inactive, for the UI
// manager to hand over.
engine::GameObject* BuildFurnaceWindow(engine::GameObject* listRoot);

}  // namespace zt::testing
