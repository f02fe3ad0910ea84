#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The mount windows as their prefabs bring them, under their classes' child
// paths: the equipment window (six slots, the information and upgrade
// areas), the total property window (its list of property rows) and the
// mount window.
class MountWindowBuilder {
public:
    static std::unique_ptr<PrefabBuilder> MountPanel();
    static std::unique_ptr<PrefabBuilder> EquipPanel();
    static std::unique_ptr<PrefabBuilder> TotalPropertyPanel();
    // The panels' configuration rows and prefabs for the UI manager.
    static void Install(UiPanelFixture& ui);
};

}  // namespace zt::testing
