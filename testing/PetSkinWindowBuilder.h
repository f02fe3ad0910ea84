#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The pet skin windows as their prefabs bring them, under their classes'
// child paths: the skin power pop-up (power, the two counts and grids, the
// row template and the background), the suit window (its list of suit
// rows, each with its nested skin and bonus lists) and the skin window (the
// skin list, the information area with its bonus, cost and suit grids and
// their templates, the skill slot, the model view and the four buttons).
class PetSkinWindowBuilder {
public:
    static std::unique_ptr<PrefabBuilder> SkinAddPowerPanel();
    static std::unique_ptr<PrefabBuilder> SkinSuitPanel();
    static std::unique_ptr<PrefabBuilder> SkinPanel();
    // The panels' configuration rows and prefabs for the UI manager.
    static void Install(UiPanelFixture& ui);
    // The skin window with the suit and power windows it opens, on layers
    // above the pet window frame's and each above the one that opens it.
    static void InstallWithSkinWindow(UiPanelFixture& ui);
};

}  // namespace zt::testing
