/*
 * Reads colour texts into a packed 0xRRGGBBAA number and unpacks such numbers into Color32.
 * ParseColorToInt does the parsing: it tries eight hex digits, then six, then a comma-separated
 * list of decimals. The text form of ParseColor builds on it and passes the result to the numeric
 * form. No state is kept between calls.
 */
#include "core/ColorUtils.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "core/TextFields.h"

namespace zt {

namespace {

bool IsHexDigits(std::string_view text, std::size_t count) {
    if (text.size() != count) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// "RRGGBBAA" / "RRGGBB", with an optional '#'.
bool MatchHex(std::string_view text, std::size_t digits, std::uint32_t& value) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (!IsHexDigits(text, digits)) return false;
    // The result needs no check: only hex digits get this far, and the callers ask for at most
    // eight, which fit 32 bits.
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return true;
}

// The number must fill the whole prepared text and fit int32_t, so "12x" fails instead of reading
// as 12.
bool ParseInt(std::string_view text, std::int32_t& value) {
    if (!PrepareNumberText(text)) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

engine::Color32 ColorUtils::ParseColor(std::uint32_t rgba) {
    // Each cast keeps the low byte of the shifted value: 0x11223344 >> 16 is 0x1122, giving green
    // 0x22.
    return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
}

engine::Color32 ColorUtils::ParseColor(std::string_view text) {
    std::uint32_t rgba = 0;
    if (!ParseColorToInt(text, rgba)) return {255, 255, 255, 255};
    return ParseColor(rgba);
}

bool ColorUtils::ParseColorToInt(std::string_view text, std::uint32_t& packed) {
    packed = 0;
    if (text.empty()) return false;
    std::uint32_t value = 0;
    if (MatchHex(text, 8, value)) {
        packed = value;
        return true;
    }
    if (MatchHex(text, 6, value)) {
        // Moves the six digits up one byte and fills in opaque alpha: FF8000 becomes 0xFF8000FF.
        packed = value * 256u + 255u;
        return true;
    }
    std::vector<std::string_view> parts = SplitAtCommas(InsideBrackets(text));
    if (parts.size() != 3 && parts.size() != 4) return false;
    // Alpha starts opaque, so a three-part list leaves it at 255.
    std::array<std::uint32_t, 4> channels{0, 0, 0, 0xFF};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::int32_t number = 0;
        if (!ParseInt(parts[i], number)) return false;
        // Out-of-range numbers wrap rather than clamp: 256 becomes 0 and -1 becomes 255.
        channels[i] = static_cast<std::uint32_t>(number) & 0xFFu;
    }
    packed = channels[0] << 24 | channels[1] << 16 | channels[2] << 8 | channels[3];
    return true;
}

}  // namespace zt
