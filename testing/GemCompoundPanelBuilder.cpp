/*
 * Builds the gem compound window and the level-up confirmation frame as in-memory prefabs. Both
 * start from a root node that gets a UIPanel, then the child nodes with their widgets, and at the
 * end the window's own script. The compound window takes its node paths from the constants of
 * UIgem_compound_panel, GemCompoundLevelItem and UIGemInfo, so a path changed there moves the node
 * here too. The level-up frame uses literal names instead.
 */
#include "testing/GemCompoundPanelBuilder.h"

#include "features/equip/GemCompoundLevelItem.h"
#include "features/equip/UIGemInfo.h"
#include "features/equip/UIgem_compound_panel.h"
#include "platform/engine/Vector4.h"
#include "testing/ItemWindowFixture.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

namespace {
void Label(PrefabNode& node) { node.Add("UILabel").Set("mWidth", 200).Set("mHeight", 40); }
void Button(PrefabNode& node) {
    node.Add("UISprite").Set("mWidth", 60).Set("mHeight", 40);
    node.Add("BoxCollider");
    node.Add("UIButton");
}
}  // namespace

std::unique_ptr<PrefabBuilder> GemCompoundPanelPrefab() {
    using P = UIgem_compound_panel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    Button(paths.At(P::ClosePath));
    paths.At(P::CurrencyBarPath);
    paths.At(P::LevelGridPath).Add("UIGrid");
    PrefabNode& level = paths.At(P::LevelRowPath);
    level.Child(GemCompoundLevelItem::IconPath).Add("UISpriteMirror");
    Label(level.Child(GemCompoundLevelItem::LevelPath));
    level.Child(GemCompoundLevelItem::RedDotPath).Add("UISprite");
    // The sprite, collider and button go on the row node itself rather than on a child, and the
    // toggle below joins them there.
    Button(level);
    level.Add("UIToggle");
    ItemWindowFixture::ItemSlot(paths.At(P::SourceSlotPath), false);
    ItemWindowFixture::ItemSlot(paths.At(P::TargetSlotPath), false);
    for (const char* label : {P::TargetNamePath, P::TargetAttrPath, P::OpenHintPath, P::MaxHintPath, P::CountPath,
                              P::SilverPath, P::YuanBaoPath, P::LackCountPath, P::LackValuePath})
        Label(paths.At(label));
    paths.At(P::CreateGroupPath);
    for (const char* button : {P::AddPath, P::SubPath, P::MaxPath, P::CompoundPath, P::UseMoneyPath})
        Button(paths.At(button));
    PrefabNode& list = paths.At(P::GemListPath);
    // The row starts inactive because it is only a template, handed to the list view as
    // itemTemplate below.
    PrefabNode& row = list.Child("Row").Active(false);
    ItemWindowFixture::ItemSlot(row.Child(UIGemInfo::SlotPath), false);
    Label(row.Child(UIGemInfo::NamePath));
    Label(row.Child(UIGemInfo::AttrPath));
    Button(row);
    row.Add("UIToggle");
    row.Add("UIGemInfo");
    // The clip range reads centre x, centre y, width, height: it spans x from -150 to 150 and y
    // from 0 down to -800.
    list.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, -400.0f, 300.0f, 800.0f));
    list.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
    list.Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 8).Set("maxPerLine", 1);
    paths.At(P::EnoughPath);
    ItemWindowFixture::ItemSlot(paths.At(P::LackSlotPath), false);
    paths.At(P::EffectPath).Add("UIParticleController");
    root.Add("UIgem_compound_panel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> GemLevelUpPrefab() {
    // These names are literals, so a rename in the frame's script has to be repeated here by hand.
    auto prefab = std::make_unique<PrefabBuilder>("UIGemLevelUp");
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    ItemWindowFixture::ItemSlot(root.Child("Current"), false);
    ItemWindowFixture::ItemSlot(root.Child("Next"), false);
    Button(root.Child("Cancel"));
    Button(root.Child("Confirm"));
    root.Add("UIGemLevelUp");
    return prefab;
}

}  // namespace zt::testing
