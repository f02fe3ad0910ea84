/*
 * Builds the furnace window's prefab for tests: an equipment list, the furnace with its slots,
 * cost and gains, and the effect nodes. No field is set on the panel component, so the node names
 * are all that identifies the parts.
 */
#include "testing/FurnaceWindowBuilder.h"

#include "features/equip/FurnaceMgr.h"
#include "platform/engine/Vector4.h"
#include "testing/ItemWindowFixture.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

std::unique_ptr<PrefabBuilder> FurnaceWindowPrefab() {
    auto prefab = std::make_unique<PrefabBuilder>(FurnaceMgr::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNode& frame = root.Child("Frame");
    frame.Child("Close").Add("UIButton");
    PrefabNode& list = frame.Child("EquipList");
    PrefabNode& row = list.Child("Row").Active(false);
    ItemWindowFixture::ItemSlot(row, false);
    // Centre y -450 with height 900 clips from 0 down to -900, so the list hangs from its origin.
    list.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, -450.0f, 400.0f, 900.0f));
    list.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    list.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    PrefabNode& furnace = root.Child("Furnace");
    ItemWindowFixture::ItemSlot(furnace.Child("SlotTemplate").Active(false), false);
    // Slots are empty nodes spaced 100 apart, so Slot2 sits at x 200; the inactive SlotTemplate
    // above holds the item widgets.
    for (int i = 0; i < FurnaceMgr::SlotCount; ++i)
        furnace.Child("Slot" + std::to_string(i)).Position({100.0f * i, 0.0f, 0.0f});
    furnace.Child("BatchIn").Add("UIButton");
    furnace.Child("Refine").Add("UIButton");
    furnace.Child("CostIcon").Add("UISprite");
    furnace.Child("Cost").Add("UILabel");
    PrefabNode& gains = furnace.Child("Gains");
    gains.Add("UIPanel");
    gains.Add("UIScrollView");
    gains.Child("Grid").Add("UIGrid");
    // GainRow sits beside the grid, not inside it.
    ItemWindowFixture::ItemSlot(gains.Child("GainRow").Child("Item"), false);
    PrefabNode& effect = furnace.Child("Effect");
    effect.Add("UIParticleController");
    // The effect nodes repeat the slot names under another parent, one particle system for each
    // furnace slot.
    for (int i = 0; i < FurnaceMgr::SlotCount; ++i) effect.Child("Slot" + std::to_string(i)).Add("ParticleSystem");
    effect.Child("Finish");
    root.Add("UIFurnacePanel");
    return prefab;
}

}  // namespace zt::testing
