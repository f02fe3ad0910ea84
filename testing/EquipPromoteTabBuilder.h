#pragma once

#include <functional>
#include <memory>
#include <string>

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
    // The demo's promotion window: the window, its currency bar, the tab
    // prefabs of every hosted kind and the resonance window, each handed to
    // `add` with its load name.
    static void AddDemoPanels(const std::function<void(const std::string&, const PrefabBuilder&)>& add);
};

}  // namespace zt::testing
