#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Color32.h"

namespace zt {

class ColorUtils {
public:
    // Red from bits 31-24, green 23-16, blue 15-8, alpha 7-0.
    static engine::Color32 ParseColor(std::uint32_t rgba);
    // A colour text as ParseColorToInt reads it; opaque white when it does
    // not parse.
    static engine::Color32 ParseColor(std::string_view text);
    // A colour text packed as 0xRRGGBBAA: "RRGGBBAA" or "RRGGBB" hex digits
    // (either case, an optional leading '#'), or "r,g,b" / "r,g,b,a" decimal
    // integers, optionally in "( )", of which the low 8 bits count; false
    // with 0 for anything that is not a colour. The configuration's colour
    // values read the same way (config/TypeParser).
    static bool ParseColorToInt(std::string_view text, std::uint32_t& packed);
};

}  // namespace zt
