#include "testing/EquipPanelBuilder.h"

#include "features/equip/UIResonantPanel.h"
#include "features/equip/UIStrengthenLevel.h"
#include "features/equip/UIStrengthenPanel.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "testing/ObjectTree.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UICenterOnChild.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt::testing {

namespace {
template <class T>
T* At(engine::GameObject* root, const std::string& path) {
    return EnsureChild(root, path)->AddComponent<T>();
}
}  // namespace

engine::GameObject* EquipPanelBuilder::StrengthenPanel() {
    engine::GameObject* root = engine::GameObject::Create("StrengthenTab");
    At<UIItemNormalScr>(root, "EquipSlot");
    At<UIItemNormalScr>(root, "CostSlot");
    At<UIGrid>(root, "LevelView/Grid");
    At<UICenterOnChild>(root, "LevelView/Grid");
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
    EnsureChild(root, "ResonantTip")->SetActive(false);
    EnsureChild(root, "RuleBtn");

    engine::GameObject* level = EnsureChild(root, "LevelTemplate");
    At<UILabel>(level, "Name");
    At<UISprite>(level, "Fg");
    At<UISprite>(level, "Bg");
    auto* bar = level->AddComponent<UIProgressBar>();
    (void)bar;
    for (const char* sprite : {"State", "Deco1", "Deco2"}) At<UISprite>(level, sprite);
    level->AddComponent<UIStrengthenLevel>();

    root->AddComponent<UIStrengthenPanel>();
    return root;
}

engine::GameObject* EquipPanelBuilder::ResonantPanel() {
    engine::GameObject* root = engine::GameObject::Create(UIResonantPanel::PanelName);
    engine::GameObject* cur = EnsureChild(root, "Cur");
    for (const char* label : {"Title", "Need", "Progress", "Power"}) At<UILabel>(cur, label);
    At<UIListView>(cur, "AttrList");
    EnsureChild(cur, "AttrList/Grid");
    engine::GameObject* row = EnsureChild(cur, "AttrList/Row");
    At<UILabel>(row, "Name");
    At<UILabel>(row, "Value");
    EnsureChild(row, "Reached");
    row->SetActive(false);
    for (const char* mark : {"GoBtn", "Reached", "Current"}) EnsureChild(cur, mark);
    EnsureChild(root, "Separator");
    EnsureChild(root, "Container");
    root->AddComponent<UIResonantPanel>();
    return root;
}

}  // namespace zt::testing
