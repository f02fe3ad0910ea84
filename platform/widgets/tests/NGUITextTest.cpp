/*
 * Checks how NGUIText measures, strips, prints and wraps text with bitmap and dynamic fonts. Its
 * settings are static and outlive a test, so each test first chooses a font and sizes, calls
 * Update and then measures. The fonts have round glyph widths, which lets the expected numbers be
 * added up by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Font.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UIFont.h"
#include "testing/FontBuilder.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using zt::NGUIText;
using zt::testing::FontBuilder;

namespace {

class NGUITextTest : public ::testing::Test {
protected:
    // NGUIText receives the bare pointer, so the caller has to keep its shared_ptr alive while
    // measuring. Encoding is switched back on here because a test may have left it off.
    void UseBitmap(const std::shared_ptr<zt::UIFont>& font, int width = 1000) {
        NGUIText::bitmapFont = font.get();
        NGUIText::dynamicFont = nullptr;
        NGUIText::fontSize = font->defaultSize();
        NGUIText::rectWidth = NGUIText::regionWidth = width;
        NGUIText::encoding = true;
        NGUIText::Update();
    }
};

TEST_F(NGUITextTest, MarkupHasNoWidthIncludingTheSystemTags) {
    const auto font = FontBuilder::Monospace(16, 8, 16);
    UseBitmap(font);
    struct Case {
        const char* text;
        const char* stripped;
    };
    // The last two cases mark the limits: an unclosed "[S=" swallows the rest of the text, while
    // "[nothex]" and the five digits of "[12345]" are no valid tag and stay as text.
    for (const Case& c : {Case{"[ff0000]red[-] ok", "red ok"}, Case{"[S=7][ffffffff]x[/S]y", "xy"},
                          Case{"[E=item:3]link[/E]", "link"}, Case{"[I=icon][/I][A=2]a[/A]", "a"},
                          Case{"[b]b[/b][url=x]u[/url][sub]s[/sub][80]", "bus"},
                          Case{"open [S=never closed", "open "}, Case{"[nothex] [12345]", "[nothex] [12345]"}}) {
        EXPECT_EQ(NGUIText::StripSymbols(c.text), c.stripped) << c.text;
        EXPECT_EQ(NGUIText::CalculatePrintedSize(c.text).x, NGUIText::CalculatePrintedSize(c.stripped).x) << c.text;
    }
    // Three glyphs of 8 make the 24 expected below.
    NGUIText::encoding = false;
    EXPECT_EQ(NGUIText::CalculatePrintedSize("[b]").x, 24.0f) << "without encoding markup is text";
}

TEST_F(NGUITextTest, KerningSymbolsAlignmentAndColours) {
    std::shared_ptr<zt::UIFont> font = FontBuilder(16, 16)
                           .Glyph(U'A', 8, 8, 16)
                           .Glyph(U'V', 8, 8, 16)
                           .Glyph(U'a', 8, 8, 16)
                           .Kerning(U'A', U'V', -2)
                           .Symbol(":)", "smile", 20)
                           .Build();
    UseBitmap(font, 100);
    // 8 + 8 - 2 for the kerned pair. The reversed "VA" has no entry and stays at 16, and the
    // symbol's 20 plus 8 for "a" gives 28.
    EXPECT_EQ(NGUIText::CalculatePrintedSize("AV").x, 14.0f);
    EXPECT_EQ(NGUIText::CalculatePrintedSize("VA").x, 16.0f);
    EXPECT_EQ(NGUIText::CalculatePrintedSize(":)a").x, 28.0f);

    std::vector<Vector3> verts;
    std::vector<Vector2> uvs;
    std::vector<Color> cols;
    // "AV" is 14 wide in a region of 100, which leaves 86: none of it goes before the text on the
    // left, half (43) in the centre and all of it on the right.
    for (auto [align, x] : {std::pair{NGUIText::Left, 0.0f}, {NGUIText::Center, 43.0f}, {NGUIText::Right, 86.0f}}) {
        NGUIText::alignment = align;
        verts.clear();
        NGUIText::Print("AV", verts, uvs, cols);
        // Four vertices per glyph, so index 4 is where V begins.
        ASSERT_EQ(verts.size(), 8u);
        EXPECT_EQ(verts[0].x, x) << align;
        EXPECT_EQ(verts[4].x, x + 8.0f) << "kerning shortens the advance after V";
    }
    NGUIText::alignment = NGUIText::Left;
    cols.clear();
    verts.clear();
    NGUIText::Print("a[00ff00]a[-]a", verts, uvs, cols);
    // Three glyphs with four colours each; the tags add none. Indices 0, 4 and 8 are the first
    // corners of the three letters.
    ASSERT_EQ(cols.size(), 12u);
    EXPECT_EQ(cols[0], Color::white());
    EXPECT_EQ(cols[4], Color::green());
    EXPECT_EQ(cols[8], Color::white());
}

// A shrinking label wraps one text at size after size, so what a wrap keeps
// of the text must not outlive the settings that read it.
TEST_F(NGUITextTest, WrappingTheSameTextAgainFollowsMarkupAndSymbolSettings) {
    std::string wrapped;
    // With one line allowed, text that is too wide makes WrapText return false instead of
    // breaking.
    NGUIText::maxLines = 1;
    NGUIText::regionHeight = 100;

    // "[b]" has no width as markup and three glyphs' as text.
    const std::shared_ptr<zt::UIFont> monospace = FontBuilder::Monospace(16, 8, 16);
    UseBitmap(monospace, 40);
    // As markup the text is 4 × 8 = 32 and fits into 40; as plain text it is 7 × 8 = 56 and does
    // not. Going back to true catches a measurement kept from the pass before.
    for (const bool encoding : {true, false, true}) {
        NGUIText::encoding = encoding;
        NGUIText::Update();
        EXPECT_EQ(NGUIText::WrapText("[b]aaaa", wrapped), encoding) << encoding;
    }
    // The wrapped text keeps its tag, although the tag took no width.
    EXPECT_EQ(wrapped, "[b]aaaa");

    // ":)" is 20 wide as the font's symbol and 16 as two glyphs; "a" adds 8 of the 26.
    const std::shared_ptr<zt::UIFont> font = FontBuilder(16, 16)
                                                 .Glyph(U':', 8, 8, 16)
                                                 .Glyph(U')', 8, 8, 16)
                                                 .Glyph(U'a', 8, 8, 16)
                                                 .Symbol(":)", "smile", 20)
                                                 .Build();
    UseBitmap(font, 26);
    // Without symbols 16 + 8 = 24 fits into 26; with them 20 + 8 = 28 does not.
    for (const bool symbols : {false, true, false}) {
        NGUIText::symbolStyle = symbols ? NGUIText::Normal : NGUIText::None;
        NGUIText::Update();
        EXPECT_EQ(NGUIText::WrapText(":)a", wrapped), !symbols) << symbols;
    }
    // UseBitmap does not set the symbol style, and the symbol test depends on it being on, so it
    // is put back here.
    NGUIText::symbolStyle = NGUIText::Normal;
    NGUIText::maxLines = 0;
}

TEST_F(NGUITextTest, PositionsAndFitsCountUtf16Units) {
    engine::Font font("Dynamic", 20);
    NGUIText::bitmapFont = nullptr;
    NGUIText::dynamicFont = &font;
    NGUIText::fontSize = 20;
    NGUIText::rectWidth = NGUIText::regionWidth = 1000;
    NGUIText::Update();
    // "你" is one unit, the emoji two, so "b" sits at index 3.
    std::vector<Vector3> verts;
    std::vector<int> indices;
    NGUIText::PrintExactCharacterPositions("你😀b", verts, indices);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 3}));
    // The glyphs are 20, 20 and 10 wide, so x 45 falls within "b", which covers 40 to 50. At x 60
    // the exact lookup finds nothing, while the approximate one settles for the nearest character.
    EXPECT_EQ(NGUIText::GetExactCharacterIndex(verts, indices, Vector2(45.0f, -10.0f)), 3);
    EXPECT_EQ(NGUIText::GetExactCharacterIndex(verts, indices, Vector2(60.0f, -10.0f)), -1);
    EXPECT_EQ(NGUIText::GetApproximateCharacterIndex(verts, indices, Vector2(60.0f, -10.0f)), 3);

    // 30 px keeps the emoji's 20 and b's 10: the fit starts at index 1.
    NGUIText::regionWidth = 30;
    EXPECT_EQ(NGUIText::CalculateOffsetToFit("你😀b"), 1);
    std::string wrapped;
    NGUIText::maxLines = 1;
    NGUIText::regionHeight = 100;
    // The wrap keeps the head of the text where the fit above keeps its tail: the first glyph uses
    // 20 of the 30, and the emoji would bring it to 40.
    EXPECT_FALSE(NGUIText::WrapText("你😀b", wrapped));
    EXPECT_EQ(wrapped, "你");
}

}  // namespace
