#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "protocol/enums/shop.pb.h"
#include "protocol/records/bag.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class UIInput;
class UIItemNormalScr;
class UILabel;

// The listing dialog: puts a bag item on sale, or re-lists or withdraws one
// of the player's listings. Opened with {item, price, bag position, auction
// id, end time, status}; a bag item has no auction id (-1).
class UIPersonalShopSellItemPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPersonalShopSellItemPanel";
    static constexpr const char* PriceInputPath = "Price/Input";
    static constexpr const char* CountInputPath = "Count/Input";
    static constexpr const char* SlotPath = "Item";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* GuidePricePath = "GuidePrice";
    static constexpr const char* NoGuidePath = "NoGuide";
    static constexpr const char* TotalPath = "Total";
    static constexpr const char* CostPath = "Cost";
    static constexpr const char* EndTimePath = "EndTime";
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* TradePath = "BtnTrade";
    static constexpr const char* ReTradePath = "BtnReTrade";
    static constexpr const char* SoldOutPath = "BtnSoldOut";
    static constexpr const char* PriceAddPath = "Price/BtnAdd";
    static constexpr const char* PriceReducePath = "Price/BtnReduce";
    static constexpr const char* CountAddPath = "Count/BtnAdd";
    static constexpr const char* CountReducePath = "Count/BtnReduce";
    // What the price field and the guide-price label show before a price.
    static constexpr const char* PricePlaceholder = "--";
    // The end time: static text group 22, "{0}" the time left.
    static constexpr int TextGroup = 22;
    static constexpr const char* EndTimeTextKey = "PersonalShop_SoldOutTime";
    static constexpr std::int32_t DefaultMinPrice = 1, DefaultMaxPrice = 999999;
    // The slot's arrow member, shown for equipment better than the worn piece.
    static constexpr int ArrowMember = 22;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void InitComponents();

    static void InquireItemPrice(std::int32_t tplId);
    std::int32_t CheckItemNum(std::int32_t value) const;
    std::int32_t CheckItemPrice(std::int32_t value) const;

    void InitUI();
    void ShowItemIcon();
    void ShowItemName();
    void ShowItemPrice();
    void ShowItemNum();
    void ShowSumNum();
    void ShowCostNum();
    void ShowSoldOutTime();
    void ShowGuidePrice(std::int32_t advised);
    void OnUpdateGuidePrice(const ClientEvent& event);

    void OnPriceInputChange();
    void OnItemNumInputChange();
    void OnPriceIncrease();
    void OnPriceReduce();
    void OnItemNumIncrease();
    void OnItemNumReduce();
    void OnTradeItem();
    void OnReTrade();
    void OnItemSoldOut();
    void OnCloseClick();

    // Both are products of 32-bit values and pass 32 bits at the ceiling.
    std::int64_t Total() const { return static_cast<std::int64_t>(price) * count; }
    std::int64_t Cost() const { return Total() * 100; }

    std::optional<pb::PBItem> item;
    std::int32_t tplId = 0;
    std::int32_t price = 0;
    std::int32_t count = 0;
    std::int32_t maxCount = 0;
    std::int32_t bagPosition = -1;
    std::int32_t auctionId = -1;
    std::int32_t saleTime = -1;
    pb::EItemStatus itemStatus = pb::EStatus_None;
    std::int32_t minPrice = DefaultMinPrice;
    std::int32_t maxPrice = DefaultMaxPrice;

private:
    void SetPrice(std::int32_t value);
    void SetCount(std::int32_t value);
    void Close();
    engine::Ref<UIInput> priceInput_, countInput_;
    engine::Ref<UIItemNormalScr> slot_;
    engine::Ref<UILabel> name_, guidePrice_, total_, cost_, endTime_;
    engine::Ref<engine::GameObject> noGuide_, tradeBtn_, reTradeBtn_, soldOutBtn_, countAddBtn_, countReduceBtn_,
        countField_;
};

}  // namespace zt
