/*
 * Builds the prefabs of the skill page and its rune board, and registers both with a UI fixture.
 * Each builder creates a root with its panel components, then places labels, buttons and sprites
 * at the paths the panel classes declare. `Tree` turns those paths into nodes and gives widgets of
 * one kind the same size. Parts that start hidden are made inactive here.
 */
#include "testing/SkillPagePrefab.h"

#include <string>

#include "combat/ui/UISkillPanel.h"
#include "combat/ui/UISkillRuneBoardPanel.h"
#include "testing/ItemWindowFixture.h"
#include "testing/SkillScreensPrefab.h"
#include "testing/UiPanelFixture.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

namespace {
// Child paths to their nodes, with the labels and buttons the pages find there.
class Tree : public PrefabNodePaths {
public:
    using PrefabNodePaths::PrefabNodePaths;
    void Label(const std::string& path) { At(path).Add("UILabel").Set("mWidth", 200).Set("mHeight", 40); }
    // Unlike the label, a button needs three components: the sprite gives it an 80 by 40 widget,
    // the collider receives the taps. The collider is given no size here.
    void Button(const std::string& path) {
        PrefabNode& node = At(path);
        node.Add("UISprite").Set("mWidth", 80).Set("mHeight", 40);
        node.Add("UIButton");
        node.Add("BoxCollider");
    }
};
}  // namespace

std::unique_ptr<PrefabBuilder> SkillPagePrefab::BoardPanel() {
    using B = UISkillRuneBoardPanel;
    auto prefab = std::make_unique<PrefabBuilder>(B::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Add("UISkillRuneBoardPanel");
    // Paths below are relative to the content object, not to the panel's root.
    Tree content(root.Child(B::ContentPath));
    content.At(B::SkillRootPath);
    content.At(B::RuneRootPath);
    for (const char* path : {B::ActionButtonPath, B::SkillMoreInfoPath, B::RuneActionButtonPath, B::EquipButtonPath,
                             B::RuneMoreInfoPath})
        content.Button(path);
    for (const char* path : {B::NamePath, B::LevelPath, B::DesPath, B::NextDesPath, B::ExpCostPath, B::MoneyCostPath,
                             B::RequireLevelPath, B::ActionLabelPath, B::RuneElementPath, B::CdPath,
                             B::RuneActionLabelPath, B::EquipLabelPath, B::CostCaptionPath, B::RequirePath,
                             B::RuneCostCountPath, B::RuneCostOwnedPath})
        content.Label(path);
    content.At(B::ExpIconPath).Add("UISprite");
    ItemWindowFixture::ItemSlot(content.At(B::RuneCostItemPath), false);
    return prefab;
}

std::unique_ptr<PrefabBuilder> SkillPagePrefab::SkillPanel() {
    using P = UISkillPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Add("UISkillPanel");
    Tree page(root);
    PrefabNode& list = page.At(P::SkillListPath);
    // The pattern for the list view's rows, inactive so that it does not appear as a row itself.
    PrefabNode& row = list.Child("Row").Active(false);
    SkillScreensPrefab::SkillWidget(row);
    row.Add("UISkillItem");
    // Read as centre and size, the clip range runs from y = 0 down to -1000 and is 100 wide:
    // exactly ten rows of 100, matching `maxInstance`.
    list.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, -500.0f, 100.0f, 1000.0f));
    list.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    list.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    page.At(P::CurrencyBarPath);
    page.At(P::DetailPath).Active(false);
    SkillScreensPrefab::SkillWidget(page.At(P::SlotAPath));
    SkillScreensPrefab::SkillWidget(page.At(P::SlotBPath));
    // The anchors stand at x = -300, 0 and 300; the middle one needs no position.
    page.At(P::LeftAnchorPath).Position({-AnchorSpacing, 0, 0});
    page.At(P::CenterAnchorPath);
    page.At(P::RightAnchorPath).Position({AnchorSpacing, 0, 0});
    for (const char* path : {P::ReturnPath, P::LeftPath, P::RightPath, P::CaseChangePath, P::CaseRecommendPath,
                             P::EnableCasePath, P::CloseCasePath, P::ConfirmRenamePath, P::CancelRenamePath,
                             P::OtherSkillPath})
        page.Button(path);
    for (const char* path : {P::ExpLabelPath, P::SkillPowerPath, P::CaseNamePath}) page.Label(path);
    page.At(P::ExpIconPath).Add("UISprite");
    page.At(P::Part4Path).Active(false);
    // The prefix is written out here and not taken from `P::Part4Path`, so the two must be kept in
    // step. Cards are numbered from 0.
    for (int i = 0; i < P::RuneCaseCards; ++i) SkillScreensPrefab::RuneCaseCard(page.At("Part4/Case" + std::to_string(i)));
    page.At(P::RenamePath).Active(false);
    PrefabNode& input = page.At(P::RenameInputPath);
    // The label is made first because the input component needs its handle.
    auto inputLabel = input.Child("Label").Add("UILabel");
    input.Add("UIInput").Set("label", inputLabel);
    return prefab;
}

// Each builder is a temporary that is destroyed at the end of its statement, so the fixture has it
// only during the `Prefab` call.
void SkillPagePrefab::Install(UiPanelFixture& ui) {
    ui.Panel(UISkillRuneBoardPanel::PanelName, 2);
    ui.Prefab(UISkillRuneBoardPanel::PanelName, *BoardPanel());
    ui.Panel(UISkillPanel::PanelName, 1);
    ui.Prefab(UISkillPanel::PanelName, *SkillPanel());
}

}  // namespace zt::testing
