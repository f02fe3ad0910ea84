/*
 * Sets, clears and tests single bits, checking the bit number before shifting, since a negative or
 * too large shift is undefined.
 */
#include "core/BitHelper.h"

namespace zt {

int BitHelper::BitSetN(std::uint8_t& value, int bit) {
    if (bit < 0 || bit > 7) return BitOutOfRange;
    value = static_cast<std::uint8_t>(value | (1u << bit));
    return Success;
}

int BitHelper::BitResetN(std::uint8_t& value, int bit) {
    if (bit < 0 || bit > 7) return BitOutOfRange;
    // Clearing bit 2 of 5 (binary 101) leaves 1.
    value = static_cast<std::uint8_t>(value & ~(1u << bit));
    return Success;
}

bool BitHelper::BitCheck(std::int64_t value, int bit) {
    // Shifting as unsigned lets bit 63, the sign, be read like the others.
    return bit >= 0 && bit <= 63 && ((static_cast<std::uint64_t>(value) >> bit) & 1u) != 0;
}

bool BitHelper::BitCheck(std::int32_t value, int bit) {
    return bit >= 0 && bit <= 31 && ((static_cast<std::uint32_t>(value) >> bit) & 1u) != 0;
}

bool BitHelper::BitCheck(std::uint8_t value, int bit) { return bit >= 0 && bit <= 7 && ((value >> bit) & 1u) != 0; }

}  // namespace zt
