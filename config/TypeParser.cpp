/*
 * Converts configuration texts on an all-or-nothing basis. Vectors and rectangles share
 * ParseFloats, which strips the brackets, splits at commas and converts each part, while colours
 * pass through a packed integer that is then split into channels. The output is written on failure
 * too, as zeros, so a default the caller put there beforehand is lost.
 */
#include "config/TypeParser.h"

#include <array>
#include <charconv>
#include <vector>

#include "core/ColorUtils.h"
#include "core/TextFields.h"

namespace zt {

namespace {

// The whole text has to be consumed: "1.5x" stops at the x and fails. A number too large for a
// float, such as 1e99, fails as well.
bool ParseFloat(std::string_view text, float& value) {
    if (!PrepareNumberText(text)) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return error == std::errc() && end == text.data() + text.size();
}

template <std::size_t N>
bool ParseFloats(std::string_view text, std::array<float, N>& values) {
    values.fill(0.0f);
    if (text.empty()) return false;
    std::string inner = TypeParser::trimBracket(text);
    // The parts are views into inner, which must therefore stay alive until the loop ends.
    std::vector<std::string_view> parts = SplitAtCommas(inner);
    if (parts.size() != N) return false;
    // Filled apart from values so that "1,x,3" leaves 0, 0, 0 and not a half-read 1, 0, 0.
    std::array<float, N> parsed{};
    for (std::size_t i = 0; i < N; ++i)
        if (!ParseFloat(parts[i], parsed[i])) return false;
    values = parsed;
    return true;
}

}  // namespace

std::string TypeParser::trimBracket(std::string_view text) { return std::string(InsideBrackets(text)); }

bool TypeParser::ParseColorToInt(std::string_view text, std::uint32_t& packed) {
    return ColorUtils::ParseColorToInt(text, packed);
}

// A text that is no colour gives 0, just as "00000000" does; call ParseColorToInt where the
// difference matters.
std::uint32_t TypeParser::getColorFromString(std::string_view text) {
    std::uint32_t packed = 0;
    ParseColorToInt(text, packed);
    return packed;
}

bool TypeParser::ParseColor(std::string_view text, engine::Color& colour) {
    std::uint32_t packed = 0;
    if (!ParseColorToInt(text, packed)) {
        colour = engine::Color(0, 0, 0, 0);
        return false;
    }
    // Red sits in the top byte and alpha in the lowest: 0xFF8000FF gives 1, about 0.502, 0 and 1.
    colour = engine::Color(static_cast<float>(packed >> 24 & 0xFF) / 255.0f, static_cast<float>(packed >> 16 & 0xFF) / 255.0f,
                           static_cast<float>(packed >> 8 & 0xFF) / 255.0f, static_cast<float>(packed & 0xFF) / 255.0f);
    return true;
}

bool TypeParser::ParseVector2(std::string_view text, engine::Vector2& v) {
    std::array<float, 2> f;
    bool ok = ParseFloats(text, f);
    v = engine::Vector2(f[0], f[1]);
    return ok;
}

bool TypeParser::ParseVector3(std::string_view text, engine::Vector3& v) {
    std::array<float, 3> f;
    bool ok = ParseFloats(text, f);
    v = engine::Vector3(f[0], f[1], f[2]);
    return ok;
}

bool TypeParser::ParseVector4(std::string_view text, engine::Vector4& v) {
    std::array<float, 4> f;
    bool ok = ParseFloats(text, f);
    v = engine::Vector4(f[0], f[1], f[2], f[3]);
    return ok;
}

bool TypeParser::ParseRect(std::string_view text, engine::Rect& r) {
    std::array<float, 4> f;
    bool ok = ParseFloats(text, f);
    r = engine::Rect(f[0], f[1], f[2], f[3]);
    return ok;
}

}  // namespace zt
