#pragma once

#include <cstdint>
#include <string>

namespace zt {

// Presentation constants of the promotion side: the picture an empty
// equipment place shows, by equipment type 1 to 10.
class EquipPromotePredefine {
public:
    // False for a type outside 1 to 10.
    static bool TryGetEmptyPlaceSprite(std::int32_t equipType, std::string& sprite) {
        static constexpr const char* Sprites[] = {"equip_empty_weapon", "equip_empty_helmet", "equip_empty_dress",
                                                  "equip_empty_wrist",  "equip_empty_glove",  "equip_empty_belt",
                                                  "equip_empty_shoes",  "equip_empty_necklace", "equip_empty_bracelet",
                                                  "equip_empty_ring"};
        if (equipType < 1 || equipType > 10) return false;
        sprite = Sprites[equipType - 1];
        return true;
    }
};

}  // namespace zt
