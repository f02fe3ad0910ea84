#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace zt {

// Texts of configuration values turned into colours, vectors and rectangles.
// Colours: "RRGGBBAA" or "RRGGBB" hex digits (either case, an optional leading
// '#'), or "r,g,b" / "r,g,b,a" decimal integers, optionally in "( )", of which
// the low 8 bits count. Vectors and rectangles: comma-separated decimal
// numbers (invariant '.' decimal point), optionally in "( )".
class TypeParser {
public:
    static constexpr char OpenBracket = '(';
    static constexpr char CloseBracket = ')';

    // The text between the bracket pair (untrimmed), else the text trimmed.
    static std::string trimBracket(std::string_view text);
    // Packed 0xRRGGBBAA; false with 0 for anything that is not a colour.
    static bool ParseColorToInt(std::string_view text, std::uint32_t& packed);
    static std::uint32_t getColorFromString(std::string_view text);
    // False with every channel 0 when the text is not a colour.
    static bool ParseColor(std::string_view text, engine::Color& colour);
    // False with the zero result unless the text has exactly the right number of numbers.
    static bool ParseVector2(std::string_view text, engine::Vector2& v);
    static bool ParseVector3(std::string_view text, engine::Vector3& v);
    static bool ParseVector4(std::string_view text, engine::Vector4& v);
    static bool ParseRect(std::string_view text, engine::Rect& r);
};

}  // namespace zt
