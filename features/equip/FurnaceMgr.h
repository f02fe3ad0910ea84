#pragma once

#include <cstdint>
#include <string_view>

#include "core/Singleton.h"
#include "features/items/PackItem.h"

namespace zt {

// The furnace that melts equipment into other items. For now it answers the
// two equipment questions the item slots ask: whether a piece fits the
// player's occupation and which piece the player wears in its slot.
class FurnaceMgr : public Singleton<FurnaceMgr> {
public:
    // The item's occupation text read as a base-2 number: bit k allows
    // occupation k. Without the player, or for a text that is not such a
    // number (logged), the piece fits nobody.
    static bool EquipOccupationMatchPlayer(const PackItemPtr& item);
    static bool EquipOccupationMatchPlayer(std::int32_t templateId);
    // The piece worn in the slot of the item's equipment row; none without one.
    static PackItemPtr GetEquipedByPackItem(const PackItemPtr& item);

private:
    static bool MatchOccupations(std::string_view occupations);
};

}  // namespace zt
