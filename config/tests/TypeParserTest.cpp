/*
 * Checks how configuration texts turn into colours, vectors and rectangles. Each parser reports
 * success and writes its result through a reference, and a failed parse resets that result to zero
 * instead of leaving a partial or old value.
 */
#include <gtest/gtest.h>

#include "config/TypeParser.h"

namespace zt {
namespace {

TEST(TypeParserTest, ColourTexts) {
    struct Case {
        const char* text;
        bool ok;
        std::uint32_t packed;
    };
    // Hex texts need 6 or 8 digits, and a missing alpha becomes FF in both notations. Decimal
    // parts keep their low eight bits rather than being clamped: 256 becomes 00 and -1 becomes FF.
    // An opening bracket needs its closing one.
    for (const Case& c : {
             Case{"FF000080", true, 0xFF000080u},
             Case{"ff000080", true, 0xFF000080u},
             Case{"00FF00", true, 0x00FF00FFu},
             Case{"#00FF00", true, 0x00FF00FFu},
             Case{"(255,128,0)", true, 0xFF8000FFu},
             Case{"255, 128 ,0", true, 0xFF8000FFu},
             Case{"(1,2,3,4)", true, 0x01020304u},
             Case{"256,0,0", true, 0x000000FFu},
             Case{"-1,0,0", true, 0xFF0000FFu},
             Case{"1,2", false, 0},
             Case{"1,2,3,4,5", false, 0},
             Case{"1,x,3", false, 0},
             Case{"(1,2,3", false, 0},
             Case{"()", false, 0},
             Case{"FF00008", false, 0},
             Case{"GG000080", false, 0},
             Case{"", false, 0},
         }) {
        // A nonzero start value, so a failing case proves that 0 was written.
        std::uint32_t packed = 7;
        EXPECT_EQ(TypeParser::ParseColorToInt(c.text, packed), c.ok) << c.text;
        EXPECT_EQ(packed, c.packed) << c.text;
        EXPECT_EQ(TypeParser::getColorFromString(c.text), c.packed) << c.text;
    }
    engine::Color colour;
    EXPECT_TRUE(TypeParser::ParseColor("FF000080", colour));
    EXPECT_FLOAT_EQ(colour.r, 1.0f);
    // The last byte is alpha: 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(colour.a, 128.0f / 255.0f);
    EXPECT_FALSE(TypeParser::ParseColor("nope", colour));
    EXPECT_EQ(colour.r + colour.g + colour.b + colour.a, 0.0f);
}

TEST(TypeParserTest, VectorAndRectTexts) {
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Rect r;
    EXPECT_TRUE(TypeParser::ParseVector2("1.5,-2", v2));
    EXPECT_EQ(v2, engine::Vector2(1.5f, -2.0f));
    // Too many parts fail as well; the first two are not kept.
    EXPECT_FALSE(TypeParser::ParseVector2("1,2,3", v2));
    EXPECT_EQ(v2, engine::Vector2(0, 0));
    EXPECT_TRUE(TypeParser::ParseVector3("( 1 , 2 , 3e1 )", v3));
    EXPECT_EQ(v3, engine::Vector3(1, 2, 30));
    EXPECT_FALSE(TypeParser::ParseVector3("1,2,x", v3));
    EXPECT_EQ(v3, engine::Vector3(0, 0, 0));
    EXPECT_FALSE(TypeParser::ParseVector3("(1,2,3", v3));
    EXPECT_FALSE(TypeParser::ParseVector3("1,2", v3));
    EXPECT_TRUE(TypeParser::ParseVector4("+1,2,3,4", v4));
    EXPECT_EQ(v4, engine::Vector4(1, 2, 3, 4));
    EXPECT_TRUE(TypeParser::ParseRect("(0,0,10,20)", r));
    EXPECT_EQ(r.width, 10.0f);
    EXPECT_EQ(r.height, 20.0f);
    // "1,,2,3" has four parts, but an empty one is not read as zero.
    for (const char* bad : {"()", "", "1,,2,3", "1;2;3;4"}) {
        EXPECT_FALSE(TypeParser::ParseRect(bad, r)) << bad;
        EXPECT_FALSE(TypeParser::ParseVector4(bad, v4)) << bad;
        EXPECT_FALSE(TypeParser::ParseVector2(bad, v2)) << bad;
    }
    // Blanks inside brackets survive trimming, so the number parsers must cope with them, as in "(
    // 1 , 2 , 3e1 )" above. Text without brackets loses its outer blanks.
    EXPECT_EQ(TypeParser::trimBracket("( a )"), " a ");
    EXPECT_EQ(TypeParser::trimBracket("  a "), "a");
}

}  // namespace
}  // namespace zt
