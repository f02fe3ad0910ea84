/*
 * Decides whether an occupation may use an item by folding the row's binary digits into a mask and
 * testing one bit.
 */
#include "config/ConfItemBase.h"

#include <cstdint>
#include <string>

#include "platform/engine/Debug.h"

namespace zt {

bool ConfItemBase::AllowsOccupation(std::int32_t occupation) const {
    if (!item_basiscs()) return false;
    const std::string& digits = item_basiscs()->occupations();
    if (digits.empty()) return false;
    std::uint32_t mask = 0;
    bool valid = digits.size() <= 32;
    for (std::size_t i = 0; valid && i < digits.size(); ++i) {
        // The first digit ends up as the highest bit: "110" makes the mask 1, then 3, then 6,
        // which sets bits 1 and 2.
        if (digits[i] != '0' && digits[i] != '1') valid = false;
        else mask = (mask << 1) | static_cast<std::uint32_t>(digits[i] - '0');
    }
    if (!valid) {
        // Data error: the text is no binary number of at most 32 digits.
        engine::Debug::LogWarning("ConfItemBase " + std::to_string(id()) + ": occupations \"" + digits.substr(0, 40) +
                                  "\" is no binary number of at most 32 digits; no occupation may use it");
        return false;
    }
    // The range test has to come first, since shifting 32 bits by a negative count or by 32 or
    // more is undefined.
    return occupation >= 0 && occupation < 32 && ((mask >> occupation) & 1u) != 0;
}

}  // namespace zt
