#pragma once

#include "platform/engine/GameObject.h"

namespace zt::testing {

// The object trees of the promotion window's refine, engrave and gem tabs
// and of the engrave resonance window, as their prefabs lay them out. The
// *Tree functions lay out the children under a given root without the tab
// component (the promotion window adds it when the prefab arrives); the
// others make a root, lay it out and add the component last, so its Awake
// finds every widget.
class EquipPromoteTabBuilder {
public:
    static void RefineTree(engine::GameObject* root);
    static engine::GameObject* RefinePanel();
    static void EngraveTree(engine::GameObject* root, int places = 8);
    static engine::GameObject* EngravePanel(int places = 8);
    // A UIPanelBase for the panel manager, with its row template.
    static engine::GameObject* EngraveResonatePanel();
};

}  // namespace zt::testing
