#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The pet skin windows as their prefabs bring them, under their classes'
// child paths: the skin power pop-up (power, the two counts and grids, the
// row template and the background) and the suit window (its list of suit
// rows, each with its nested skin and bonus lists).
class PetSkinWindowBuilder {
public:
    static std::unique_ptr<PrefabBuilder> SkinAddPowerPanel();
    static std::unique_ptr<PrefabBuilder> SkinSuitPanel();
    // The panels' configuration rows and prefabs for the UI manager.
    static void Install(UiPanelFixture& ui);
};

}  // namespace zt::testing
