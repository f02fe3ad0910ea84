/*
 * Finds an item's offer in the shop item groups configuration, falling back to another shop's
 * offer when the requested shop has none.
 */
#include "features/shop/ConfShopItemGroupsExtend.h"

#include "config/ConfExpAdd.h"
#include "config/XmlConfigManager.h"

namespace zt {

const ConfShopItemGroups* ConfShopItemGroupsExtend::GetShopItemGroups() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfShopItemGroups>(ShopItemGroupsName,
                                                                                     "ConfShopItemGroupsExtend");
}

const ConfShopItemInfo* ConfShopItemGroupsExtend::GetConfShopItemInfo(std::int32_t itemId, std::int32_t shopId) {
    const ConfShopItemGroups* groups = GetShopItemGroups();
    if (!groups) return nullptr;
    for (const ConfItemShopList& group : groups->group_list()) {
        if (group.item_id() != itemId || group.info().empty()) continue;
        for (const ConfShopItemInfo& info : group.info())
            if (info.shop_id() == shopId) return &info;
        // This return sits inside the group loop, so later groups of the item aren't searched. If
        // the group offers shops 5 and 8, asking for 9 gives the offer of 5.
        return &group.info().front();
    }
    return nullptr;
}

}  // namespace zt
