#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The pet information window (labels, the five buttons with the energy
// faces and the skin red point, the model view) and the rename window
// (input, cost, confirm and cancel) and the mutation view it opens (pages
// with the award, property and aptitude tables, page marks, templates) as
// their prefabs bring them, under their classes' child paths.
class PetInfoWindowBuilder {
public:
    static std::unique_ptr<PrefabBuilder> InfoPanel();
    static std::unique_ptr<PrefabBuilder> RenamePanel();
    static std::unique_ptr<PrefabBuilder> BianYiPanel();
    // The panels' configuration rows and prefabs for the UI manager.
    static void Install(UiPanelFixture& ui);
};

}  // namespace zt::testing
