/*
 * Pins how colours are read from packed integers and from text, including the fallback for text
 * that does not parse.
 */
#include "core/ColorUtils.h"

#include <gtest/gtest.h>

#include "config/TypeParser.h"

namespace zt {
namespace {

using engine::Color32;

// Red sits in the highest byte and alpha in the lowest, so 0xFF000080 is red at half alpha.
TEST(ColorUtilsTest, PackedIntegerSplitsIntoChannels) {
    EXPECT_EQ(ColorUtils::ParseColor(0x11223344u), Color32(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(ColorUtils::ParseColor(0xFF000080u), Color32(255, 0, 0, 128));
}

TEST(ColorUtilsTest, ColourTexts) {
    struct Case {
        const char* text;
        Color32 colour;
    };
    // Without an alpha part the colour is opaque. Malformed text, such as five hex digits or two
    // components, gives opaque white.
    const Case cases[] = {
        {"11223344", {0x11, 0x22, 0x33, 0x44}}, {"#ff8000", {255, 128, 0, 255}},
        {"(1,2,3)", {1, 2, 3, 255}},            {"(10, 20, 30, 40)", {10, 20, 30, 40}},
        {"", {255, 255, 255, 255}},             {"red", {255, 255, 255, 255}},
        {"(1,2)", {255, 255, 255, 255}},        {"#12345", {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColorUtils::ParseColor(std::string_view(c.text)), c.colour);
    }
    // Starting from 7 proves that a failed parse overwrites the output with 0.
    std::uint32_t packed = 7;
    EXPECT_FALSE(TypeParser::ParseColorToInt("nope", packed));
    EXPECT_EQ(packed, 0u);
}

}  // namespace
}  // namespace zt
