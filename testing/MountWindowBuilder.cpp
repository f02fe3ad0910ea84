/*
 * Builds the three mount windows as prefab trees and registers them with the UI fixture. Each
 * panel function lays out its nodes by path, wires a list to its row template where it has one,
 * and puts the window's script on the root last. Install calls the three and gives each window a
 * configuration row and its prefab. Most paths are literals here, so they have to be kept in step
 * with the lookups in the window classes.
 */
#include "testing/MountWindowBuilder.h"

#include <string>

#include "features/pets/MountManager.h"
#include "features/pets/UIMountEquipPanel.h"
#include "features/pets/UIMountTotalPropertyPanel.h"
#include "testing/ItemWindowFixture.h"
#include "testing/PrefabParts.h"
#include "testing/UiPanelFixture.h"

namespace zt::testing {

using prefabparts::Button;
using prefabparts::Label;

std::unique_ptr<PrefabBuilder> MountWindowBuilder::MountPanel() {
    auto prefab = std::make_unique<PrefabBuilder>(MountManager::MountPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    at.At("FuncTabs").Add("UITabGroup").Set("callOnStart", false);
    // The tab is a std::string because the red point's path is joined to it with +; the page tabs
    // below need no joining and stay plain pointers.
    for (const std::string tab : {"FuncTabs/Mount", "FuncTabs/Equip"}) {
        at.At(tab).Add("UITab");
        at.At(tab + "/RedPoint").Add("UISprite");
    }
    at.At("MountPage/Tabs").Add("UITabGroup").Set("callOnStart", false);
    for (const char* tab : {"MountPage/Tabs/All", "MountPage/Tabs/Ground", "MountPage/Tabs/Sky"}) at.At(tab).Add("UITab");
    // Asking for the row first also relies on At creating the missing List parent, which the next
    // line then fetches by its own path to attach the list component.
    PrefabNode& row = at.At("MountPage/List/Row");
    at.At("MountPage/List").Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    ItemWindowFixture::ItemSlot(row, true, false, false, true);
    // GotoBtn/Label is requested here before GotoBtn gets its button parts. This works as long as
    // At returns the existing parent later instead of making a second one.
    for (const char* label : {"MountPage/Name", "MountPage/Speed", "MountPage/Condition", "MountPage/Property",
                              "MountPage/Layer", "MountPage/DropOut", "MountPage/Activated", "MountPage/Power",
                              "MountPage/UnlockCount", "MountPage/GotoBtn/Label"})
        Label(at.At(label));
    Button(at.At("MountPage/GotoBtn"));
    at.At("MountPage/GotoBtn").Add("UIButton");
    ItemWindowFixture::ItemSlot(at.At("MountPage/CostSlot"), false);
    // A plain node with no component.
    at.At("MountPage/Avatar");
    for (const char* button : {"CloseBtn", "MountPage/ResonanceBtn", "MountPage/ContextBtn"}) Button(at.At(button));
    root.Add("UIMountPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> MountWindowBuilder::EquipPanel() {
    auto prefab = std::make_unique<PrefabBuilder>(UIMountEquipPanel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    // The number of slots follows the panel class, so the names run from Slot0 to SlotCount - 1.
    // Slots are set 100 units apart to keep them from sharing one position: Slot0 is at x 0 and
    // Slot2 at x 200.
    for (int i = 0; i < UIMountEquipPanel::SlotCount; ++i)
        ItemWindowFixture::ItemSlot(at.At("Slots/Slot" + std::to_string(i)).Position(engine::Vector3(100.0f * i, 0, 0)),
                                    true);
    at.At("Slots/SelectFrame").Add("UISprite");
    for (const char* label : {"Power", "Tip", "Reason", "Name", "Info/Level", "Info/CurPro", "Info/NextPro",
                              "Upgrade/Rate", "Upgrade/Bless"})
        Label(at.At(label));
    at.At("Info/NextTitle");
    at.At("Info/NextArrow").Add("UISprite");
    at.At("Upgrade/BlessBar").Add("UISlider");
    ItemWindowFixture::ItemSlot(at.At("Upgrade/CostSlot"), false);
    at.At("Upgrade/MoneyCost").Add("NewUIRichLabel");
    at.At("Upgrade/ShopPrice").Add("NewUIRichLabel");
    // An NGUI toggle receives clicks through a collider on its own node, so the BoxCollider has to
    // go with it.
    PrefabNode& toggle = at.At("Upgrade/CostReplace");
    toggle.Add("BoxCollider");
    toggle.Add("UIToggle");
    for (const char* button : {"Upgrade/BlessBtn", "ResonanceBtn", "RuleBtn", "PowerBtn"}) Button(at.At(button));
    root.Add("UIMountEquipPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> MountWindowBuilder::TotalPropertyPanel() {
    auto prefab = std::make_unique<PrefabBuilder>(UIMountTotalPropertyPanel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    for (const char* label : {"Title", "Power", "UnlockCount", "EmptyTip", "Note"}) Label(at.At(label));
    // The row is needed as a node before the list can name it as its template. Its label is added
    // afterwards through the full path, which leads back to the same row.
    PrefabNode& row = at.At("ProList/Row");
    at.At("ProList").Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    Label(at.At("ProList/Row/Label"));
    Button(at.At("CloseBtn"));
    root.Add("UIMountTotalPropertyPanel");
    return prefab;
}

// Each prefab is a temporary that is destroyed at the end of its statement, so ui.Prefab must
// finish with it before returning. The layers 2, 3 and 4 have to stay distinct for the windows to
// be open together.
void MountWindowBuilder::Install(UiPanelFixture& ui) {
    ui.Panel(MountManager::MountPanelName, 2);
    ui.Prefab(MountManager::MountPanelName, *MountPanel());
    // Beside the mount window, not in its place: each window on its own layer.
    ui.Panel(UIMountEquipPanel::PanelName, 3);
    ui.Prefab(UIMountEquipPanel::PanelName, *EquipPanel());
    ui.Panel(UIMountTotalPropertyPanel::PanelName, 4);
    ui.Prefab(UIMountTotalPropertyPanel::PanelName, *TotalPropertyPanel());
}

}  // namespace zt::testing
