/*
 * Loads the shop item groups configuration lazily and caches the pointer, so after one success
 * later calls skip the lookup.
 */
#include "features/shop/EasyShopManager.h"

#include "config/ConfExpAdd.h"
#include "config/XmlConfigManager.h"

namespace zt {

const ConfShopItemGroups* EasyShopManager::easyShopConfig() {
    if (!easyShopConfig_)
        easyShopConfig_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfShopItemGroups>(ConfigName, "EasyShopManager");
    return easyShopConfig_;
}

}  // namespace zt
