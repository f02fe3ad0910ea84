/*
 * Answers lookups by scanning the item group table from start to end, then fetching full item
 * records by id where a caller needs them. Nothing is cached here, so each call walks the whole
 * list. The two list queries keep a missing table (no value) apart from a table without matches
 * (an empty list).
 */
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

std::optional<std::vector<std::int32_t>> ConfItemGroupEx::GetItemTplIdByChildType(std::int32_t childType) {
    const ConfItemGroup* group = GetItemGroup();
    if (!group) return std::nullopt;
    std::vector<std::int32_t> ids;
    for (const ConfItemGroupInfo& info : group->item_group_list())
        if (info.item_type() == childType) ids.push_back(info.id());
    return ids;
}

const ConfItemBase* ConfItemGroupEx::GetSuitRecommendEquip(std::int32_t slot, std::int32_t level, std::int32_t minClass) {
    const ConfItemGroup* group = GetItemGroup();
    if (!group) return nullptr;
    // Starts below zero so that an entry with minimum level 0 can still win.
    std::int32_t bestLevel = -1;
    const ConfItemGroupInfo* best = nullptr;
    for (const ConfItemGroupInfo& info : group->item_group_list()) {
        if (info.equipment_slot() != slot || info.item_class() < minClass || info.use_min_level() > level) continue;
        // The strict comparison keeps the earlier entry on a tie. For level 35 and entries of
        // minimum level 10, 30 and 40, the last is filtered out above and 30 replaces 10.
        if (info.use_min_level() > bestLevel) {
            bestLevel = info.use_min_level();
            best = &info;
        }
    }
    return best ? XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(best->id(), true) : nullptr;
}

}  // namespace zt
