#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UIAtlas.h"
#include "richtext/label/RichText.h"
#include "richtext/strings/StyleConfigManager.h"
#include "testing/FontBuilder.h"
#include "ui/widgets/UIDrawCall.h"

namespace zt {
namespace {

// The fixed-metric font at size 24: every ASCII glyph advances 12 and its
// box runs from the baseline 24 up, so lines are 24 high.
class RichTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = testing::FontBuilder::Dynamic(24);
        RichText::dynamicFont = font.get();
        RichText::fontSize = 24;
        RichText::encoding = true;
        RichText::Update(true);
    }
    // An atlas with a 30 x 40 "smile" (paddings 1 and 2) that the printer reads emoticons from.
    void UseAtlas() {
        atlas = std::make_shared<UIAtlas>();
        atlas->spriteMaterial = std::make_shared<engine::Material>(engine::Shader::Find(UIDrawCall::DefaultShaderName));
        atlas->spriteMaterial->set_mainTexture(std::make_shared<engine::Texture2D>(64, 64));
        UISpriteData smile;
        smile.name = "smile";
        smile.SetRect(0, 0, 30, 40);
        smile.paddingLeft = 1;
        smile.paddingRight = 2;
        atlas->spriteList.push_back(smile);
        RichText::symbolAtlas = atlas.get();
    }
    struct Wrapped {
        std::u16string text;
        int lines = 0;
        float widest = 0;
        std::vector<float> heights;
        bool fits = false;
    };
    static Wrapped Wrap(std::u16string_view text, int width) {
        RichText::rectWidth = width;
        Wrapped w;
        w.fits = RichText::WrapText(text, w.text, w.lines, w.widest, w.heights);
        return w;
    }
    struct Printed {
        BetterList<engine::Vector3> verts;
        BetterList<engine::Vector2> uvs;
        BetterList<engine::Color32> cols;
        std::vector<FaceSyn> faces;
    };
    static Printed Print(std::u16string_view text, std::vector<float> heights = {24.0f}) {
        Printed p;
        RichText::Print(text, p.verts, p.uvs, p.cols, nullptr, p.faces, &heights);
        return p;
    }

    engine::FontPtr font;
    std::shared_ptr<UIAtlas> atlas;
};

TEST_F(RichTextTest, WrapsAtTheOverflowingCharacterAndReportsLinesAndWidths) {
    struct Case {
        const char16_t* text;
        int width;
        const char16_t* wrapped;
        int lines;
        float widest;
    } cases[] = {
        {u"hello", 1000000, u"hello", 1, 60},
        {u"ab\ncd", 1000000, u"ab\ncd", 2, 24},
        {u"ab\\ncd", 1000000, u"ab\\ncd", 2, 24},
        {u"abcdefgh", 60, u"abcde\nfgh", 2, 60},
        {u"abcd efgh", 60, u"abcd\nefgh", 2, 60},
        {u"abcdef gh", 60, u"abcde\nf gh", 2, 60},
        // A space at the overflow point goes; the next line starts after it.
        {u"abcde fgh", 60, u"abcde\nfgh", 2, 60},
        // A tab is twice the final size.
        {u"a\tb", 1000000, u"a\tb", 1, 72},
        {u"a\\tb", 1000000, u"a\\tb", 1, 72},
        // Codes take no room.
        {u"[b]ab[/b][ff0000]c", 1000000, u"[b]ab[/b][ff0000]c", 1, 36},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        const Case& c = cases[k];
        const Wrapped w = Wrap(c.text, c.width);
        EXPECT_EQ(w.text, c.wrapped);
        EXPECT_EQ(w.lines, c.lines);
        EXPECT_FLOAT_EQ(w.widest, c.widest);
        EXPECT_TRUE(w.fits);
        EXPECT_EQ(w.heights, std::vector<float>(static_cast<std::size_t>(c.lines), 24.0f));
    }
}

TEST_F(RichTextTest, WrappingFailsOnNoRoomAndCutsAtTheLineLimit) {
    RichText::maxLines = 1;
    const Wrapped cut = Wrap(u"abcdefgh", 60);
    EXPECT_EQ(cut.text, u"abcde");
    EXPECT_EQ(cut.lines, 1);
    EXPECT_TRUE(cut.fits) << "cut within the line limit still counts as fitting";
    RichText::maxLines = 0;

    const Wrapped none = Wrap(u"abc", 0);
    EXPECT_FALSE(none.fits);
    EXPECT_EQ(none.text, u"");
    EXPECT_EQ(none.heights, std::vector<float>{24.0f});
    EXPECT_EQ(Wrap(u"", 100).text, u" ");
}

TEST_F(RichTextTest, AnEmoticonRaisesItsLineAndOneWiderThanTheLineStandsAlone) {
    UseAtlas();
    // 30 wide + paddings 3 = 33 of advance; 40 high.
    const Wrapped one = Wrap(u"ab[I]:smile[/I]cd", 1000000);
    EXPECT_EQ(one.lines, 1);
    EXPECT_FLOAT_EQ(one.widest, 24 + 33 + 24);
    EXPECT_EQ(one.heights, std::vector<float>{40.0f});

    // Its own size in the code: 48 x 48, advance 48 + 3.
    const Wrapped sized = Wrap(u"[I=,48,48]:smile[/I]", 1000000);
    EXPECT_FLOAT_EQ(sized.widest, 51);
    EXPECT_EQ(sized.heights, std::vector<float>{48.0f});

    // Narrower than the emoticon: it takes a line of its own, and wrapping ends.
    const Wrapped narrow = Wrap(u"ab[I]:smile[/I]c", 20);
    EXPECT_EQ(narrow.text, u"a\nb\n[I]:smile[/I]\nc");
    EXPECT_EQ(narrow.lines, 4);
    EXPECT_EQ(narrow.heights, (std::vector<float>{24.0f, 24.0f, 40.0f, 24.0f}));

    // Too near the end to be an emoticon, and without an atlas none at all: text.
    EXPECT_FLOAT_EQ(Wrap(u"[I]:smil[/I]", 1000000).widest, 12 * 12);
    RichText::symbolAtlas = nullptr;
    EXPECT_FLOAT_EQ(Wrap(u"[I]:smile[/I]", 1000000).widest, 13 * 12);
}

TEST_F(RichTextTest, PrintingMakesFourVerticesAGlyphSixteenBoldAndFourADash) {
    struct Case {
        const char16_t* text;
        int vertices;
    } cases[] = {
        {u"ab", 8},
        {u"a b", 8},  // a plain space draws nothing
        {u"[b]a[/b]", 16},
        {u"[u]ab[/u]", 16},
        {u"[s]a b[/s]", 24},  // under a dash the space draws too
        {u"[FF00zz]a", 36},   // not a colour: nine characters of text
        {u"[sub]a[/sub]b", 8},
        {u"\tab", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertices);
        const Printed p = Print(c.text);
        EXPECT_EQ(p.verts.size, c.vertices);
        EXPECT_EQ(p.uvs.size, c.vertices);
        EXPECT_EQ(p.cols.size, c.vertices);
    }
    const Printed empty = Print(u"");
    EXPECT_EQ(empty.verts.size, 0);

    // Encoding off: codes are text for printing as for wrapping.
    RichText::encoding = false;
    EXPECT_EQ(Print(u"[b]a[/b]").verts.size, 8 * 4);
    EXPECT_FLOAT_EQ(Wrap(u"[b]a[/b]", 1000000).widest, 8 * 12);
}

TEST_F(RichTextTest, CodesColourTheirSpansAndSpansAreNotTinted) {
    RichText::tint = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    const Printed p = Print(u"a[ff0000]b[-]c[FF000080][00FF00]d");
    EXPECT_EQ(p.cols[0], engine::Color32(128, 128, 128, 255)) << "text without a code takes the tint";
    EXPECT_EQ(p.cols[4], engine::Color32(255, 0, 0, 255)) << "lower-case digits are accepted and not tinted";
    EXPECT_EQ(p.cols[8], engine::Color32(128, 128, 128, 255));
    EXPECT_EQ(p.cols[12], engine::Color32(0, 255, 0, 128)) << "a six-digit code keeps the span's alpha";

    RichText::tint = engine::Color::white();
    RichText::premultiply = true;
    const Printed pre = Print(u"[FF000080]a");
    EXPECT_EQ(pre.cols[0], engine::Color32(128, 0, 0, 64));
}

TEST_F(RichTextTest, EventAndStyleSpansTakeTheirColoursAndUnderline) {
    ConfStyleInfo red;
    red.mutable_fore()->set_color("#FF0000");
    StyleConfigManager::GetInstance()->SetStyleInfo("red", red);
    RichText::eventColor = engine::Color(0, 1, 0, 1);
    const Printed p = Print(u"[E=12,a]ab[/E]c[S=red]d[/S][S=none]e[/S]");
    // a and b in the event colour with a dash each, then c plain, d red, e in the error colour.
    ASSERT_EQ(p.verts.size, 8 + 8 + 4 + 4 + 4);
    EXPECT_EQ(p.cols[0], engine::Color32(0, 255, 0, 255));
    EXPECT_EQ(p.cols[16], engine::Color32(255, 255, 255, 255));
    EXPECT_EQ(p.cols[20], engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(p.cols[24], engine::Color32(255, 0, 0, 255));

    // The marker after the payload keeps the span plain: no colour, no dash, nothing to pop.
    const Printed marked = Print(u"[E=12]##a[/E]b");
    EXPECT_EQ(marked.verts.size, 16);
    EXPECT_EQ(marked.cols[8], engine::Color32(255, 255, 255, 255));
}

TEST_F(RichTextTest, ParseSymbolConsumesCodesAndSetsTheFaceFlags) {
    struct Case {
        const char16_t* text;
        int result;
        int index;
    } cases[] = {
        {u"[b]x", 2, 3},        {u"[/b]x", 2, 4},      {u"[sub]x", 2, 5},       {u"[/sup]x", 2, 6},
        {u"[-]", 2, 3},         {u"[ff8800]", 2, 8},   {u"[FF880080]", 2, 10},  {u"[FF88zz]", 1, 0},
        {u"[x]", 1, 0},         {u"ab", 1, 0},         {u"[E=1]", 2, 5},        {u"[E=12", 2, 5},
        {u"[S=red", 1, 6},      {u"[S=red]x", 2, 7},
    };
    std::unique_ptr<AtlasSymbol> symbol;
    for (const Case& c : cases) {
        int index = 0;
        EXPECT_EQ(RichText::ParseSymbol(c.text, index, symbol), c.result) << c.index;
        EXPECT_EQ(index, c.index);
    }
    // Without a colour stack a style changes no flag; with one it does.
    ConfStyleInfo bold;
    bold.mutable_fore()->set_bold(1);
    StyleConfigManager::GetInstance()->SetStyleInfo("bold", bold);
    int index = 0, sub = 0;
    bool b = false, i = false, u = true, s = false, inEvent = false;
    RichText::ParseSymbol(u"[S=bold]x", index, nullptr, false, sub, b, i, u, s, symbol, inEvent);
    EXPECT_FALSE(b);
    std::vector<engine::Color> colors{engine::Color::white()};
    index = 0;
    RichText::ParseSymbol(u"[S=bold]x", index, &colors, false, sub, b, i, u, s, symbol, inEvent);
    EXPECT_TRUE(b);
    EXPECT_FALSE(u);
    EXPECT_EQ(colors.size(), 2u);
    // "[-]" never pops the base colour.
    colors.resize(1);
    index = 0;
    RichText::ParseSymbol(u"[-]", index, &colors, false, sub, b, i, u, s, symbol, inEvent);
    EXPECT_EQ(colors.size(), 1u);
    EXPECT_EQ(RichText::StripSymbols(u"a[b]b[/b][ff0000]c[-]", symbol), u"abc");
}

TEST_F(RichTextTest, TallLinesCentreTheirTextAndEmoticonsComeBackAsFaces) {
    UseAtlas();
    const Printed p = Print(u"a[I]:smile[/I]b", {40.0f});
    ASSERT_EQ(p.verts.size, 4 + 4 + 4);
    // Half the extra height (40 - 24) / 2 lowers the glyphs by 8.
    EXPECT_EQ(p.verts[0], engine::Vector3(0, -8, 0));
    EXPECT_EQ(p.verts[1], engine::Vector3(0, -32, 0));
    ASSERT_EQ(p.faces.size(), 1u);
    const FaceSyn& face = p.faces[0];
    EXPECT_EQ(face.spriteName, "smile");
    EXPECT_EQ(face.vertexIndex, 4);
    // left = 12 + offsetX 1; top = (40 - 24) / 2 - 8 + 1.
    EXPECT_EQ(face.corners, (std::vector<engine::Vector3>{{13, -39, 0}, {13, 1, 0}, {43, 1, 0}, {43, -39, 0}}));
    for (int k = 4; k < 8; ++k) EXPECT_EQ(p.cols[k], engine::Color32(0, 0, 0, 0));
    EXPECT_EQ(p.verts[8].x, 12 + 33);

    // Right alignment moves the line and the face with it to the right edge.
    RichText::alignment = 2;
    RichText::rectWidth = 100;
    const Printed right = Print(u"a[I]:smile[/I]b", {40.0f});
    const float pad = 100 - (12 + 33 + 12);
    EXPECT_EQ(right.verts[0].x, pad);
    EXPECT_EQ(right.faces[0].corners[0].x, 13 + pad);
}

TEST_F(RichTextTest, HitPositionsFollowLineHeightsAndTheNearestLineWins) {
    BetterList<engine::Vector3> points;
    BetterList<int> indices;
    RichText::PrintCharacterPositions(u"ab\ncd", points, indices, {40.0f, 24.0f});
    // Line 0 at -20, line 1 at -(40 + 12).
    ASSERT_GT(points.size, 0);
    EXPECT_EQ(points[0].y, -20.0f);
    EXPECT_EQ(points[points.size - 1].y, -52.0f);
    // Just below the middle between the two centres: the second line.
    const int near = RichText::GetClosestCharacter(points, 13.0f, -37.0f);
    EXPECT_EQ(points[near].y, -52.0f);
    EXPECT_EQ(indices[near], 4);
    EXPECT_EQ(RichText::GetClosestCharacter(BetterList<engine::Vector3>(), 0, 0), 0);

    EXPECT_EQ(RichText::CalculatePrintedSize(u"ab\nc[b]d[/b]"), engine::Vector2(24, 48));
    RichText::rectWidth = 30;
    EXPECT_EQ(RichText::CalculateOffsetToFit(u"abcde"), 3);
    EXPECT_EQ(RichText::GetEndOfLineThatFits(u"abcde"), u"de");
}

TEST_F(RichTextTest, CaretAndSelectionFollowTheCharactersLinesAndAlignment) {
    using V = engine::Vector3;
    using Quads = std::vector<V>;
    auto quad = [](float left, float right, float top) {
        return Quads{{left, top - 24, 0}, {left, top, 0}, {right, top, 0}, {right, top - 24, 0}};
    };
    auto join = [](std::initializer_list<Quads> parts) {
        Quads all;
        for (const Quads& q : parts) all.insert(all.end(), q.begin(), q.end());
        return all;
    };
    auto list = [](const BetterList<V>& l) { return Quads(l.buffer.begin(), l.buffer.begin() + l.size); };
    struct Case {
        const char16_t* text;
        int start, end;
        Quads caret, selection;
    };
    UseAtlas();
    const Case cases[] = {
        // One quad per line over the selected characters; the caret at `end` on its own line.
        {u"ab\ncd", 1, 4, quad(11, 13, -24), join({quad(12, 24, 0), quad(0, 12, -24)})},
        // Ends given the other way round select the same; the caret follows `end`.
        {u"ab\ncd", 4, 1, quad(11, 13, 0), join({quad(12, 24, 0), quad(0, 12, -24)})},
        // Codes take no room; the caret after the last character.
        {u"[b]ab[/b]", 0, 9, quad(23, 25, 0), quad(0, 24, 0)},
        // A tab and an emoticon are selected like characters.
        {u"\ta[I]:smile[/I]b", 1, 17, quad(48 + 12 + 33 + 12 - 1, 48 + 12 + 33 + 12 + 1, 0),
         quad(48, 48 + 12 + 33 + 12, 0)},
        {u"", 0, 0, quad(-1, 1, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        BetterList<V> caret, selection;
        RichText::PrintCaretAndSelection(c.text, c.start, c.end, &caret, &selection);
        EXPECT_EQ(list(caret), c.caret);
        EXPECT_EQ(list(selection), c.selection);
    }

    // Right alignment moves both to the line's right edge, each by its own line.
    RichText::alignment = 2;
    RichText::rectWidth = 100;
    BetterList<V> caret, selection;
    RichText::PrintCaretAndSelection(u"ab\nabcd", 0, 2, &caret, &selection);
    EXPECT_EQ(list(caret), quad(99, 101, 0));
    EXPECT_EQ(list(selection), quad(76, 100, 0));
    RichText::PrintCaretAndSelection(u"ab", 0, 1, nullptr, nullptr);
}

}  // namespace
}  // namespace zt
