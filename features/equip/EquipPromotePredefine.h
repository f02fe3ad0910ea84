#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zt {

class UISprite;

// Where a rolled value lies in its range.
struct EquipRangePropInfo {
    float value = 0;
    float upper = 0;
    float floor = 0;
    // 0 for an empty range.
    float Percent() const { return upper == floor ? 0.0f : (value - floor) / (upper - floor); }
};

// Constant tables of the promotion views.
class EquipPromotePredefine {
public:
    // Grades 0..2 of a stamp or refine result to their badge sprites.
    static const std::map<std::int32_t, std::string>& stampQualitySprites();
    // Slots 1..10 to the picture of the empty slot.
    static const std::map<std::int32_t, std::string>& emptySlotSprites();
    // The empty place's picture of an equipment type; false outside 1 to 10.
    static bool TryGetEmptyPlaceSprite(std::int32_t equipType, std::string& sprite);
    // Bands 0..3; band 0 is the empty text.
    static const std::map<std::int32_t, std::string>& percentColors();
    // Band of percent × 100: below 30, 60, 90, and from 90.
    static std::string GetPropColorHex(float percent);
    // Place of the slot in the client setting's slot order; -1 when not
    // listed, 0 without the setting.
    static std::int32_t CheckEquipIndex(std::int32_t equipType);

    static constexpr const char* PowerDownSprite = "equip_power_down";
    static constexpr const char* PowerUpSprite = "equip_power_up";
    // The arrow of a new roll's power against the kept one: hidden when equal
    // or when `visible` is false, else upright with the down or up sprite.
    static void SetPowerArrow(UISprite* arrow, std::int32_t basePower, std::int32_t newPower, bool visible = true);
};

}  // namespace zt
