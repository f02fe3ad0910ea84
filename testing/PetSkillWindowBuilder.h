#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The pet skill window as its prefab brings it, under the classes' child
// paths: the left side (pet head, innate skill, family button, the icon
// prototype with its learn effect and ten placing children), the four pages
// (descriptions: power label, table, two grids and row prototype; atlas:
// grid and item prototype; learning: grid, shop and learn buttons and the
// book row prototype; upgrade: the tab and the level-up view with its skill,
// labels in a level-up and a level-full group, buttons and four book slots)
// and the help button.
class PetSkillWindowBuilder {
public:
    static std::unique_ptr<PrefabBuilder> SkillPanel();
    // The panel's configuration row and prefab for the UI manager.
    static void Install(UiPanelFixture& ui, int layer = 2);
};

}  // namespace zt::testing
