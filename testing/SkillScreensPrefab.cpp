/*
 * Assembles in code the node trees that the skill screens' scripts look up, adding components and
 * children to a given node or to the root of a new prefab. Child paths come mostly from the screen
 * classes' own constants, so a path changed there changes here too. Pieces nest: a rune icon
 * starts as a card slot, the skill widget holds rune icons, and the card panels reuse the same
 * slot. Where a script takes references instead of paths, the handles returned when components are
 * added go into its fields. Install registers the finished panels with the UI fixture.
 */
#include "testing/SkillScreensPrefab.h"

#include <string>
#include <vector>

#include "combat/ui/UIBuffIconManager.h"
#include "combat/ui/UIBuffTipsPanel.h"
#include "combat/ui/UIRuneCaseView.h"
#include "combat/ui/UIRuneItem.h"
#include "combat/ui/UIRuneTipsPanel.h"
#include "combat/ui/UISkillItemMono.h"
#include "combat/ui/UISkillMoreInfo.h"
#include "combat/ui/UISkillTipsPanel.h"
#include "testing/UiPanelFixture.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

namespace {

// Side of the square touch target; Tappable applies it to both widget and collider, so the touch
// area matches the drawn one.
constexpr int ButtonSize = 60;

// Picks the slot members that get a label; the other fourteen of 0 to 22 get a sprite. CardSlot
// derives both widget and record kind from it, so the two change together.
bool IsText(int member) {
    switch (member) {
        case 2: case 3: case 4: case 5: case 7: case 13: case 14: case 17: case 22: return true;
        default: return false;
    }
}

// Returns the label's handle for callers that store it in a script field or a member record; the
// others ignore it and rely on the node's path.
PrefabComponentHandle Label(PrefabNode& node, int height = 20) {
    return node.Add("UILabel").Set("mWidth", 200).Set("mHeight", height).Set("mFontSize", SkillScreensPrefab::FontSize);
}

// A widget with a collider the injected touches can hit.
PrefabComponentHandle Tappable(PrefabNode& node, const char* widget = "UISprite") {
    auto w = node.Add(widget).Set("mWidth", ButtonSize).Set("mHeight", ButtonSize);
    node.Add("BoxCollider").Set("size", engine::Vector3(ButtonSize, ButtonSize, 1.0f));
    return w;
}

void Effect(PrefabNode& node) { node.Add("UIParticleController"); }

void AtlasIcon(PrefabNode& node) {
    node.Add("UITexture").Set("mWidth", 40).Set("mHeight", 40);
    node.Add("UIRenderTextureAtlasIcon");
}

}  // namespace

// Wires UIItemNormalScr by reference: it receives a list of records and the button's handle, so
// the button and the members have to exist before the script's fields are set.
void SkillScreensPrefab::CardSlot(PrefabNode& node) {
    auto button = node.Add("UIButton");
    Tappable(node);
    std::vector<PrefabValue> members;
    // The bound is inclusive and gives 23 children, M0 to M22, each with the same number in its
    // name and its record.
    for (int id = 0; id <= 22; ++id) {
        std::string name = "M";
        PrefabNode& member = node.Child(name.append(std::to_string(id))).Active(false);
        // Kind and widget must agree: id 7 becomes M7 with kind 2 and a UILabel, id 8 becomes M8
        // with kind 0 and a UISprite.
        if (IsText(id))
            members.push_back(PrefabValue::Record({{"id", id}, {"kind", 2}, {"widget", Label(member)}}));
        else
            members.push_back(PrefabValue::Record({{"id", id}, {"kind", 0}, {"widget", member.Add("UISprite")}}));
    }
    node.Add("UIItemNormalScr")
        .Set("m_itemMembers", PrefabValue::List(members))
        .Set("m_button", button)
        .Set("m_needButton", true);
}

// The card slot is built on this same node, so UIRuneItem and UIItemNormalScr are components of
// one object.
void SkillScreensPrefab::RuneIcon(PrefabNode& node) {
    CardSlot(node);
    node.Child(UIRuneItem::PivotPath);
    Effect(node.Child(UIRuneItem::LevelEffectPath));
    node.Add("UIRuneItem");
}

void SkillScreensPrefab::SkillWidget(PrefabNode& node) {
    Label(node.Child(UISkillItemMono::NamePath));
    CardSlot(node.Child(UISkillItemMono::IconSlotPath));
    node.Child(UISkillItemMono::PivotPath);
    for (const char* path : UISkillItemMono::RuneItemPaths) RuneIcon(node.Child(path));
    Effect(node.Child(UISkillItemMono::EquipEffectPath));
    Effect(node.Child(UISkillItemMono::LevelUpEffectPath));
    node.Child(UISkillItemMono::LearnedMarkPath);
    // Layout n is a separate parent with n labels: Marks1 holds Mark1, Marks3 holds Mark1 to
    // Mark3. Both numbers start at 1.
    for (int layout = 1; layout <= UISkillItemMono::MarkLayouts; ++layout) {
        PrefabNode& marks = node.Child("Marks" + std::to_string(layout));
        for (int i = 1; i <= layout; ++i) Label(marks.Child("Mark" + std::to_string(i)));
    }
    node.Add("UISkillItemMono");
}

void SkillScreensPrefab::RuneCaseCard(PrefabNode& node) {
    Tappable(node);
    node.Add("UIButton");
    Label(node.Child(UIRuneCaseView::NamePath));
    // Rename carries its own collider and button inside the card, which makes it a touch target
    // apart from the card itself.
    PrefabNode& rename = node.Child(UIRuneCaseView::RenamePath);
    Tappable(rename);
    rename.Add("UIButton");
    node.Child(UIRuneCaseView::SelectedPath).Add("UISprite");
    Label(node.Child(UIRuneCaseView::HintAPath));
    Label(node.Child(UIRuneCaseView::HintBPath));
    node.Child(UIRuneCaseView::EmptyPath);
    // Rows are numbered from 0, unlike the marks of the skill widget.
    for (int i = 0; i < UIRuneCaseView::Rows; ++i) {
        PrefabNode& row = node.Child("Row" + std::to_string(i));
        Label(row.Child(UIRuneCaseViewItem::NamePath));
        AtlasIcon(row.Child(UIRuneCaseViewItem::IconPath));
    }
    node.Add("UIRuneCaseView");
}

void SkillScreensPrefab::BuffIconRow(PrefabNode& node) {
    PrefabNode& icon = node.Child(UIBuffIconManager::TemplatePath).Position({-100, 0, 0});
    // Exactly as wide as the icon spacing, so neighbouring icons meet without a gap or an overlap.
    icon.Add("UISprite").Set("mWidth", IconWidth).Set("mHeight", IconWidth);
    PrefabNode& picture = icon.Child(UIBuffIcon::IconPath);
    // Collider and button sit on this child; the icon node above it has only a sprite.
    Tappable(picture, "UITexture");
    picture.Add("UIRenderTextureAtlasIcon");
    picture.Add("UIButton");
    icon.Child(UIBuffIcon::CdMaskPath).Add("UISprite");
    Label(icon.Child(UIBuffIcon::CountPath));
    node.Add("UIBuffIconManager");
}

std::unique_ptr<PrefabBuilder> SkillScreensPrefab::BuffTipsPanel() {
    auto prefab = std::make_unique<PrefabBuilder>(UIBuffTipsPanel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    // 200 + 2 * 10 = 220 high, a margin of 10 above and below the clipped list. The handle is kept
    // for the script's background field, set at the end.
    auto background = root.Child("Background").Add("UISprite").Set("mWidth", 300).Set("mHeight", ClipHeight + 2 * BgMargin);
    PrefabNode& close = root.Child(UIBuffTipsPanel::CloseButtonPath).Position({140, 100, 0});
    Tappable(close);
    close.Add("UIButton");
    PrefabNode& list = root.Child(UIBuffTipsPanel::ListRootPath);
    list.Child(UIBuffTipsPanel::ColliderPath).Add("BoxCollider").Set("size", engine::Vector3(300, ClipHeight, 1.0f));
    PrefabNode& scroll = list.Child(UIBuffTipsPanel::ScrollPath);
    // The clip rectangle is centred on the scroll node and 300 by 200 in size, the same size as
    // the list's collider.
    scroll.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0, 0, 300, static_cast<float>(ClipHeight)));
    scroll.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    // Lies under the scroll node, inside its clipping. At 60 each, three rows stacked without gaps
    // fill 180 of the 200 visible, so a fourth already needs scrolling.
    PrefabNode& row = scroll.Child(UIBuffTipsPanel::RowTemplatePath).Position({0, 90, 0});
    row.Add("UISprite").Set("mWidth", 300).Set("mHeight", RowHeight);
    AtlasIcon(row.Child(COneBuffTips::IconPath));
    Label(row.Child(COneBuffTips::NamePath));
    Label(row.Child(COneBuffTips::DescPath), DescHeight);
    Label(row.Child(COneBuffTips::TimeRowPath).Position({0, -20, 0}).Child("Time"));
    Label(row.Child(COneBuffTips::CountPath));
    root.Add("UIBuffTipsPanel").Set("background", background);
    return prefab;
}

namespace {
// Shared body of the rune and skill tips panels, which differ only in panel name and in the script
// component put on the root. The caller owns the builder; root and its children are references
// into it and last only as long as it does.
std::unique_ptr<PrefabBuilder> CardPanel(const char* name, const char* script) {
    auto prefab = std::make_unique<PrefabBuilder>(name);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNode& bg = root.Child("BlackBg");
    // Depth -1 keeps the backdrop behind widgets of depth 0 and above, and its collider spans the
    // same 1334 by 750.
    bg.Add("UISprite").Set("mWidth", 1334).Set("mHeight", 750).Set("mDepth", -1);
    bg.Add("BoxCollider").Set("size", engine::Vector3(1334, 750, 1.0f));
    PrefabNode& slot = root.Child("Slot");
    SkillScreensPrefab::CardSlot(slot);
    slot.Child("Class").Add("UISprite");
    root.Add(script);
    return prefab;
}
}  // namespace

std::unique_ptr<PrefabBuilder> SkillScreensPrefab::RuneTipsPanel() {
    return CardPanel(UIRuneTipsPanel::PanelName, "UIRuneTipsPanel");
}

std::unique_ptr<PrefabBuilder> SkillScreensPrefab::SkillTipsPanel() {
    return CardPanel(UISkillTipsPanel::PanelName, "UISkillTipsPanel");
}

// Here each string is both a child's name and a field of the script, so the two must stay equal.
// The script is added before the labels because the loop fills its fields one by one.
std::unique_ptr<PrefabBuilder> SkillScreensPrefab::SkillIntroducePanel() {
    auto prefab = std::make_unique<PrefabBuilder>(UISkillIntroducePanel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    auto script = root.Add("UISkillIntroducePanel");
    for (const char* field : {"nameLabel", "levelLabel", "extraLabel", "mpCostLabel", "cdLabel", "simpleDesLabel",
                              "desLabel", "nextDesLabel"})
        script.Set(field, Label(root.Child(field)));
    return prefab;
}

void SkillScreensPrefab::SkillMoreInfo(PrefabNode& node) {
    Tappable(node.Child(UISkillMoreInfo::ClosePath));
    for (const char* path : {UISkillMoreInfo::NamePath, UISkillMoreInfo::LevelPath, UISkillMoreInfo::RuneElementPath,
                             UISkillMoreInfo::CdPath, UISkillMoreInfo::SimpleDesPath, UISkillMoreInfo::DesPath,
                             UISkillMoreInfo::NextDesPath})
        Label(node.Child(path));
    node.Add("UISkillMoreInfo");
}

// Each panel's row and prefab are registered under the same name, and all panels share one layer.
// The builders are temporaries destroyed at the end of their statement, so the fixture must not
// hold on to a reference to one.
void SkillScreensPrefab::Install(UiPanelFixture& ui, int layer) {
    ui.Panel(UIBuffTipsPanel::PanelName, layer);
    ui.Prefab(UIBuffTipsPanel::PanelName, *BuffTipsPanel());
    ui.Panel(UIRuneTipsPanel::PanelName, layer);
    ui.Prefab(UIRuneTipsPanel::PanelName, *RuneTipsPanel());
    ui.Panel(UISkillTipsPanel::PanelName, layer);
    ui.Prefab(UISkillTipsPanel::PanelName, *SkillTipsPanel());
    ui.Panel(UISkillIntroducePanel::PanelName, layer);
    ui.Prefab(UISkillIntroducePanel::PanelName, *SkillIntroducePanel());
}

}  // namespace zt::testing
