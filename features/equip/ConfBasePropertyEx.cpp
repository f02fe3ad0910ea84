/*
 * Places a rolled attribute value within the range its template allows. A rule row picked by the
 * item's level and quality gives the low end as a fraction of the nominal value, and the item's
 * own advanced property list supplies the nominal value as the high end. Nothing is kept between
 * calls, so both ends are worked out afresh.
 */
#include "features/equip/ConfBasePropertyEx.h"

#include "config/ConfEquip.h"
#include "config/ConfItemBase.h"
#include "config/XmlConfigManager.h"
#include "features/items/PackItem.h"

namespace zt {

const ConfBaseProperty* ConfBasePropertyEx::GetBasicProperty() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfBaseProperty>(BasePropertyName, "ConfBasePropertyEx");
}

float ConfBasePropertyEx::GetMinPropertyPercent(const ConfItemBase* item) {
    const ConfBaseProperty* entity = GetBasicProperty();
    if (!item || !entity || !entity->propertyrule()) return 0.0f;
    const ConfItemBaseBasics* basics = item->item_basiscs();
    const std::int32_t level = basics ? basics->use_min_level() : 0;
    const std::int32_t quality = basics ? basics->item_class() : 0;
    // Both band ends are inclusive, while quality must match exactly.
    for (const ConfPropertyRuleInfo& rule : entity->propertyrule()->rule())
        if (rule.level_floor() <= level && level <= rule.level_upper() && rule.item_class() == quality)
            return static_cast<float>(rule.property_percent()) / 10000.0f;
    return 0.0f;
}

float ConfBasePropertyEx::GetPropertyPercent(const PackItem* item, std::int32_t propertyType, float value) {
    if (!item || !item->GetConfItemData<ConfEquip>()) return 0.0f;
    const float p = GetMinPropertyPercent(item->GetConfItemData());
    const std::vector<ConfEquipBaseProperty>* properties = item->GetAdvancePropertyList();
    if (!properties) return 0.0f;
    for (const ConfEquipBaseProperty& property : *properties) {
        if (property.property_type() != propertyType) continue;
        const float nominal = static_cast<float>(property.property_value());
        const float low = p * nominal;
        // A zero-width range, as with a fraction of 1 or a nominal of 0, would divide by zero.
        if (nominal - low == 0.0f) continue;
        // With p 0.75 and nominal 200, low is 150, so a value of 175 gives 25 / 50 = 0.5.
        return (value - low) / (nominal - low);
    }
    return 0.0f;
}

}  // namespace zt
