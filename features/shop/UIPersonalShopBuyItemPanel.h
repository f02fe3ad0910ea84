#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Object.h"
#include "protocol/records/auction.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIInput;
class UIItemNormalScr;
class UILabel;

// The personal shop's buy dialog for one listing, opened with {listing}:
// the item, the player's own stock of it, how many of the lot to buy and
// what that costs at the listing's price as last received. The request
// names only the listing and the count: the server prices it.
class UIPersonalShopBuyItemPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPersonalShopBuyItemPanel";
    static constexpr const char* SlotPath = "Item";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* OwnedPath = "Owned";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* CostPath = "Cost";
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* BuyPath = "BtnBuy";
    static constexpr const char* MinPath = "BtnMin";
    static constexpr const char* MaxPath = "BtnMax";
    static constexpr const char* IncreasePath = "BtnAdd";
    static constexpr const char* ReducePath = "BtnReduce";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override {}
    void OnRemove() override {}
    void OnRegisterEvent() override {}

    void InitComponents();
    void ShowGoods();
    void ShowItem();
    void ShowNum(std::int32_t value);
    void ShowPackageNum();
    void ShowCost();
    // 1 for none or less; the lot's size at most once a listing is shown.
    std::int32_t CheckItemNum(std::int32_t n) const;
    void OnItemNumReduce();
    void OnItemNumIncrease();
    void OnItemNumMin();
    void OnItemNumMax();
    void OnBuyClick();
    void OnCloseClick();

    std::optional<pb::PBAuctionItemInfo> auctionInfo;
    std::int32_t auctionId = 0;
    std::int32_t price = 0;
    std::int32_t count = 0;

private:
    std::int32_t LotSize() const;
    void SetCount(std::int32_t value);
    engine::Ref<UIItemNormalScr> slot_;
    engine::Ref<UILabel> name_, owned_, cost_;
    engine::Ref<UIInput> count_;
};

}  // namespace zt
