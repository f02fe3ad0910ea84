/*
 * Builds, node by node, the prefabs for three tabs of the equipment promotion window and for the
 * engrave resonance panel. Each building function returns a fresh PrefabBuilder whose paths and
 * components are spelled out here, with repeated parts coming from the local helpers,
 * ItemWindowFixture's item slots and EquipPromoteWindowBuilder's property grid. The results leave
 * by two routes: Install registers them with a UiPanelFixture, while AddDemoPanels hands them,
 * together with the window's own prefabs, to a callback. Both routes use the same name expression
 * that the prefab was built with, and the two must stay equal.
 */
#include "testing/EquipPromoteTabBuilder.h"

#include <string>

#include "features/equip/EquipPromoteController.h"
#include "features/equip/UIequip_promote_panel.h"
#include "features/items/CCurrencyTopPanel.h"
#include "testing/EquipPromoteWindowBuilder.h"
#include "testing/ItemWindowFixture.h"
#include "testing/UiPanelFixture.h"

namespace zt::testing {

namespace {
// The size is the same whatever the text. An empty text leaves the "text" property unset, so the
// label keeps its component's default.
void Label(PrefabNode& node, const std::string& text = {}) {
    auto label = node.Add("UILabel").Set("mWidth", 200).Set("mHeight", 40);
    if (!text.empty()) label.Set("text", text);
}
// Puts sprite, collider and button on one node. Places that need no sprite or UIButton add a bare
// BoxCollider themselves instead of calling this.
void Button(PrefabNode& node) {
    node.Add("UISprite");
    node.Add("BoxCollider");
    node.Add("UIButton");
}
}  // namespace

std::unique_ptr<PrefabBuilder> EquipPromoteTabBuilder::RefineTab() {
    auto prefab = std::make_unique<PrefabBuilder>(UIequip_promote_panel::TabPrefabName(PROMOTE_REFINE));
    PrefabNodePaths at(prefab->root());
    // A path used as a whole statement still matters: the At call creates the node even though no
    // component is added to it.
    at.At("Empty");
    Label(at.At("Item/Name"));
    Label(at.At("Item/StampInfo"));
    ItemWindowFixture::ItemSlot(at.At("Item/EquipSlot"), true);
    at.At("Item/StampHint/GoStampBtn").Add("BoxCollider");
    Label(at.At("Item/Refine/RefineCount"));
    at.At("Item/Refine/Quality").Add("UISprite");
    ItemWindowFixture::ItemSlot(at.At("Item/Refine/CostSlot"), false);
    at.At("Item/Refine/Cost").Add("NewUIRichLabel");
    // Both sides get the same nodes, so a part added for one exists for the other. The trailing
    // slash belongs to the prefix: side + "Power" gives "Item/Refine/Current/Power". The loop
    // variable is a std::string because + cannot join two C strings.
    for (const std::string side : {"Item/Refine/Current/", "Item/Refine/Pending/"}) {
        at.At(side + "Empty");
        at.At(side + "Content");
        Label(at.At(side + "Power"));
        Label(at.At(side + "Extra"));
        at.At(side + "Arrow").Add("UISprite");
        EquipPromoteWindowBuilder::PropertyGrid(at.At(side + "Grid"));
    }
    // The first refine button and the save and repeat buttons have separate parents, so either
    // group can be switched on or off as a whole.
    at.At("Item/Refine/RefineGroup/RefineBtn").Add("BoxCollider");
    Button(at.At("Item/Refine/ReRefineGroup/SaveBtn"));
    at.At("Item/Refine/ReRefineGroup/ReStampBtn").Add("BoxCollider");
    at.At("Item/Refine/ReRefineGroup/ReRefineBtn").Add("BoxCollider");
    Label(at.At("Item/Refine/ReRefineGroup/ReRefineBtn/Label"));
    at.At("Item/Refine/CompareBtn").Add("BoxCollider");
    at.At("Item/Refine/CompareBtn/Better");
    at.At("Item/Refine/Effect").Add("UIParticleController");
    at.At("Item/Refine/RuleBtn").Add("BoxCollider");
    return prefab;
}

// The count changes nothing but the number of background sprites. Install and AddDemoPanels pass
// no argument and so get the default.
std::unique_ptr<PrefabBuilder> EquipPromoteTabBuilder::EngraveTab(int places) {
    auto prefab = std::make_unique<PrefabBuilder>(UIequip_promote_panel::TabPrefabName(PROMOTE_ENGRAVE));
    PrefabNodePaths at(prefab->root());
    Label(at.At("PosLabel"));
    ItemWindowFixture::ItemSlot(at.At("EquipSlot"), true);
    // Names count from 0: eight places give "AttrBgs/0" to "AttrBgs/7". With zero places the loop
    // does not run and AttrBgs itself is missing, as no other line asks for it.
    for (int i = 0; i < places; ++i) at.At("AttrBgs/" + std::to_string(i)).Add("UISprite");
    Label(at.At("Locked/Level"));
    for (const std::string side : {"Open/Current/", "Open/Pending/"}) {
        Label(at.At(side + "Power"));
        at.At(side + "Arrow").Add("UISprite");
        EquipPromoteWindowBuilder::PropertyGrid(at.At(side + "Grid"));
    }
    ItemWindowFixture::ItemSlot(at.At("Open/CostSlot"), false);
    at.At("Open/Cost").Add("NewUIRichLabel");
    Button(at.At("Open/SaveGroup/SaveBtn"));
    at.At("Open/SaveGroup/ReEngraveBtn").Add("BoxCollider");
    Label(at.At("Open/SaveGroup/ReEngraveBtn/Label"));
    at.At("Open/EngraveGroup/EngraveBtn").Add("BoxCollider");
    at.At("Open/FlyEffect").Add("UIParticleController");
    at.At("Open/RuleBtn").Add("BoxCollider");
    Label(at.At("Resonate/Name"));
    Label(at.At("Resonate/State"));
    // These two labels are built with a text of their own, so code that reads them finds these
    // strings and not the component's default.
    Label(at.At("Resonate/Color1"), "resonance");
    Label(at.At("Resonate/Color2"), "thresholds");
    // The marks count from 1, unlike the places above. Label and Active hang below the mark's
    // sprite node, as in "Resonate/1/Active".
    for (const std::string mark : {"Resonate/1", "Resonate/2", "Resonate/3"}) {
        at.At(mark).Add("UISprite");
        Label(at.At(mark + "/Label"));
        at.At(mark + "/Active");
    }
    at.At("Resonate/TipsBtn").Add("BoxCollider");
    at.At("Resonate/Effect").Add("UIParticleController");
    at.At("Resonate/UpEffect").Add("UIParticleController");
    return prefab;
}

std::unique_ptr<PrefabBuilder> EquipPromoteTabBuilder::GemTab() {
    auto prefab = std::make_unique<PrefabBuilder>(UIequip_promote_panel::TabPrefabName(PROMOTE_GEM));
    PrefabNodePaths at(prefab->root());
    // Each effect is a sibling of its hole, not a child: i = 1 gives "Hole1" and "Hole1Effect".
    // Hiding a hole therefore leaves its effect node as it was.
    for (int i = 1; i <= 4; ++i) {
        ItemWindowFixture::ItemSlot(at.At("Hole" + std::to_string(i)), true, false, false, true);
        at.At("Hole" + std::to_string(i) + "Effect").Add("UIParticleController");
    }
    at.At("ResonateEffect").Add("UIParticleController");
    for (const char* button : {"ResonantBtn", "TransBtn", "ShopBtn"}) Button(at.At(button));
    for (const char* label : {"TotalAttr", "HoleName", "ResonateLabel", "EmptyHint"}) Label(at.At(label));
    // The row has to exist before the list's components are set, because itemTemplate points at
    // it. The parts added below go through the same "GemList/Row" path and so end up in that
    // template.
    PrefabNode& row = at.At("GemList/Row");
    at.At("GemList").Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    ItemWindowFixture::ItemSlot(at.At("GemList/Row/Slot"), false);
    Label(at.At("GemList/Row/Name"));
    Label(at.At("GemList/Row/Attr"));
    at.At("GemList/Row/InlayBtn").Add("BoxCollider");
    at.At("GemList/Row/CompoundBtn").Add("BoxCollider");
    for (const char* button : {"OptionFrame/UpBtn", "OptionFrame/DownBtn", "OptionFrame/CloseBtn"})
        at.At(button).Add("BoxCollider");
    at.At("Unused");
    at.At("RuleBtn").Add("BoxCollider");
    return prefab;
}

std::unique_ptr<PrefabBuilder> EquipPromoteTabBuilder::EngraveResonatePanel() {
    auto prefab = std::make_unique<PrefabBuilder>(EquipPromoteController::EngraveResonatePanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    PrefabNode& row = at.At("Rows/Row");
    at.At("Rows").Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 5).Set("maxPerLine", 1);
    Label(at.At("Rows/Row/Title"));
    // A second template sits inside the row template: Lines is a grid whose Template is a label
    // with another label, Value, beneath it.
    at.At("Rows/Row/Lines").Add("UIGrid");
    Label(at.At("Rows/Row/Lines/Template"));
    Label(at.At("Rows/Row/Lines/Template/Value"));
    at.At("Rows/Row/Separator");
    at.At("Rows/Row/Active");
    Label(at.At("Desc"));
    at.At("CloseBtn").Add("BoxCollider");
    at.At("Mask").Add("BoxCollider");
    root.Add("UIequip_engrave_resonate");
    return prefab;
}

// Each builder is a temporary that dies at the end of its statement, so Prefab must be done with
// it, or have copied it, on return. The window itself and its strengthen and advance tabs come
// from EquipPromoteWindowBuilder::Install.
void EquipPromoteTabBuilder::Install(UiPanelFixture& ui) {
    ui.Prefab(UIequip_promote_panel::TabPrefabName(PROMOTE_REFINE), *RefineTab());
    ui.Prefab(UIequip_promote_panel::TabPrefabName(PROMOTE_ENGRAVE), *EngraveTab());
    ui.Prefab(UIequip_promote_panel::TabPrefabName(PROMOTE_GEM), *GemTab());
    ui.Panel(EquipPromoteController::EngraveResonatePanelName, 3);
    ui.Prefab(EquipPromoteController::EngraveResonatePanelName, *EngraveResonatePanel());
}

// The reference given to the callback is valid only during that call, so it must copy what it
// wants to keep. No panel configuration is made here, unlike in the two Install functions. An
// empty function throws std::bad_function_call.
void EquipPromoteTabBuilder::AddDemoPanels(
    const std::function<void(const std::string&, const PrefabBuilder&)>& add) {
    add(EquipPromoteController::PromotePanelName, *EquipPromoteWindowBuilder::Window());
    add(MoneyPanelToAdd::BarPanelName, *EquipPromoteWindowBuilder::CurrencyBar());
    add(UIequip_promote_panel::TabPrefabName(PROMOTE_STRENGTHEN), *EquipPromoteWindowBuilder::StrengthenTab());
    add(UIequip_promote_panel::TabPrefabName(PROMOTE_ADVANCE), *EquipPromoteWindowBuilder::AdvanceTab());
    add(UIequip_promote_panel::TabPrefabName(PROMOTE_REFINE), *RefineTab());
    add(UIequip_promote_panel::TabPrefabName(PROMOTE_ENGRAVE), *EngraveTab());
    add(UIequip_promote_panel::TabPrefabName(PROMOTE_GEM), *GemTab());
    add(EquipPromoteController::EngraveResonatePanelName, *EngraveResonatePanel());
}

}  // namespace zt::testing
