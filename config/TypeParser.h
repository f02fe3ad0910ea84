#pragma once

#include <cstdint>
#include <string_view>

namespace zt {

// Texts of configuration cells turned into values.
class TypeParser {
public:
    // A colour packed as 0xRRGGBBAA from "#RRGGBBAA" (taken as it is),
    // "#RRGGBB" (alpha 255) - the '#' optional in both - or decimal components
    // "(r,g,b)" (alpha 255) or "(r,g,b,a)", each 0..255. False with 0 for an
    // empty or unreadable text.
    static bool ParseColorToInt(std::string_view text, std::uint32_t& color);
};

}  // namespace zt
