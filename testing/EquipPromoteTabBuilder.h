#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The prefabs of the promotion window's refine, engrave and gem tabs, named
// as the window loads them by kind and without their scripts (the window
// adds them), and the engrave resonance window with its script; for tests
// and the demo.
class EquipPromoteTabBuilder {
public:
    static std::unique_ptr<PrefabBuilder> RefineTab();
    static std::unique_ptr<PrefabBuilder> EngraveTab(int places = 8);
    static std::unique_ptr<PrefabBuilder> GemTab();
    static std::unique_ptr<PrefabBuilder> EngraveResonatePanel();
    // The three tab prefabs, and the resonance window's configuration row
    // and prefab.
    static void Install(UiPanelFixture& ui);
};

}  // namespace zt::testing
