#pragma once

#include <cstdint>

#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIButton;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UISprite;

// For one equipment slot (ItemTipsManager::EquipType): the worn piece,
// stronger bag pieces and the suit piece to obtain, each with its button;
// a suit piece's obtain paths open in the side window.
// Prefab paths: "Container" with "Container/List" (UIListView of
// UIRecommendEquipItem) and "Container/Empty" (label); "DropOut" with
// "DropOut/List" (UIListView of CItemTipsDropOutItem) and "DropOut/Des"
// (label); "Back" (button).
class UIrecommend_equip_panel : public UIPanelBase {
public:
    static constexpr float SideWindowShift = -200.0f;

    void OnStart() override;
    void InitButton();
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnFreshPanel(const ClientEvent& event);
    void OnHandleRecommendEquipEvent(const ClientEvent& event);
    void ShowDropOutWindow(bool show);
    void ShowDropOut(std::int32_t templateId);
    void FreshRecommendList(std::int32_t equipType);
    void OnClickBackBtn();

    UIListView* list() const { return list_.get(); }
    UIListView* dropOutList() const { return dropOutList_.get(); }
    engine::GameObject* container() const { return container_.get(); }
    engine::GameObject* dropOut() const { return dropOut_.get(); }

private:
    engine::Ref<engine::GameObject> container_, dropOut_;
    engine::Ref<UIListView> list_, dropOutList_;
    engine::Ref<UILabel> empty_, description_;
    engine::Ref<UIButton> back_;
};

// One row of the recommendation list; its data is a RecommendEquipData.
// Child paths: "Item" (UIItemNormalScr), "Name", "Level" (labels), "Mark"
// (sprite), "Button" (UIButton) with "Button/Label".
class UIRecommendEquipItem : public UIListItem {
public:
    static constexpr const char* LevelFormatKey = "RecommendEquip_Level";

    void Awake() override;
    void OnInitItem() override;
    void OnItemButtonClick();

    std::int32_t type = -1;
    std::int32_t target = 0;

private:
    engine::Ref<UIItemNormalScr> item_;
    engine::Ref<UILabel> name_, level_, buttonLabel_;
    engine::Ref<UISprite> mark_;
    engine::Ref<UIButton> button_;
};

}  // namespace zt
