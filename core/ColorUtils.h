#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Color32.h"

namespace zt {

class ColorUtils {
public:
    // Red from bits 31-24, green 23-16, blue 15-8, alpha 7-0.
    static engine::Color32 ParseColor(std::uint32_t rgba);
    // A colour text as TypeParser::ParseColorToInt reads it; opaque white
    // when it does not parse.
    static engine::Color32 ParseColor(std::string_view text);
};

}  // namespace zt
