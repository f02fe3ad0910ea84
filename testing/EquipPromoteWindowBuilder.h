#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The promotion window's prefabs as their classes read them, for tests, the
// benchmarks and the demo: the window itself (left column with both lists and
// the place tabs, the currency bar, the bottom bar of six tabs with their red
// points, the centre root) and the tab prefabs the window loads by kind.
class EquipPromoteWindowBuilder {
public:
    static std::unique_ptr<PrefabBuilder> Window();
    // The strengthen tab (kind 1), without its script: the window adds it.
    static std::unique_ptr<PrefabBuilder> StrengthenTab();
    // The advance tab (kind 5), without its script.
    static std::unique_ptr<PrefabBuilder> AdvanceTab();
    // The currency bar that MoneyPanelToAdd loads.
    static std::unique_ptr<PrefabBuilder> CurrencyBar();
    // The four currencies' amounts and buttons under node.
    static void CurrencyParts(PrefabNode& node);
    // An attribute grid with its row template (and the row's path sprite).
    static void PropertyGrid(PrefabNode& node);
    // The window's configuration row and its prefabs: the window, the
    // strengthen and advance tabs, and the currency bar.
    static void Install(UiPanelFixture& ui);
};

}  // namespace zt::testing
