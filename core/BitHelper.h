#pragma once

#include <cstdint>

namespace zt {

// Bit tests and edits; bit 0 is the least significant. Out-of-range bit
// numbers (negative ones included) never touch a value.
class BitHelper {
public:
    static constexpr int Success = 0;
    static constexpr int BitOutOfRange = -15001;

    static int BitSetN(std::uint8_t& value, int bit);
    static int BitResetN(std::uint8_t& value, int bit);
    static bool BitCheck(std::int64_t value, int bit);
    static bool BitCheck(std::int32_t value, int bit);
    static bool BitCheck(std::uint8_t value, int bit);
};

}  // namespace zt
