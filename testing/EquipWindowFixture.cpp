/*
 * Builds the prefabs of two item windows, the equipment message panel and the recommended
 * equipment panel, and registers them with a UiPanelFixture. Small local helpers add the recurring
 * labels, buttons, grids and lists, and View assembles the full equipment description that the
 * message panel shows. Install is the entry point that gives each panel its configuration and its
 * prefab under one shared name.
 */
#include "testing/EquipWindowFixture.h"

#include "features/equip/CEquipMessagePanel.h"
#include "features/items/ItemTipsManager.h"
#include "testing/ItemWindowFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

namespace {
void Label(PrefabNode& node) { node.Add("UILabel").Set("mWidth", 200).Set("mHeight", 30); }
void Button(PrefabNode& node) {
    node.Add("UIButton");
    node.Add("BoxCollider");
}
// The cell height comes from the class's public constant, so tests can work out line positions
// from the same number.
void Grid(PrefabNode& node) { node.Add("UIGrid").Set("cellHeight", EquipWindowFixture::LineHeight); }

// Switches the row off, gives it the named script and makes it the list's template. The returned
// row is still bare apart from that script, and the caller must add the children.
PrefabNode& ListView(PrefabNode& node, const std::string& rowScript) {
    PrefabNode& row = node.Child("Row").Active(false);
    row.Add(rowScript);
    node.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, -500.0f, 100.0f, 1000.0f));
    node.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    node.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    return row;
}

void View(PrefabNode& view) {
    view.Child("Scroll").Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    for (const char* name : {"Name", "Level", "Bind", "Power", "Occupation", "Slot", "Stage", "BindTag", "NameColor"})
        Label(view.Child(name));
    // Starts hidden, unlike the Better and Worse sprites, which are left active.
    view.Child("Worn").Active(false);
    for (const char* name : {"Better", "Worse", "BaseQuality", "ExtraQuality"}) view.Child(name).Add("UISprite");
    PrefabNode& stars = view.Child("Stars");
    // Names count from 0, giving "Star0" to "Star4".
    for (int i = 0; i < 5; ++i) stars.Child("Star" + std::to_string(i)).Add("UISprite");
    ItemWindowFixture::ItemSlot(view.Child("Item"), false);
    // One hidden line template sits beside the sections, outside all the grids, so none of them
    // arranges it as a cell.
    Label(view.Child("LineTemplate").Active(false));
    view.Child("Anchor");
    Grid(view.Child("Base"));
    // Extra, Engrave, Resonate and Gem wrap their grid in a parent, so a whole section can be
    // hidden at once. Base is itself the grid.
    Grid(view.Child("Extra").Child("Grid"));
    Grid(view.Child("Engrave").Child("Grid"));
    PrefabNode& resonate = view.Child("Resonate");
    Label(resonate.Child("Title"));
    Grid(resonate.Child("Grid"));
    PrefabNode& gem = view.Child("Gem");
    Grid(gem.Child("Grid"));
    PrefabNode& slots = gem.Child("Slots");
    slots.Add("UIGrid");
    PrefabNode& slot = slots.Child("Template").Active(false);
    ItemWindowFixture::ItemSlot(slot, false);
    Label(slot.Child("Label"));
    view.Child("NoExtra");
    view.Add("CEquipMessage");
}
}  // namespace

std::unique_ptr<PrefabBuilder> EquipWindowFixture::EquipMessagePanel() {
    auto prefab = std::make_unique<PrefabBuilder>(ItemTipsManager::EquipMessagePanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNode& views = root.Child("Views");
    // The offset is on the parent, so it moves any view placed below it; Main is the only one
    // built here.
    views.Position(engine::Vector3(234.0f, 0.0f, 0.0f));
    View(views.Child("Main"));
    PrefabNode& buttons = root.Child("Buttons");
    buttons.Add("UIGrid");
    // The buttons share one UIGrid, so this order is also their order as children. Close stays
    // outside and is not arranged with them.
    for (const char* name : {"Dress", "Sell", "UnDress", "Forge", "Recommend", "Intensify", "Refine"})
        Button(buttons.Child(name));
    Button(root.Child("Close"));
    root.Add("CEquipMessagePanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> EquipWindowFixture::RecommendEquipPanel() {
    auto prefab = std::make_unique<PrefabBuilder>(ItemTipsManager::RecommendEquipPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNode& container = root.Child("Container");
    PrefabNode& row = ListView(container.Child("List"), "UIRecommendEquipItem");
    ItemWindowFixture::ItemSlot(row.Child("Item"), false);
    Label(row.Child("Name"));
    Label(row.Child("Level"));
    row.Child("Mark").Add("UISprite");
    PrefabNode& button = row.Child("Button");
    Button(button);
    Label(button.Child("Label"));
    Label(container.Child("Empty"));
    // The drop-out part starts hidden and has a list of its own, with a different row script from
    // the main list.
    PrefabNode& dropOut = root.Child("DropOut").Active(false);
    PrefabNode& path = ListView(dropOut.Child("List"), "CItemTipsDropOutItem");
    // The whole row takes the click here, while rows of the main list have a separate Button
    // child.
    path.Add("BoxCollider");
    Label(path.Child("Label"));
    Label(dropOut.Child("Des"));
    Button(root.Child("Back"));
    root.Add("UIrecommend_equip_panel");
    return prefab;
}

// Each prefab is a temporary that is gone after its statement, so the fixture cannot keep a
// reference to it.
void EquipWindowFixture::Install(UiPanelFixture& ui) {
    ui.Panel(ItemTipsManager::EquipMessagePanelName, 3);
    ui.Prefab(ItemTipsManager::EquipMessagePanelName, *EquipMessagePanel());
    ui.Panel(ItemTipsManager::RecommendEquipPanelName, 3);
    ui.Prefab(ItemTipsManager::RecommendEquipPanelName, *RecommendEquipPanel());
}

}  // namespace zt::testing
