#include "testing/FurnaceWindowBuilder.h"

#include "features/equip/FurnaceMgr.h"
#include "features/equip/UIFurnacePanel.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "testing/CodeItemSlot.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

engine::GameObject* BuildFurnaceWindow(engine::GameObject* listRoot) {
    engine::GameObject* root = engine::GameObject::Create(FurnaceMgr::PanelName);
    root->SetActive(false);
    engine::GameObject* frame = CodeChild(root, "Frame");
    CodeChild(frame, "Close")->AddComponent<UIButton>();
    listRoot->SetName("EquipList");
    listRoot->transform()->SetParent(frame->transform(), false);
    if (auto* list = listRoot->GetComponent<UIListView>(); list && list->itemTemplate)
        CodeItemSlot(list->itemTemplate.get());
    engine::GameObject* furnace = CodeChild(root, "Furnace");
    CodeItemSlot(CodeChild(furnace, "SlotTemplate"))->gameObject()->SetActive(false);
    for (int i = 0; i < FurnaceMgr::SlotCount; ++i)
        CodeChild(furnace, "Slot" + std::to_string(i))->transform()->SetLocalPosition({100.0f * i, 0.0f, 0.0f});
    CodeChild(furnace, "BatchIn")->AddComponent<UIButton>();
    CodeChild(furnace, "Refine")->AddComponent<UIButton>();
    CodeChild(furnace, "CostIcon")->AddComponent<UISprite>();
    CodeChild(furnace, "Cost")->AddComponent<UILabel>();
    engine::GameObject* gains = CodeChild(furnace, "Gains");
    gains->AddComponent<UIScrollView>();
    CodeChild(gains, "Grid")->AddComponent<UIGrid>();
    CodeItemSlot(CodeChild(CodeChild(gains, "GainRow"), "Item"));
    engine::GameObject* effect = CodeChild(furnace, "Effect");
    effect->AddComponent<UIParticleController>();
    for (int i = 0; i < FurnaceMgr::SlotCount; ++i)
        CodeChild(effect, "Slot" + std::to_string(i))->AddComponent<engine::ParticleSystem>();
    CodeChild(effect, "Finish");
    root->AddComponent<UIFurnacePanel>();
    return root;
}

}  // namespace zt::testing
