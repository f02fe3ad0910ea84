/*
 * Builds the object trees of the treasure views by path, putting widgets on the nodes that need
 * them and leaving the rest bare. NamePlate, Markers and LabelList lay out parts that several
 * views share, so those parts keep the same relative paths wherever they appear. The functions
 * that create a root return it without a panel script, and no state is kept between calls. The
 * code counts on EnsureChild creating the missing parents of a path and reusing the ones already
 * there.
 */
#include "testing/TreasurePanelBuilder.h"

#include <string>

#include "features/items/UIItemNormalScr.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "testing/ObjectTree.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"

namespace zt::testing {

// The paths run from Name3/Char1 to Name3/Char3, then Name4/Char1 to Name4/Char4 and Name5/Char1
// to Name5/Char5: 3 + 4 + 5 = 12 labels. The number in the layout's name is its label count, and
// characters count from 1.
void TreasurePanelBuilder::NamePlate(engine::GameObject* root) {
    for (int length = 3; length <= 5; ++length)
        for (int i = 1; i <= length; ++i)
            EnsureChild(root, "Name" + std::to_string(length) + "/Char" + std::to_string(i))->AddComponent<UILabel>();
}

// CanUnlock is a label while the other three are sprites, so code that looks for one widget type
// on all four would miss it.
void TreasurePanelBuilder::Markers(engine::GameObject* root) {
    EnsureChild(root, "Fight")->AddComponent<UISprite>();
    EnsureChild(root, "RedPoint")->AddComponent<UISprite>();
    EnsureChild(root, "CanUnlock")->AddComponent<UILabel>();
    EnsureChild(root, "Locked")->AddComponent<UISprite>();
}

engine::GameObject* TreasurePanelBuilder::ListSection() {
    engine::GameObject* root = engine::GameObject::Create("SkillTreasurePanel");
    EnsureChild(root, "List")->AddComponent<UIListView>();
    EnsureChild(root, "List/Grid");
    // The row is a sibling of the grid, not a child, so the grid starts empty. Name plate and
    // markers hang from the row itself, which makes their paths relative to it.
    engine::GameObject* row = EnsureChild(root, "List/Row");
    EnsureChild(row, "Icon")->AddComponent<UIRenderTextureAtlasIcon>();
    NamePlate(row);
    Markers(row);
    EnsureChild(root, "ResonanceBtn");
    EnsureChild(root, "ResonanceLevel")->AddComponent<UILabel>();
    return root;
}

engine::GameObject* TreasurePanelBuilder::Window() {
    engine::GameObject* root = engine::GameObject::Create("UITreasurePanel");
    // Money is created as the parent of the first label and carries no component of its own.
    for (const char* label : {"Money/Silver", "Money/SilverBind", "Money/YuanBao", "Money/YuanBaoBind", "LevelName",
                              "Desc1", "Desc2"})
        EnsureChild(root, label)->AddComponent<UILabel>();
    for (const char* button : {"Money/AddSilverBtn", "Money/AddYuanbaoBtn", "CloseBtn", "StoryBtn", "LeftBtn", "RightBtn"})
        EnsureChild(root, button);
    // The plate gets its own Name node here, giving paths such as Name/Name3/Char1, whereas a list
    // row holds Name3 directly.
    NamePlate(EnsureChild(root, "Name"));
    Markers(EnsureChild(root, "Markers"));
    // Both views need the same skill slot, description and detail button; what differs between
    // them is added after the loop.
    for (const char* view : {"UnlockView", "UpgradeView"}) {
        engine::GameObject* v = EnsureChild(root, view);
        EnsureChild(v, "SkillSlot")->AddComponent<UIItemNormalScr>();
        EnsureChild(v, "SkillDesc")->AddComponent<UILabel>();
        EnsureChild(v, "SkillDetailBtn");
    }
    EnsureChild(root, "UnlockView/CondGrid")->AddComponent<UIGrid>();
    // The condition row stands beside CondGrid, not in it, so the grid has no entries at first.
    EnsureChild(root, "UnlockView/CondRow/Label")->AddComponent<UILabel>();
    EnsureChild(root, "UnlockView/UnlockBtn");
    EnsureChild(root, "UpgradeView/UpgradeBtn");
    EnsureChild(root, "UpgradeView/FightBtn");
    return root;
}

namespace {
// Preview asks for the Select sprite in its row, Resonance does not. As in ListSection, the row
// stays outside the grid.
void LabelList(engine::GameObject* root, bool selection) {
    EnsureChild(root, "List")->AddComponent<UIListView>();
    EnsureChild(root, "List/Grid");
    EnsureChild(root, "List/Row/Label")->AddComponent<UILabel>();
    if (selection) EnsureChild(root, "List/Row/Select")->AddComponent<UISprite>();
}
}  // namespace

engine::GameObject* TreasurePanelBuilder::Preview() {
    engine::GameObject* root = engine::GameObject::Create("UITreasurePrivewPanel");
    NamePlate(EnsureChild(root, "Name"));
    LabelList(root, true);
    EnsureChild(root, "SkillSlot")->AddComponent<UIItemNormalScr>();
    EnsureChild(root, "SkillDesc")->AddComponent<UILabel>();
    EnsureChild(root, "CloseBtn");
    return root;
}

engine::GameObject* TreasurePanelBuilder::Resonance() {
    engine::GameObject* root = engine::GameObject::Create("UITreasureResonancePanel");
    // LevelName is a plain label, separate from the name plate built under Name.
    for (const char* label : {"Level", "Count", "LevelName", "SkillDesc"}) EnsureChild(root, label)->AddComponent<UILabel>();
    LabelList(root, false);
    NamePlate(EnsureChild(root, "Name"));
    EnsureChild(root, "SkillSlot")->AddComponent<UIItemNormalScr>();
    EnsureChild(root, "CloseBtn");
    return root;
}

engine::GameObject* TreasurePanelBuilder::Advance() {
    engine::GameObject* root = engine::GameObject::Create("UITreasureJinjiePanel");
    for (const char* label : {"Level", "SkillDesc", "Currency"}) EnsureChild(root, label)->AddComponent<UILabel>();
    EnsureChild(root, "CostGrid")->AddComponent<UIGrid>();
    // The slot sits next to CostGrid, so the grid itself starts without children.
    EnsureChild(root, "CostItem")->AddComponent<UIItemNormalScr>();
    for (const char* child : {"Placeholder", "UpgradeBtn", "CloseBtn"}) EnsureChild(root, child);
    return root;
}

}  // namespace zt::testing
