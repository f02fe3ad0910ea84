/*
 * Builds the equipment promotion window's prefab, its strengthen and advance tabs and the currency
 * bar as trees of named nodes with components. Most names in the window and the currency parts
 * come from constants of the panel classes, so a renamed constant carries over, while the tabs
 * spell their paths out as literals that must be kept in step by hand. CurrencyParts and
 * PropertyGrid are shared pieces: the first serves both the window and the bar, the second the
 * advance tab here and the refine and engrave tabs of EquipPromoteTabBuilder. Install registers
 * the finished prefabs with a UiPanelFixture.
 */
#include "testing/EquipPromoteWindowBuilder.h"

#include <string>

#include "features/equip/EquipPromoteController.h"
#include "features/equip/UIEquipBottomPanel.h"
#include "features/equip/UIEquipLeftPanel.h"
#include "features/equip/UIequip_promote_panel.h"
#include "features/items/CCurrencyTopPanel.h"
#include "platform/engine/Vector4.h"
#include "testing/ItemWindowFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

namespace {
void Label(PrefabNode& node) { node.Add("UILabel").Set("mWidth", 200).Set("mHeight", 40); }

// A vertical list showing ten rows at once over the row template "Row".
PrefabNode& RowList(PrefabNode& list) {
    // The template is switched off so that it does not show up as a row of its own beside the ones
    // made from it.
    PrefabNode& row = list.Child(UIEquipLeftPanel::RowTemplateName).Active(false);
    // The clip range is centre x, centre y, width, height. A centre of -500 with a height of 1000
    // spans y from 0 down to -1000, so the visible area starts at the list's origin and runs
    // downwards.
    list.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, -500.0f, 300.0f, 1000.0f));
    list.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    list.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    // The slot is the part both of the window's lists have in common. The row is returned so that
    // a caller can add more to it.
    ItemWindowFixture::ItemSlot(row.Child("Slot"), true, false, false, true);
    return row;
}
}  // namespace

// Adds one child per entry of CurrencyPaths, so a new currency there appears in both the window
// and the bar without a change here.
void EquipPromoteWindowBuilder::CurrencyParts(PrefabNode& node) {
    for (const char* currency : CCurrencyTopPanel::CurrencyPaths) {
        PrefabNode& part = node.Child(currency);
        Label(part.Child(CCurrencyTopPanel::AmountName));
        PrefabNode& tip = part.Child(CCurrencyTopPanel::TipButtonName);
        // The tip button has a visible sprite with a size; the detail button below is a bare
        // collider.
        tip.Add("UISprite").Set("mWidth", 40).Set("mHeight", 30);
        tip.Add("BoxCollider");
        part.Child(CCurrencyTopPanel::DetailButtonName).Add("BoxCollider");
    }
}

// Changing this row changes every grid built from it: current and next in the advance tab, and
// current and pending in the refine and engrave tabs.
void EquipPromoteWindowBuilder::PropertyGrid(PrefabNode& node) {
    node.Add("UIGrid");
    PrefabNode& row = node.Child("Template");
    // Paths are taken from the row, not from the grid, so "Value/Name" ends up at
    // "Template/Value/Name".
    PrefabNodePaths at(row);
    at.At("Empty");
    at.At("Bg").Add("UISprite");
    for (const char* label : {"Tag", "Value/Name", "Value/Num", "Hint"}) Label(at.At(label));
    at.At("Progress").Add("UIProgressBar");
    at.At("Progress/Fill").Add("UISprite");
    at.At("Path").Position({10.0f, 0.0f, 0.0f}).Add("UISprite").Set("mWidth", 120).Set("mHeight", 4);
    // The row's script goes on the template and the grid's script on the node above it, next to
    // the UIGrid.
    row.Add("UIEquipPropertyInfo");
    node.Add("UIEquipPropertyGrid");
}

std::unique_ptr<PrefabBuilder> EquipPromoteWindowBuilder::Window() {
    auto prefab = std::make_unique<PrefabBuilder>(EquipPromoteController::PromotePanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);

    PrefabNode& left = at.At(UIequip_promote_panel::LeftPath);
    // The constants of UIEquipLeftPanel are relative to the left column, so they need their own
    // path helper. Passing them to the root's helper would build the nodes at the wrong level.
    PrefabNodePaths leftAt(left);
    Label(leftAt.At(UIEquipLeftPanel::TitlePath));
    // Only the place list's rows carry a name and a level. The worn list uses the shared row as it
    // is, which is why its returned row is ignored.
    PrefabNode& placeRow = RowList(leftAt.At(UIEquipLeftPanel::PlaceListPath));
    Label(placeRow.Child("Name"));
    Label(placeRow.Child("Level"));
    RowList(leftAt.At(UIEquipLeftPanel::WornListPath));
    leftAt.At(UIEquipLeftPanel::PlaceTabsPath).Add("UITabGroup").Set("callOnStart", false);
    for (const char* tab : {UIEquipLeftPanel::WornTabPath, UIEquipLeftPanel::BagTabPath}) {
        PrefabNode& node = leftAt.At(tab);
        node.Add("UITab");
        node.Add("BoxCollider");
    }
    CurrencyParts(leftAt.At(UIEquipLeftPanel::CurrencyPath));
    leftAt.At(UIEquipLeftPanel::ClosePath).Add("BoxCollider");
    // The node stays bare, but the call is needed to create it.
    leftAt.At(UIEquipLeftPanel::EmptyPath);

    PrefabNode& bottom = at.At(UIequip_promote_panel::BottomPath);
    PrefabNode& tabs = bottom.Child(UIEquipBottomPanel::TabsPath);
    tabs.Add("UITabGroup").Set("callOnStart", false);
    // The index serves both as a position in TabNames and as a value compared with Stamp, so the
    // order of the names has to match the constants.
    for (int i = 0; i < UIEquipBottomPanel::TabCount; ++i) {
        PrefabNode& tab = tabs.Child(UIEquipBottomPanel::TabNames[i]);
        tab.Add("UITab");
        tab.Add("BoxCollider");
        // Every tab except Stamp gets a red point, and it starts hidden. Code that looks for one
        // under each tab must allow for that gap.
        if (i != UIEquipBottomPanel::Stamp) tab.Child(UIEquipBottomPanel::RedPointName).Active(false);
    }
    bottom.Child(UIEquipBottomPanel::HeaderPath);
    PrefabNode& gotoAdvance = bottom.Child(UIEquipBottomPanel::GotoAdvancePath);
    gotoAdvance.Add("BoxCollider");
    gotoAdvance.Child(UIEquipBottomPanel::RedPointName).Active(false);

    // Both nodes are left empty: the content node is built without a tab in it, and the tabs are
    // separate prefabs.
    at.At(UIequip_promote_panel::ContentPath);
    at.At(UIequip_promote_panel::ScriptPath);
    root.Add("UIequip_promote_panel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> EquipPromoteWindowBuilder::StrengthenTab() {
    auto prefab = std::make_unique<PrefabBuilder>(UIequip_promote_panel::TabPrefabName(PROMOTE_STRENGTHEN));
    PrefabNode& root = prefab->root();
    PrefabNodePaths at(root);
    ItemWindowFixture::ItemSlot(at.At("EquipSlot"), false);
    ItemWindowFixture::ItemSlot(at.At("CostSlot"), false);
    PrefabNode& levelView = at.At("LevelView");
    levelView.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, 0.0f, 600.0f, 120.0f));
    levelView.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Horizontal));
    // Both components belong on the same node, so this relies on a repeated path leading back to
    // the node made the first time.
    at.At("LevelView/Grid").Add("UIGrid");
    at.At("LevelView/Grid").Add("UICenterOnChild");
    at.At("Ring").Add("UISprite");
    PrefabNode& button = at.At("StrengthenBtn");
    button.Add("UISprite").Set("mSpriteName", "btn_yellow");
    button.Add("BoxCollider");
    button.Add("UIButton");
    for (const char* label : {"StrengthenBtn/Label", "SlotName", "SlotLevel", "Values/Total", "Values/TotalRange",
                              "Values/LevelName", "Values/LevelValue", "Values/LevelRange", "Cost/Silver",
                              "Cost/Other", "ResonantTip/Label", "ResonantBtn/Label"})
        Label(at.At(label));
    at.At("Attr");
    at.At("Extra");
    for (const char* effect : {"RingEffect", "FullEffect", "ResonantEffect"}) at.At(effect).Add("UIParticleController");
    at.At("ResonantTip").Active(false);
    at.At("RuleBtn").Add("BoxCollider");
    // The effect is nested in three levels: a particle controller at
    // "StrengthenEffect/Step1/Effect1", a UIEffectSubTemplete on each step, and the
    // UIEffectTemplete on the top node. Final sits beside the steps and has no sub-template of its
    // own.
    PrefabNode& effect = at.At("StrengthenEffect");
    for (const char* step : {"Step1", "Step2"}) {
        // The std::string is needed because a literal and a const char* cannot be added.
        at.At(std::string("StrengthenEffect/") + step + "/Effect1").Add("UIParticleController");
        at.At(std::string("StrengthenEffect/") + step).Add("UIEffectSubTemplete");
    }
    at.At("StrengthenEffect/Final").Add("UIParticleController");
    effect.Add("UIEffectTemplete");
    // The template is a child of the tab's root and not of "LevelView/Grid", so the grid starts
    // empty and does not count it as a cell.
    PrefabNode& level = at.At("LevelTemplate");
    Label(level.Child("Name"));
    for (const char* sprite : {"Fg", "Bg", "State", "Deco1", "Deco2"}) level.Child(sprite).Add("UISprite");
    level.Add("UIProgressBar");
    level.Add("BoxCollider");
    level.Add("UIStrengthenLevel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> EquipPromoteWindowBuilder::AdvanceTab() {
    auto prefab = std::make_unique<PrefabBuilder>(UIequip_promote_panel::TabPrefabName(PROMOTE_ADVANCE));
    PrefabNode& root = prefab->root();
    PrefabNodePaths at(root);
    at.At("Nothing");
    Label(at.At("Text"));
    Label(at.At("Content/Name"));
    for (const char* slot : {"Content/Piece", "Content/Result", "Content/Cost/Item"})
        ItemWindowFixture::ItemSlot(at.At(slot), true);
    // This slot stands apart from the loop because it is built with different flags.
    ItemWindowFixture::ItemSlot(at.At("Content/Cost/Piece"), false, false, false, true);
    at.At("Content/Cost/Currency").Add("NewUIRichLabel");
    PropertyGrid(at.At("Content/Attr/Current"));
    // The next grid is one level deeper than the current one. Stage and Top are then its siblings;
    // directly under the UIGrid they would be arranged as if they were rows.
    PropertyGrid(at.At("Content/Attr/Next/Grid"));
    at.At("Content/Attr/Next/Stage");
    at.At("Content/Attr/Next/Top");
    PrefabNode& advance = at.At("Content/Buttons/Advance");
    advance.Add("UISprite");
    advance.Add("BoxCollider");
    advance.Add("UIButton");
    for (const char* button : {"Content/CompareBtn", "Content/SuitBtn", "Content/RuleBtn"}) at.At(button).Add("BoxCollider");
    // Both marks and the four power labels below start hidden, so a test that expects one visible
    // needs the tab's code to switch it on.
    at.At("Content/CompareBtn/Mark").Active(false);
    at.At("Content/SuitBtn/Mark").Active(false);
    for (const char* label : {"CurCaption", "NextCaption", "Cur", "Next"})
        Label(at.At(std::string("Content/Power/") + label).Active(false));
    return prefab;
}

std::unique_ptr<PrefabBuilder> EquipPromoteWindowBuilder::CurrencyBar() {
    auto prefab = std::make_unique<PrefabBuilder>(MoneyPanelToAdd::BarPanelName);
    // The parts go straight onto the root, whereas in the window they hang below the left column's
    // currency node.
    CurrencyParts(prefab->root());
    return prefab;
}

// Only the window gets a Panel call; the tabs and the bar are registered as prefabs alone. The
// refine, engrave and gem tabs are left to EquipPromoteTabBuilder::Install, so a test that
// switches to one of them needs both.
void EquipPromoteWindowBuilder::Install(UiPanelFixture& ui) {
    ui.Panel(EquipPromoteController::PromotePanelName, 2);
    ui.Prefab(EquipPromoteController::PromotePanelName, *Window());
    ui.Prefab(UIequip_promote_panel::TabPrefabName(PROMOTE_STRENGTHEN), *StrengthenTab());
    ui.Prefab(UIequip_promote_panel::TabPrefabName(PROMOTE_ADVANCE), *AdvanceTab());
    ui.Prefab(MoneyPanelToAdd::BarPanelName, *CurrencyBar());
}

}  // namespace zt::testing
