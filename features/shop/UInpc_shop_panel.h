#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "protocol/messages/shop.pb.h"
#include "ui/UIListItem.h"
#include "ui/UIListView.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ConfShopIdInfo;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIScrollView;
class UISprite;
class UITab;
class UITabGroup;

// The shop window: one left tab per open shop of the current shop list, one
// bottom tab per bottom entry (another shop list or the charge page), and
// the goods of the selected shop as goods rows or, for an exchange shop,
// exchange rows. It asks for the shop list itself and follows events 9062
// (goods changed) and 9065 (opened again while visible).
class UInpc_shop_panel : public UIPanelBase {
public:
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* ChargePath = "Charge";
    static constexpr const char* GoodsListPath = "Content/Goods";
    static constexpr const char* ExchangeListPath = "Content/Exchange";
    static constexpr const char* CountDownPath = "Header/CountDown";
    static constexpr const char* TimeRangePath = "Header/TimeRange";
    static constexpr const char* CurrencyPath = "Header/Currency";
    static constexpr const char* CurrencyLabelPath = "Header/Currency/Label";
    static constexpr const char* CurrencyIconPath = "Header/Currency/Icon";
    static constexpr const char* GiftHintPath = "Content/GiftHint";
    static constexpr const char* GiftHintLabelPath = "Content/GiftHint/Label";
    static constexpr const char* TitlePath = "Title/Label";
    // The title area's child whose script binding is bound when the window starts.
    static constexpr const char* TitleBindingPath = "Title/Binding";
    static constexpr const char* LeftScrollPath = "Left/Scroll";
    static constexpr const char* LeftGridPath = "Left/Scroll/Grid";
    static constexpr const char* LeftTabPath = "Left/Tab";
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* SendGiftPath = "BtnSendGift";
    static constexpr const char* SendGiftLabelPath = "BtnSendGift/Label";
    static constexpr const char* GetMoneyPath = "BtnGetMoney";
    static constexpr const char* GetMoneyLabelPath = "BtnGetMoney/Label";
    static constexpr const char* BottomPath = "Bottom";
    static constexpr const char* BottomGridPath = "Bottom/Grid";
    static constexpr const char* BottomTabPath = "Bottom/Tab";
    // Inside a tab: its two looks, each a sprite with a label.
    static constexpr const char* TabOnPath = "On";
    static constexpr const char* TabOffPath = "Off";
    static constexpr const char* TabLabel = "Label";
    // The opener of a list chosen by a bottom tab.
    static constexpr const char* BottomOpener = "UInpc_shop_panel";
    static constexpr float ToggleInterval = 0.2f;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override;
    void OnRemove() override;
    void Update() override { FreshTime(); }

    void InitButton();
    void InitLeftTabs(std::int32_t shopId);
    void InitBottomTabs();
    void InitGoods(bool rebuild);
    void FreshTime();
    void RefreshSubPanelShowStatus();
    void ShowChargePanel(bool show);
    void SetSendGiftLabel();

    void OnLeftToggleGroupChange(engine::GameObject* tabObject);
    void OnBottomToggleGroupChange(int index);
    void OnFreshShopGoods(const ClientEvent& event);
    void RefreshBottomTabs(const ClientEvent& event);
    void OnClickClosePanelBtn();
    void OnClickSendGiftBtn();
    void OnClickGetMoneyBtn() {}
    // Once the number of left tabs changed, the grid's next layout brings the tab scroll back to its start.
    void OnLeftGridReposition();

    std::vector<engine::Ref<UITab>> leftTabs;
    std::vector<const ConfShopIdInfo*> visibleShopInfos;
    std::vector<engine::Ref<UITab>> bottomTabs;
    bool rebuildGoods = false;
    float nextToggleTime = 0.0f;
    std::int32_t selectedBottomIndex = 0;

    UIListView* goodsList() const { return goodsList_.get(); }
    UIListView* exchangeList() const { return exchangeList_.get(); }

private:
    // Grows or shrinks `tabs` to `count` copies of `prefab` under `grid`.
    static void FitTabs(std::vector<engine::Ref<UITab>>& tabs, size_t count, UITab* prefab, UIGrid* grid);
    static void DressTab(UITab* tab, const std::string& name, const std::string& onIcon, const std::string& offIcon);
    engine::Ref<engine::GameObject> content_, charge_, currency_, giftHint_, sendGift_, getMoney_, bottom_;
    engine::Ref<UIListView> goodsList_, exchangeList_;
    engine::Ref<UILabel> countDown_, timeRange_, currencyLabel_, giftHintLabel_, title_, sendGiftLabel_, getMoneyLabel_;
    engine::Ref<UISprite> currencyIcon_;
    engine::Ref<UIScrollView> leftScroll_;
    engine::Ref<UIGrid> leftGrid_, bottomGrid_;
    engine::Ref<UITabGroup> leftGroup_, bottomGroup_;
    engine::Ref<UITab> leftPrefab_, bottomPrefab_;
    bool resetLeftScroll_ = false;
};

// A goods row: coloured name, limit or condition, price and former price,
// corner mark, sold-out look, and the buy button opening the dialog.
class UIShopGoodItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LimitPath = "Limit";
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* FormerPath = "Former";
    static constexpr const char* FormerLabelPath = "Former/Label";
    static constexpr const char* FormerIconPath = "Former/Icon";
    static constexpr const char* PricePath = "Price";
    static constexpr const char* PriceIconPath = "PriceIcon";
    static constexpr const char* MarkPath = "Mark";
    static constexpr const char* ExtraPath = "Extra";
    static constexpr const char* SoldOutPath = "SoldOut";
    static constexpr const char* BuyPath = "BtnBuy";
    static constexpr int SoldOutCode = 52004;

    void Awake() override;
    void OnInitItem() override;
    const pb::PBMsgShopGoods* GetGoods() const;
    static void SetPrice(UILabel* label, UISprite* sprite, const pb::PBPropsInfo* cost);
    void OnClickBuyBtn();

private:
    engine::Ref<UILabel> name_, limit_, former_, price_, extra_;
    engine::Ref<UIItemNormalScr> icon_;
    engine::Ref<engine::GameObject> formerBox_, soldOut_, buy_;
    engine::Ref<UISprite> formerIcon_, priceIcon_, mark_, buySprite_;
};

// An exchange row: what one exchange gives, its costs in item slots, the
// limit, and the button that exchanges one at once.
class UIShopExchangeItem : public UIListItem {
public:
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* ResultPath = "Content/Result";
    static constexpr const char* CostGridPath = "Content/Costs";
    static constexpr const char* LimitPath = "Content/Limit";
    static constexpr const char* ExchangePath = "Content/BtnExchange";

    void Awake() override;
    void Clear() override;
    void SetParentActive(bool active);
    void OnInitItem() override;
    const pb::PBMsgShopGoods* GetGoods() const;
    void OnBuyItem();

    std::int32_t goodsId = 0;
    const std::vector<engine::Ref<UIItemNormalScr>>& costSlots() const { return costs_; }

private:
    engine::Ref<engine::GameObject> content_;
    engine::Ref<UIItemNormalScr> result_;
    engine::Ref<UIGrid> costGrid_;
    std::vector<engine::Ref<UIItemNormalScr>> costs_;
    engine::Ref<UILabel> limit_;
};

}  // namespace zt
