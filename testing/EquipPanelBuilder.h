#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace zt::testing {

// The object trees of the promotion panels as their prefabs lay them out,
// with every widget the panels bind; the panel component is added last, so
// its Awake finds them.
class EquipPanelBuilder {
public:
    // The strengthen tab: the level row with its centring, the level
    // template, the ring, the button with a collider, labels, effects and
    // the resonance tip. Returns the tab object carrying UIStrengthenPanel.
    static engine::GameObject* StrengthenPanel();
    // The strengthen resonance window (a UIPanelBase) for the panel manager:
    // the current side "Cur" with its attribute list, the separator and the
    // container. The UIResonantPanel component is on the root.
    static engine::GameObject* ResonantPanel();
    // The stamp view: the content with both sides (each an attribute grid
    // with its row template), both button groups and their effects, and the
    // empty hint. The UIStampPanel component is on the root.
    static engine::GameObject* StampPanel();
    // An attribute grid with its row template under parent at path.
    static void PropertyGrid(engine::GameObject* parent, const std::string& path);
};

}  // namespace zt::testing
