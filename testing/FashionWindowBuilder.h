#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The fashion windows as their prefabs bring them, under their classes'
// child paths: the wardrobe quality window (its property grid and row
// template) and the fashion window (position tabs, fashion list, the three
// state panels with the swatch template, the bottom bar) and the colour
// window (fashion list, solution and block grids, the random colour page
// with its wheel, the colour picker page).
class FashionWindowBuilder {
public:
    static std::unique_ptr<PrefabBuilder> QualityPanel();
    static std::unique_ptr<PrefabBuilder> FashionPanel();
    static std::unique_ptr<PrefabBuilder> ColourPanel();
    // The wheel's turn on the colour window's prefab.
    static constexpr float WheelSeconds = 0.5f;
    // The random page's play animation time on that prefab.
    static constexpr float PlayAnimSeconds = 0.8f;
    // The panels' configuration rows and prefabs for the UI manager, each
    // window on its own layer.
    static void Install(UiPanelFixture& ui);
};

}  // namespace zt::testing
