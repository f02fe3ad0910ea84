#pragma once

#include <cstdint>
#include <string>

namespace zt::pb {
class PBMsgCond;
class PBMsgShopGoods;
class PBPropsInfo;
}  // namespace zt::pb

namespace zt {

class ConfItemBase;
class UIItemNormalScr;

// The shop texts: each member's name is its key in static-text group 7.
enum class ShopStaticType : std::int32_t {
    SendGiftLabel = 3,
    GetMoneyLabel = 4,
    BuyOpenCountDown = 5,
    ShopCloseCountDown = 6,
    GiftHint = 7,
    OwnedCount = 8,
    PresentTarget = 9,
    BuyLimitLeft = 10,
    FriendAreaTitle = 11,
    FriendAreaTip = 12,
    Relationship = 13,
    BuyButton = 14,
    PresentButton = 15,
    TimeRange = 16,
    ExchangeLimitLeft = 17,
    SendGiftLabelInGift = 18,
};

// Constants and texts every shop window shares.
class ShopPredefine {
public:
    static constexpr int TextGroup = 7;
    static constexpr int ConditionTextGroup = 12;
    // Group 7 keys beside the enumeration's.
    static constexpr const char* SoldOutKey = "ShopSoldOut";
    static constexpr const char* LimitLeftKey = "ShopLimitLeft";
    static constexpr const char* PresentConfirmKey = "ShopPresentConfirm";
    static constexpr const char* SoldOutFormat = "[ff0000]{0}[-]";
    static constexpr const char* ConditionPrefix = "[ff0000]";
    static constexpr const char* GoodNameFormat = "{0}{1}[-]";

    // The enumeration member's name; empty outside it.
    static const char* Name(ShopStaticType type);
    // The text of group 7 under the member's name.
    static std::string GetText(ShopStaticType type);
    // The coloured name of what one purchase gives; empty when its item is not configured.
    static std::string GetGoodName(const pb::PBMsgShopGoods* goods);
    // An unmet purchase condition's text; empty once met or without a text.
    static std::string GetConditionOuputStr(const pb::PBMsgCond* cond);
    // The quality colour code followed by the item's name.
    static std::string ColouredItemName(const ConfItemBase* item);
    static const ConfItemBase* ItemRow(std::int32_t tplId);
    // What one purchase gives, in an item slot: its picture, and the amount
    // in the shop count text only above one.
    static constexpr int ShopCountMember = 19;
    static void FreshGoodsIcon(UIItemNormalScr* slot, const pb::PBPropsInfo& entry);
};

}  // namespace zt
