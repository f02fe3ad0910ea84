/*
 * Builds the object trees of the strengthen tab, the stamp view and the resonance window in code,
 * for tests that need the panels without their prefabs. Children are addressed by slash-separated
 * paths from a root, and widgets are attached to them as the tree grows. The component that drives
 * a tree goes on after the parts it works with, and this order must be kept when parts are added.
 * The names and paths form the link to the panel classes, so a renamed child may no longer be
 * found by them.
 */
#include "testing/EquipPanelBuilder.h"

#include "features/equip/UIEquipPropertyGrid.h"
#include "features/equip/UIResonantPanel.h"
#include "features/equip/UIStampPanel.h"
#include "features/equip/UIStrengthenLevel.h"
#include "features/equip/UIStrengthenPanel.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "richtext/NewUIRichLabel.h"
#include "testing/ObjectTree.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UICenterOnChild.h"
#include "ui/widgets/UIEffectTemplete.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

namespace {
// Finds or makes the child at path and adds a new T to it. Calls with the same path and different
// types stack components on one object, as with UIGrid and UICenterOnChild on the level grid.
template <class T>
T* At(engine::GameObject* root, const std::string& path) {
    return EnsureChild(root, path)->AddComponent<T>();
}
}  // namespace

engine::GameObject* EquipPanelBuilder::StrengthenPanel() {
    engine::GameObject* root = engine::GameObject::Create("StrengthenTab");
    At<UIItemNormalScr>(root, "EquipSlot");
    At<UIItemNormalScr>(root, "CostSlot");
    auto* levelView = At<UIPanel>(root, "LevelView");
    levelView->set_clipping(UIPanel::SoftClip);
    // The region is a centre followed by a size: a window 600 wide and 120 high around the panel's
    // origin.
    levelView->set_baseClipRegion({0.0f, 0.0f, 600.0f, 120.0f});
    // The scroll view sits on the same object as the clipping panel, since it works by moving that
    // panel.
    levelView->gameObject()->AddComponent<UIScrollView>()->movement = UIScrollView::Horizontal;
    At<UIGrid>(root, "LevelView/Grid");
    At<UICenterOnChild>(root, "LevelView/Grid");
    // The ring starts empty.
    At<UISprite>(root, "Ring")->set_fillAmount(0.0f);
    engine::GameObject* button = EnsureChild(root, "StrengthenBtn");
    button->AddComponent<UISprite>()->set_spriteName("btn_yellow");
    button->AddComponent<engine::BoxCollider>();
    button->AddComponent<UIButton>();
    At<UILabel>(root, "StrengthenBtn/Label");
    for (const char* label : {"SlotName", "SlotLevel", "Values/Total", "Values/TotalRange", "Values/LevelName",
                              "Values/LevelValue", "Values/LevelRange", "Cost/Silver", "Cost/Other",
                              "ResonantTip/Label", "ResonantBtn/Label"})
        At<UILabel>(root, label);
    EnsureChild(root, "Attr");
    EnsureChild(root, "Extra");
    for (const char* effect : {"RingEffect", "FullEffect", "ResonantEffect"}) At<UIParticleController>(root, effect);
    // Hidden from the start, but still part of the tree together with the label created above.
    EnsureChild(root, "ResonantTip")->SetActive(false);
    EnsureChild(root, "RuleBtn");
    // The result's effect sequence: two steps and a final effect.
    engine::GameObject* effect = EnsureChild(root, "StrengthenEffect");
    for (const char* step : {"Step1", "Step2"}) {
        At<UIParticleController>(effect, std::string(step) + "/Effect1");
        // Added once the step's particle controller exists. The parent's UIEffectTemplete follows
        // only after both steps and the final effect, so the sequence is put together from the
        // inside out.
        EnsureChild(effect, step)->AddComponent<UIEffectSubTemplete>();
    }
    At<UIParticleController>(effect, "Final");
    effect->AddComponent<UIEffectTemplete>();

    engine::GameObject* level = EnsureChild(root, "LevelTemplate");
    At<UILabel>(level, "Name");
    At<UISprite>(level, "Fg");
    At<UISprite>(level, "Bg");
    auto* bar = level->AddComponent<UIProgressBar>();
    (void)bar;
    for (const char* sprite : {"State", "Deco1", "Deco2"}) At<UISprite>(level, sprite);
    // Goes on last, when the labels, sprites and progress bar of the level are in place.
    level->AddComponent<UIStrengthenLevel>();

    root->AddComponent<UIStrengthenPanel>();
    return root;
}

// Used for both sides of the stamp view. The row gets its UIEquipPropertyInfo before the grid gets
// its UIEquipPropertyGrid, so the grid component meets a finished template row.
void EquipPanelBuilder::PropertyGrid(engine::GameObject* parent, const std::string& path) {
    engine::GameObject* grid = EnsureChild(parent, path);
    grid->AddComponent<UIGrid>();
    engine::GameObject* row = EnsureChild(grid, "Template");
    for (const char* part : {"Empty", "Bg"}) EnsureChild(row, part);
    for (const char* label : {"Tag", "Value/Name", "Value/Num", "Hint"}) At<UILabel>(row, label);
    At<UIProgressBar>(row, "Progress");
    At<UISprite>(row, "Progress/Fill");
    row->AddComponent<UIEquipPropertyInfo>();
    grid->AddComponent<UIEquipPropertyGrid>();
}

engine::GameObject* EquipPanelBuilder::StampPanel() {
    engine::GameObject* root = engine::GameObject::Create("StampView");
    EnsureChild(root, "Empty");
    engine::GameObject* content = EnsureChild(root, "Content");
    for (const char* label : {"Name", "Count", "Again/StampBtn/Label"}) At<UILabel>(content, label);
    At<UIItemNormalScr>(content, "EquipSlot");
    At<UIItemNormalScr>(content, "CostSlot");
    At<NewUIRichLabel>(content, "Cost");
    // These objects get no button component here. Again/StampBtn already exists through its label
    // path above, and asking for it again adds nothing to it.
    for (const char* button : {"First/Btn", "Again/StampBtn", "Again/StampBtn2", "CompareBtn", "RuleBtn"})
        EnsureChild(content, button);
    engine::GameObject* save = EnsureChild(content, "Again/SaveBtn");
    save->AddComponent<UISprite>();
    save->AddComponent<UIButton>();
    for (const char* mark : {"Again/Mark1", "Again/Mark2", "CompareBtn/Better"}) EnsureChild(content, mark);
    for (const char* effect : {"First/Effect", "Again/Effect"}) At<UIParticleController>(content, effect);
    // Both sides have the same parts under the same names, so only the side's own name tells the
    // committed attributes from the rolled ones.
    for (const char* side : {"Committed", "Rolled"}) {
        engine::GameObject* s = EnsureChild(content, side);
        At<UISprite>(s, "Quality");
        EnsureChild(s, "Content");
        EnsureChild(s, "Placeholder");
        PropertyGrid(s, "Grid");
    }
    root->AddComponent<UIStampPanel>();
    return root;
}

engine::GameObject* EquipPanelBuilder::ResonantPanel() {
    // The root takes its name from the panel class's constant, so the two cannot drift apart.
    engine::GameObject* root = engine::GameObject::Create(UIResonantPanel::PanelName);
    engine::GameObject* cur = EnsureChild(root, "Cur");
    for (const char* label : {"Title", "Need", "Progress", "Power"}) At<UILabel>(cur, label);
    At<UIListView>(cur, "AttrList");
    EnsureChild(cur, "AttrList/Grid");
    engine::GameObject* row = EnsureChild(cur, "AttrList/Row");
    At<UILabel>(row, "Name");
    At<UILabel>(row, "Value");
    EnsureChild(row, "Reached");
    // The row is switched off only after its labels and mark are attached; it stays in the tree
    // beside the grid.
    row->SetActive(false);
    for (const char* mark : {"GoBtn", "Reached", "Current"}) EnsureChild(cur, mark);
    EnsureChild(root, "Separator");
    EnsureChild(root, "Container");
    root->AddComponent<UIResonantPanel>();
    return root;
}

}  // namespace zt::testing
