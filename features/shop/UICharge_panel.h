#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/UIListItem.h"
#include "ui/UIListView.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIItemNormalScr;
class UILabel;
class UIListView;
class UISprite;

// Loads the charge page into the object it is added to (the shop window's charge root).
class ChargePanelToAdd : public engine::MonoBehaviour {
public:
    static constexpr const char* ChargePanelName = "UICharge_panel";
    void Start() override;
    void OnPanelLoaded(const std::string& name, engine::GameObject* object);
};

// The charge page: one row per charge product. Each showing asks the server
// for the list (320); the answer's event 10110 rebuilds the rows.
class UICharge_panel : public UIPanelBase {
public:
    static constexpr const char* ListPath = "List";
    static constexpr const char* RewardPath = "BtnReward";
    static constexpr int RewardCode = 50507;

    void OnStart() override { Init(); }
    void Init();
    void OnRegisterEvent() override;
    void OnShow() override;
    void RefreshGoodsItem(const ClientEvent&) { InitGoodsItems(); }
    void InitGoodsItems();
    void OnBtnChargeReward();

    UIListView* list() const { return list_.get(); }

private:
    engine::Ref<UIListView> list_;
};

// One charge product: its amount or title, price, icon, what is left of
// today's purchases with the extra item, and the buy button.
class GoodsItem : public UIListItem {
public:
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* AmountPath = "Amount";
    static constexpr const char* AmountLabelPath = "Amount/Label";
    static constexpr const char* PricePath = "Price";
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* ExtraPath = "Extra";
    static constexpr const char* LimitPath = "Limit";
    static constexpr const char* LimitLabelPath = "Limit/Label";
    static constexpr const char* DigitsPath = "Extra/Digits";
    static constexpr const char* BuyPath = "BtnBuy";

    void Awake() override;
    void OnInitItem() override;
    void RefreshExtra(std::int32_t count);
    void OnSaleBtnClick();

    std::int32_t chargeId = 0;

private:
    engine::Ref<UILabel> title_, amount_, price_, limit_;
    engine::Ref<engine::GameObject> amountGroup_, extraGroup_, limitGroup_;
    engine::Ref<UISprite> icon_;
    engine::Ref<UIItemNormalScr> extraSlot_;
    std::vector<engine::Ref<UISprite>> digits_;
};

}  // namespace zt
