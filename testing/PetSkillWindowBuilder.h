#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The pet skill window as its prefab brings it, under the classes' child
// paths: the left side (pet head, innate skill, family button, the icon
// prototype with its learn effect and ten placing children), the four page
// objects (the description page with its power label, table, two grids and
// row prototype) and the help button.
class PetSkillWindowBuilder {
public:
    static std::unique_ptr<PrefabBuilder> SkillPanel();
    // The panel's configuration row and prefab for the UI manager.
    static void Install(UiPanelFixture& ui, int layer = 2);
};

}  // namespace zt::testing
