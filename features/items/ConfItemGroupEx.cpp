#include "features/items/ConfItemGroupEx.h"

#include "config/ConfItemBase.h"
#include "config/ConfItemDigit.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"

namespace zt {

const ConfItemGroup* ConfItemGroupEx::GetItemGroup() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfItemGroup>(ItemGroupName, "ConfItemGroupEx");
}

std::optional<std::vector<const ConfItemBase*>> ConfItemGroupEx::GetConfItemsByFamily(std::int32_t itemType) {
    const ConfItemGroup* group = GetItemGroup();
    if (!group) return std::nullopt;
    std::vector<const ConfItemBase*> items;
    for (const ConfItemGroupInfo& info : group->item_group_list()) {
        if (info.item_type() != itemType) continue;
        if (const auto* item = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(info.id(), true))
            items.push_back(item);
    }
    return items;
}

}  // namespace zt
