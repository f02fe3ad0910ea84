#pragma once

#include <cstdint>

namespace zt {

class ConfItemBase;

// One skill book of the pet skill family: the bag item that teaches a pet
// skill, the skill (server id) it teaches and the slot kind it fits
// (2 passive, 1 active, 0 none).
class PetSkillBook {
public:
    // Always a book, filled as far as the configuration allows.
    static PetSkillBook CreateSkillBook(std::int32_t tplId);
    // The books of this kind in the bag, read at every call.
    std::int32_t get_Count() const;

    std::int32_t tplId = 0;
    const ConfItemBase* confItem = nullptr;
    std::int32_t skillId = 0;
    std::int32_t slotType = 0;
};

}  // namespace zt
