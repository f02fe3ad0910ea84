/*
 * Builds the prefabs of the three fashion windows in memory and hands them to a UI fixture. Each
 * builder takes the prefab's name from FashionManager and most child paths from constants of the
 * panel and row classes, so a changed constant moves the node with it. Nodes are made and reached
 * through PrefabNodePaths, get their widgets, and the window's own component goes on the root
 * last, once the whole tree stands. Install runs the three builders and registers each result
 * under the name it was built with.
 */
#include "testing/FashionWindowBuilder.h"

#include <string>
#include <utility>

#include "features/fashion/FashionManager.h"
#include "features/fashion/UIfashion_quailty_panel.h"
#include "features/fashion/UIFashionColourPanel.h"
#include "features/fashion/UIRandomColorPanel.h"
#include "features/fashion/UISelectColorPanel.h"
#include "features/fashion/UInew_fashion_panel.h"
#include "testing/ItemWindowFixture.h"
#include "testing/PrefabParts.h"
#include "testing/UiPanelFixture.h"

namespace zt::testing {

using prefabparts::Button;
using prefabparts::Label;

std::unique_ptr<PrefabBuilder> FashionWindowBuilder::QualityPanel() {
    using P = UIfashion_quailty_panel;
    auto prefab = std::make_unique<PrefabBuilder>(FashionManager::QualityPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    // At serves both to create a node and to reach it again: the builders below ask for the same
    // path several times to add more to one node.
    for (const char* button : {P::CloseBtnPath, P::MaskPath, P::UpBtnPath}) Button(at.At(button));
    // Called only for the node it leaves in the tree; no component is put on it here.
    at.At(P::TopGradePath);
    for (const char* label : {P::CostPath, P::CaptionPath, P::TipPath, P::LevelPath, P::PowerPath}) Label(at.At(label));
    at.At(P::GridPath).Add("UIGrid");
    // This reference is used again after more nodes are added, so the builder counts on nodes
    // staying where they are while the tree grows.
    PrefabNode& row = at.At(P::RowPath);
    // The property's constants are relative to the row, so they are joined to RowPath to give a
    // path from the root.
    Label(at.At(std::string(P::RowPath) + "/" + UIFashionQualityProp::NamePath));
    // The value child has no label: the row adds one when it first shows.
    at.At(std::string(P::RowPath) + "/" + UIFashionQualityProp::ValuePath);
    row.Add("UIFashionQualityProp");
    root.Add("UIfashion_quailty_panel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> FashionWindowBuilder::FashionPanel() {
    using P = UInew_fashion_panel;
    auto prefab = std::make_unique<PrefabBuilder>(FashionManager::FashionPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    const std::string tabs = P::TabListPath;
    // The row is made before its list gets a component because itemTemplate needs the node to
    // point at. Asking for it first also brings the list node into being as its parent.
    PrefabNode& tab = at.At(tabs + "/Row");
    at.At(tabs).Add("UIListView").Set("itemTemplate", tab).Set("maxInstance", 10).Set("maxPerLine", 1);
    // Here the item slot is a child of the row, beside the name and the red point. In the fashion
    // list below, the row itself is the slot.
    ItemWindowFixture::ItemSlot(at.At(tabs + "/Row/Slot"), true, false, false, true);
    Label(at.At(tabs + "/Row/Name"));
    at.At(tabs + "/Row/RedPoint").Add("UISprite");
    tab.Add("UIFashionPosItem");
    const std::string list = P::FashionListPath;
    PrefabNode& row = at.At(list + "/Row");
    at.At(list).Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    ItemWindowFixture::ItemSlot(row, true, false, false, true);
    row.Add("UIFahionListItem");
    for (const char* button : {P::CloseBtnPath, P::ResetBtnPath, P::UnlockBtnPath, P::SwitchBtnPath, P::UpBtnPath})
        Button(at.At(button));
    // Kept out of the loop above because this node also gets a UIButton added explicitly on the
    // next line.
    Button(at.At(P::ColourBtnPath));
    at.At(P::ColourBtnPath).Add("UIButton");
    at.At(P::AvatarPath);
    for (const char* label : {P::NamePath, P::DesPath, P::PosTitlePath, P::UnSelectHintPath, P::UnlockHintPath,
                              P::Drop1Path, P::Drop2Path, P::DressHintPath, P::SwitchLabelPath, P::ColourLabelPath,
                              P::LevelPath, P::CaptionPath, P::ProgressLabelPath})
        Label(at.At(label));
    // These nodes are needed for their place in the tree alone, so they get no component of their
    // own here.
    for (const char* object : {P::NotDefaultPath, P::UnSelectPath, P::UnlockPath, P::DressPath, P::ColourAreaPath})
        at.At(object);
    at.At(P::UpRedPointPath).Add("UISprite");
    at.At(P::DropGridPath).Add("UIGrid");
    ItemWindowFixture::ItemSlot(at.At(P::CostPath), true);
    at.At(P::SwatchGridPath).Add("UIGrid");
    const std::string swatch = P::SwatchPath;
    // The swatch's child names are literals rather than class constants, so a rename has to be
    // repeated here by hand.
    for (const char* sprite : {"Colour1", "Colour2", "Frame"}) at.At(swatch + "/" + sprite).Add("UISprite");
    at.At(swatch + "/Selected");
    Label(at.At(swatch + "/Default"));
    Button(at.At(swatch));
    at.At(swatch).Add("UIColourItem");
    at.At(P::ProgressPath).Add("UIProgressBar");
    root.Add("UInew_fashion_panel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> FashionWindowBuilder::ColourPanel() {
    using P = UIFashionColourPanel;
    auto prefab = std::make_unique<PrefabBuilder>(FashionManager::ColourPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    const std::string bottom = P::BottomTabsPath;
    at.At(bottom).Add("UITabGroup").Set("callOnStart", false);
    // These names carry their own leading slash and are appended straight to the tab group's path.
    for (const char* tab : {"/Colour", "/Second", "/Third"}) at.At(bottom + tab).Add("UITab");
    Button(at.At(P::CloseBtnPath));
    for (const char* label : {P::TitlePath, P::NamePath, P::DesPath, P::SlnCaptionPath}) Label(at.At(label));
    at.At(P::AvatarPath);
    const std::string list = P::FashionListPath;
    PrefabNode& row = at.At(list + "/Row");
    at.At(list).Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    ItemWindowFixture::ItemSlot(at.At(list + "/Row/Slot"), true, false, false, true);
    row.Add("UIFashionItem");
    // Solutions and blocks share one slot layout and one item component, so a change in this loop
    // reaches both grids. The template paths start at the root and are not joined to the grid's
    // path.
    for (const auto& [grid, item] : {std::pair{P::SlnGridPath, P::SlnTemplatePath}, std::pair{P::BlockGridPath, P::BlockTemplatePath}}) {
        at.At(grid).Add("UIGrid");
        // The pair holds plain character pointers, which cannot be joined with +, so the path is
        // first copied into a string.
        const std::string slot = item;
        at.At(slot + "/Colour").Add("UISprite");
        at.At(slot + "/Selected");
        at.At(slot + "/Lock");
        Label(at.At(slot + "/Num"));
        Button(at.At(slot));
        at.At(slot).Add("UIFashionSlnItem");
    }
    at.At(P::PageTabsPath).Add("UITabGroup").Set("callOnStart", false);
    for (const char* tab : {P::RandomTabPath, P::SelectTabPath}) at.At(tab).Add("UITab");
    // The random colour page.
    const std::string random = P::RandomPagePath;
    using R = UIRandomColorPanel;
    // The page classes' constants are relative to their page, so each one is prefixed with the
    // page's path. The same holds for the picker page below.
    for (const char* button : {R::PreviewBtnPath, R::SaveBtnPath, R::RollBtnPath}) Button(at.At(random + "/" + button));
    Label(at.At(random + "/" + R::PreviewLabelPath));
    PrefabNode& wheel = at.At(random + "/" + R::WheelPath);
    wheel.Add("UISprite");
    // The tween starts disabled, so the wheel rests until something enables it.
    wheel.Add("TweenRotation").Set("duration", WheelSeconds).Enabled(false);
    ItemWindowFixture::ItemSlot(at.At(random + "/" + R::CostPath), true);
    // The play time of 0.8 s is 0.3 s longer than the wheel's turn of 0.5 s; keep the two in step
    // when changing either.
    at.At(random).Add("UIRandomColorPanel").Set("animTime", PlayAnimSeconds);
    // The colour picker page.
    const std::string pick = P::SelectPagePath;
    using S = UISelectColorPanel;
    ItemWindowFixture::ItemSlot(at.At(pick + "/" + S::CostPath), true);
    Button(at.At(pick + "/" + S::ApplyBtnPath));
    for (const char* label : {S::PickedPath, S::NoColourPath}) Label(at.At(pick + "/" + label));
    const std::string colours = pick + "/" + S::ListPath;
    PrefabNode& colourRow = at.At(colours + "/Row");
    at.At(colours).Add("UIListView").Set("itemTemplate", colourRow).Set("maxInstance", 10).Set("maxPerLine", 1);
    at.At(colours + "/Row/Icon").Add("UISprite");
    at.At(colours + "/Row/Selected");
    // The row itself is the button, so the picker row needs no separate button child.
    Button(colourRow);
    colourRow.Add("UISelectColorItem");
    at.At(pick).Add("UISelectColorPanel");
    root.Add("UIFashionColourPanel");
    return prefab;
}

// Each window is registered in two steps under one name, first its panel row and then its prefab.
// The builder's result is a temporary that is destroyed at the end of its statement, so Prefab
// must take what it needs before it returns.
void FashionWindowBuilder::Install(UiPanelFixture& ui) {
    ui.Panel(FashionManager::ColourPanelName, 2, false, true);
    ui.Prefab(FashionManager::ColourPanelName, *ColourPanel());
    ui.Panel(FashionManager::FashionPanelName, 2);
    ui.Prefab(FashionManager::FashionPanelName, *FashionPanel());
    ui.Panel(FashionManager::QualityPanelName, 3);
    ui.Prefab(FashionManager::QualityPanelName, *QualityPanel());
}

}  // namespace zt::testing
