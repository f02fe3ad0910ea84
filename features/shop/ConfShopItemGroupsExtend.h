#pragma once

#include <cstdint>

namespace zt {

class ConfShopItemGroups;
class ConfShopItemInfo;

// Where an item is sold: its offer in a given shop, or its default shop.
class ConfShopItemGroupsExtend {
public:
    static constexpr const char* ShopItemGroupsName = "ConfShopItemGroups";

    static const ConfShopItemGroups* GetShopItemGroups();
    // In the first group of the item that has offers: the offer of `shopId`,
    // else the group's first offer (the item's default shop). Null when the
    // item has no group with offers.
    static const ConfShopItemInfo* GetConfShopItemInfo(std::int32_t itemId, std::int32_t shopId);
};

}  // namespace zt
