#pragma once

#include <cstdint>

namespace zt {

class PackItem;
class ConfBaseProperty;
class ConfItemBase;

// The attribute scaling rules of new equipment.
class ConfBasePropertyEx {
public:
    static constexpr const char* BasePropertyName = "ConfBaseProperty";

    // Fetched on every call, so an updated container is seen at once.
    static const ConfBaseProperty* GetBasicProperty();
    // The share of an advanced attribute's full value at which its range
    // starts: property_percent / 10000 of the first rule whose level band
    // holds the item's use_min_level and whose quality is the item's; 0 when
    // no rule matches or the entity is missing.
    static float GetMinPropertyPercent(const ConfItemBase* item);
    // Where value lies between the lowest roll (the minimum percent of the
    // nominal value) and the nominal value of the item's current-stage base
    // property of that type: 0 to 1; 0 for other items or no such property.
    static float GetPropertyPercent(const PackItem* item, std::int32_t propertyType, float value);
};

}  // namespace zt
