#include "testing/EquipPromoteTabBuilder.h"

#include <string>

#include "features/equip/EquipPromoteController.h"
#include "features/equip/UIRefinePanel.h"
#include "features/equip/UIequip_engrave_resonate.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "richtext/NewUIRichLabel.h"
#include "testing/EquipPanelBuilder.h"
#include "testing/ObjectTree.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt::testing {

namespace {
template <class T>
T* At(engine::GameObject* root, const std::string& path) {
    return EnsureChild(root, path)->AddComponent<T>();
}
void Button(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = EnsureChild(root, path);
    go->AddComponent<UISprite>();
    go->AddComponent<UIButton>();
}
}  // namespace

void EquipPromoteTabBuilder::RefineTree(engine::GameObject* root) {
    EnsureChild(root, "Empty");
    engine::GameObject* item = EnsureChild(root, "Item");
    for (const char* label : {"Name", "StampInfo"}) At<UILabel>(item, label);
    At<UIItemNormalScr>(item, "EquipSlot");
    EnsureChild(item, "StampHint/GoStampBtn");
    engine::GameObject* refine = EnsureChild(item, "Refine");
    At<UILabel>(refine, "RefineCount");
    At<UISprite>(refine, "Quality");
    At<UIItemNormalScr>(refine, "CostSlot");
    At<NewUIRichLabel>(refine, "Cost");
    for (const char* side : {"Current", "Pending"}) {
        engine::GameObject* s = EnsureChild(refine, side);
        EnsureChild(s, "Empty");
        EnsureChild(s, "Content");
        At<UILabel>(s, "Power");
        At<UILabel>(s, "Extra");
        At<UISprite>(s, "Arrow");
        EquipPanelBuilder::PropertyGrid(s, "Grid");
    }
    EnsureChild(refine, "RefineGroup/RefineBtn");
    Button(refine, "ReRefineGroup/SaveBtn");
    EnsureChild(refine, "ReRefineGroup/ReStampBtn");
    At<UILabel>(refine, "ReRefineGroup/ReRefineBtn/Label");
    EnsureChild(refine, "CompareBtn/Better");
    At<UIParticleController>(refine, "Effect");
    EnsureChild(refine, "RuleBtn");
}

engine::GameObject* EquipPromoteTabBuilder::RefinePanel() {
    engine::GameObject* root = engine::GameObject::Create("RefineTab");
    RefineTree(root);
    root->AddComponent<UIRefinePanel>();
    return root;
}

engine::GameObject* EquipPromoteTabBuilder::EngraveResonatePanel() {
    engine::GameObject* root = engine::GameObject::Create(EquipPromoteController::EngraveResonatePanelName);
    At<UIListView>(root, "Rows");
    engine::GameObject* row = EnsureChild(root, "Rows/Row");
    At<UILabel>(row, "Title");
    At<UIGrid>(row, "Lines");
    engine::GameObject* line = EnsureChild(row, "Lines/Template");
    line->AddComponent<UILabel>();
    At<UILabel>(line, "Value");
    EnsureChild(row, "Separator");
    EnsureChild(row, "Active");
    At<UILabel>(root, "Desc");
    EnsureChild(root, "CloseBtn");
    EnsureChild(root, "Mask");
    root->AddComponent<UIequip_engrave_resonate>();
    return root;
}

}  // namespace zt::testing
