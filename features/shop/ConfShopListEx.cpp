/*
 * Looks up a shop list by id in the configuration and hands out its tab lists. Both tab getters go
 * through GetShopListInfoById, so a missing configuration and an unknown id both come back as
 * null.
 */
#include "features/shop/ConfShopListEx.h"

#include "config/ConfExpAdd.h"
#include "config/XmlConfigManager.h"

namespace zt {

const ConfShopList* ConfShopListEx::GetConfShopList() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfShopList>(ShopListName, "ConfShopListEx");
}

const ConfShopListInfo* ConfShopListEx::GetShopListInfoById(std::int32_t shopListId) {
    const ConfShopList* lists = GetConfShopList();
    if (!lists) return nullptr;
    for (const ConfShopListInfo& info : lists->shop_list())
        if (info.id() == shopListId) return &info;
    return nullptr;
}

const std::vector<ConfShopIdInfo>* ConfShopListEx::GetConfShopIdInfoListById(std::int32_t shopListId) {
    const ConfShopListInfo* info = GetShopListInfoById(shopListId);
    // The address of the list's own vector is returned, so null means no such shop list, while a
    // list without tabs gives an empty vector.
    return info ? &info->list() : nullptr;
}

const std::vector<ConfShopBottomInfo>* ConfShopListEx::GetConfShopBottomInfoById(std::int32_t shopListId) {
    const ConfShopListInfo* info = GetShopListInfoById(shopListId);
    return info ? &info->bottom_info() : nullptr;
}

}  // namespace zt
