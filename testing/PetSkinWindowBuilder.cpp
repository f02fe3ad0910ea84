/*
 * Builds the three pet skin windows as prefab trees and registers them with the UI fixture in two
 * combinations. Each builder starts with a root and its UIPanel, fills in children through a path
 * map, and adds the window's own component to the root last. List views and the unlock button
 * point at other parts of the tree by id, so the part referred to has to exist when the field is
 * set, though it may be filled in later. Install covers the suit and power windows, while
 * InstallWithSkinWindow adds the skin window beneath them.
 */
#include "testing/PetSkinWindowBuilder.h"

#include <string>

#include "features/pets/PetPropertyTabItem.h"
#include "features/pets/UIPetHuanhuaPanel.h"
#include "features/pets/UIPetSkinAddPowerPanel.h"
#include "features/pets/UIPetSkinSuitPanel.h"
#include "testing/ItemWindowFixture.h"
#include "testing/PrefabParts.h"
#include "testing/UiPanelFixture.h"

namespace zt::testing {

using prefabparts::Button;
using prefabparts::CurrencyNode;
using prefabparts::Label;

std::unique_ptr<PrefabBuilder> PetSkinWindowBuilder::SkinAddPowerPanel() {
    using P = UIPetSkinAddPowerPanel;
    using Row = UIPetSkinAddPowerItem;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    PrefabNode& background = at.At(P::BackgroundPath);
    background.Add("UISprite");
    background.Add("BoxCollider");
    at.At(P::TablePath).Add("UITable");
    for (const char* label : {P::PowerLabelPath, P::SkinCountPath, P::SuitCountPath}) Label(at.At(label));
    for (const char* grid : {P::SkinGridPath, P::SuitGridPath}) at.At(grid).Add("UIGrid");
    // The row template has no call of its own: At creates it as the missing parent of the first
    // label, and the second label finds it there.
    for (const char* label : {Row::NameLabelPath, Row::ValueLabelPath})
        Label(at.At(std::string(P::RowTemplatePath) + "/" + label));
    root.Add("UIPetSkinAddPowerPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> PetSkinWindowBuilder::SkinSuitPanel() {
    using P = UIPetSkinSuitPanel;
    using Row = PetSkinSuitItem;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    for (const char* button : {P::CloseBtnPath, P::PropertyBtnPath}) {
        at.At(button).Add("UISprite");
        at.At(button).Add("BoxCollider");
    }
    const std::string row = std::string(P::SuitListPath) + "/Row";
    // Asking for the row here creates it while it is still empty. The field keeps only the row's
    // id, so the contents added to the row below still belong to the template.
    at.At(P::SuitListPath).Add("UIListView").Set("itemTemplate", at.At(row)).Set("maxInstance", 10).Set("maxPerLine", 1);
    // Resolves a path inside the suit row. The return type is spelled out because plain deduction
    // would drop the reference and yield a PrefabNode by value, so additions would miss the tree.
    auto in = [&](const char* path) -> PrefabNode& { return at.At(row + "/" + path); };
    for (const char* panel : {Row::SkinPanelPath, Row::AttrPanelPath}) in(panel).Add("UIPanel").Set("mDepth", 5);
    const std::string skinRow = std::string(Row::SkinListPath) + "/Row";
    // The skin list is nested in the suit row, giving SuitListPath/Row/SkinListPath/Row in full.
    // The repeated lookups of skinRow return one node, which therefore gets the slot, the collider
    // and the template reference.
    ItemWindowFixture::ItemSlot(in(skinRow.c_str()), false);
    in(skinRow.c_str()).Add("BoxCollider");
    in(Row::SkinListPath).Add("UIListView").Set("itemTemplate", in(skinRow.c_str())).Set("maxInstance", 10).Set("maxPerLine", 4);
    const std::string attrRow = std::string(Row::AttrListPath) + "/Row";
    for (const char* label : {PetSkinSuitItem_Attr::NameLabelPath, PetSkinSuitItem_Attr::ValueLabelPath})
        Label(in((attrRow + "/" + label).c_str()));
    in(Row::AttrListPath).Add("UIListView").Set("itemTemplate", in(attrRow.c_str())).Set("maxInstance", 10).Set("maxPerLine", 1);
    // The lookup alone creates the node; it stays without components and serves as a bare position
    // in the tree.
    in(Row::AttrAnchorPath);
    in(Row::ActiveBtnPath).Add("UISprite");
    in(Row::ActiveBtnPath).Add("BoxCollider");
    for (const char* mark : {Row::ReadyMarkPath, Row::ActivatedMarkPath, Row::SelectPath}) in(mark).Add("UISprite");
    Label(in(Row::NameLabelPath));
    root.Add("UIPetSkinSuitPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> PetSkinWindowBuilder::SkinPanel() {
    using P = UIPetHuanhuaPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    at.At(P::TablePath).Add("UITable");
    at.At(P::AvatarPath);
    for (const char* grid : {P::SkinGridPath, P::PropertyGridPath, P::CostGridPath, P::SuitSkinGridPath, P::SuitPropertyGridPath})
        at.At(grid).Add("UIGrid");
    for (const char* label : {P::NameLabelPath, P::DescLabelPath, P::SuitNameLabelPath}) Label(at.At(label));
    ItemWindowFixture::ItemSlot(at.At(P::SkinTemplatePath), true, false, false, true);
    ItemWindowFixture::ItemSlot(at.At(P::SuitSkinTemplatePath), true);
    ItemWindowFixture::ItemSlot(at.At(P::CostTemplatePath), false);
    ItemWindowFixture::ItemSlot(at.At(P::SkillSlotPath), false);
    PrefabNode& row = at.At(P::PropertyTemplatePath);
    // These lookups go through the same map that made the row, so the labels become its children
    // and no second template appears.
    for (const char* label : {PetPropertyTabItem::NameLabelPath, PetPropertyTabItem::ValueLabelPath})
        Label(at.At(std::string(P::PropertyTemplatePath) + "/" + label));
    row.Add("PetPropertyTabItem");
    at.At(P::UnlockRootPath);
    CurrencyNode(at.At(P::CurrencyPath));
    for (const char* button : {P::UnlockBtnPath, P::CloseBtnPath, P::PowerBtnPath, P::SuitBtnPath}) Button(at.At(button));
    // The handle stands for the label component, not its node, so the button's field below stores
    // the component's id. The caption must therefore be added before the button refers to it.
    auto caption = at.At(std::string(P::UnlockBtnPath) + "/Label").Add("UILabel");
    at.At(P::UnlockBtnPath).Add("UIButton").Set("label", caption);
    at.At(P::SuitRedPointPath).Add("UISprite");
    root.Add("UIPetHuanhuaPanel");
    return prefab;
}

// The layers rise in opening order: skin window 8, suit window 9, power window 10.
void PetSkinWindowBuilder::InstallWithSkinWindow(UiPanelFixture& ui) {
    ui.Panel(UIPetHuanhuaPanel::PanelName, 8);
    ui.Prefab(UIPetHuanhuaPanel::PanelName, *SkinPanel());
    ui.Panel(UIPetSkinSuitPanel::PanelName, 9);
    ui.Prefab(UIPetSkinSuitPanel::PanelName, *SkinSuitPanel());
    ui.Panel(UIPetSkinAddPowerPanel::PanelName, 10);
    ui.Prefab(UIPetSkinAddPowerPanel::PanelName, *SkinAddPowerPanel());
}

// Here the power window on layer 7 lies above the suit window on 6. The panel names are the same
// as in InstallWithSkinWindow, but the layers differ.
void PetSkinWindowBuilder::Install(UiPanelFixture& ui) {
    ui.Panel(UIPetSkinAddPowerPanel::PanelName, 7);
    ui.Prefab(UIPetSkinAddPowerPanel::PanelName, *SkinAddPowerPanel());
    ui.Panel(UIPetSkinSuitPanel::PanelName, 6);
    ui.Prefab(UIPetSkinSuitPanel::PanelName, *SkinSuitPanel());
}

}  // namespace zt::testing
