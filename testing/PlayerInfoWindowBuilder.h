#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The player info window as its prefab brings it, under its classes' child
// paths: the close button, the three tabs, the property page (model, eleven
// slot widgets "Equip/Slot0" to "Slot10", labels, tip, list container and
// its group, separator and row templates, the group's grid two columns of
// 25-unit rows), the pet page (header, attribute and talent views with their
// rows and grids, ten skill slots, the skin view); and the viewed player's
// mount panel.
class PlayerInfoWindowBuilder {
public:
    static std::unique_ptr<PrefabBuilder> Window();
    static std::unique_ptr<PrefabBuilder> MountPanel();
    // The two panels' configuration rows and prefabs for the UI manager.
    static void Install(UiPanelFixture& ui);
};

}  // namespace zt::testing
