#include "core/ColorUtils.h"

#include "config/TypeParser.h"

namespace zt {

engine::Color32 ColorUtils::ParseColor(std::uint32_t rgba) {
    return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
}

engine::Color32 ColorUtils::ParseColor(std::string_view text) {
    std::uint32_t rgba = 0;
    if (!TypeParser::ParseColorToInt(text, rgba)) return {255, 255, 255, 255};
    return ParseColor(rgba);
}

}  // namespace zt
