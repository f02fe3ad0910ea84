#pragma once

#include "platform/engine/Component.h"

namespace zt {

class UILabel;
class UIListView;

// The treasure list section: the resonance level, one row per treasure in
// display order, and the button to the resonance window. Its host window
// calls Initialization and RefreshUI; nothing else refreshes it.
// Children: "List" (list view; row template "List/Row", rows under
// "List/Grid"), "ResonanceBtn", "ResonanceLevel".
class SkillTreasurePanel : public engine::MonoBehaviour {
public:
    static constexpr const char* ResonancePanelName = "UITreasureResonancePanel";

    void Initialization();
    void RefreshUI();
    void OnResonanceButtonClicked();

    UIListView* listView = nullptr;
    UILabel* resonanceLevel = nullptr;
};

}  // namespace zt
