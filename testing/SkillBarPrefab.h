#pragma once

#include "platform/engine/Vector3.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The HUD's skill bar as its prefab brings it, bound by the script binder:
// the normal attack, six skill buttons and the extra one, auto fight with its
// marks, the change-target button with its priority marks, the potion with
// its icon, count and cooldown, the mount, cancel-transformation and
// stop-driving buttons. Every button carries a widget and a collider on the
// UI layer, and the bar's description wires its clicks to the bar's tap
// handlers. Positions are pixels of a 1334 × 750 screen from the bottom left,
// relative to the bar's object.
class SkillBarPrefab {
public:
    static constexpr int Slots = 6;
    static constexpr int UiLayer = 5;
    static constexpr int ButtonSize = 96;

    // Fills `bar`, the bar's own object, and answers its binding description
    // (a ReflectionScript naming UISkillbarView) for the HUD's to name.
    static PrefabComponentHandle Build(PrefabNode& bar);
    // The centre of skill slot `slot` (1 to Slots) on the bar.
    static engine::Vector3 SlotPosition(int slot);
};

}  // namespace zt::testing
