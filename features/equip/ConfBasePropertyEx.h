#pragma once

namespace zt {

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
};

}  // namespace zt
