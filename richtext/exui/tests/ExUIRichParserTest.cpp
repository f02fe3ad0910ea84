/*
 * Checks how markup such as "[F=255,0,0]red[/F]" becomes a list of nodes and what those nodes then
 * report. A parser is mostly fed several markups in turn, so each parse has to replace the nodes
 * of the one before, and node pointers are read only until the next ParseRichText. Shape flattens
 * the list into one string for whole-result comparisons; the finer checks read single nodes. The
 * later tests cover the nesting bound, the length bound and measuring.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "richtext/exui/ExUIRichParser.h"
#include "testing/FontBuilder.h"

using zt::ExUIRichParser;
using zt::ExUIRichTextNodeEx;
using zt::ExUIRichType;

namespace {

// "T:text", "I:name", "N" per node, joined by '|'.
std::string Shape(const ExUIRichParser& parser) {
    // A parse that leaves no nodes gives an empty string, so "" in a case table means that nothing
    // was kept.
    std::string out;
    for (int i = 0; i < parser.GetNodeCount(); ++i) {
        const ExUIRichTextNodeEx& n = *parser.GetRichTextNode(i);
        if (!out.empty()) out += '|';
        if (n.richType == ExUIRichType::Text) out += "T:" + n.text;
        if (n.richType == ExUIRichType::Image) out += "I:" + n.imageName;
        if (n.richType == ExUIRichType::NewLine) out += "N";
    }
    return out;
}

TEST(ExUIRichParserTest, MarkupBecomesTextImageAndLineBreakNodes) {
    struct Case {
        std::string markup;
        std::string shape;
    } cases[] = {
        {"abc\ndef", "T:abc|N|T:def"},
        {"abc\\ndef", "T:abc|N|T:def"},
        {"[F=255,0,0]red[/F] plain", "T:red|T: plain"},
        {"[I=1]face", "T:[I=1]face"},                      // no closing tag: all text
        {"a[b [I=1]f[/I]", "T:a[b [I=1]f[/I]"},            // the first '[' is no tag
        {"[i=1]f[/i][L=x]y[/L]", "T:[i=1]f[/i][L=x]y[/L]"},
        {"[I=1]a[I=2]b[/I]c[/I]", "I:a[I=2]b[/I]c"},       // like tags nest
        {"[E=,a]l[/E] rest", ""},                          // an event without id drops the rest
        {"[F=1,2,3]a[E=5]b[/E]c[/F]", "T:a|T:b|T:c"},
        {"[F=1,2,3]ab", "T:[F=1,2,3]ab"},                  // no ']'-closed element: one run
        // An opening tag without its ']' ends the region at the first line
        // break: what follows the break is not shown.
        {"[F=1\nabc", "T:[F=1"},
        {"[F=1\\nabc", "T:[F=1"},
        {"x[F=1\nabc", "T:x|T:[F=1"},
        // An inner element without its closer: the scan's budget (the whole
        // region, the opening tag included) runs out inside the outer
        // element, the result stands 4 past where it stopped, and the
        // element is too short to be legal, so it is text.
        {"[A=1][F=1]ab[/A]xyz", "T:[F=1]ab|T:xyz"},
    };
    ExUIRichParser parser;
    for (const Case& c : cases) {
        EXPECT_TRUE(parser.ParseRichText(c.markup));
        EXPECT_EQ(Shape(parser), c.shape) << c.markup;
    }
    // Of the markups here only the empty one returns false; the case that drops everything still
    // returns true. The nodes of the last case are cleared as well, so index 0 is out of range and
    // gives null.
    EXPECT_FALSE(parser.ParseRichText(""));
    EXPECT_EQ(parser.GetNodeCount(), 0);
    EXPECT_EQ(parser.GetRichTextNode(0), nullptr);
}

TEST(ExUIRichParserTest, ElementsSetFontStyleEventImageAndAlignmentForTheirContent) {
    ExUIRichParser parser;
    parser.ParseRichText("[F=255,0,0]red[/F]");
    const ExUIRichTextNodeEx* red = parser.GetRichTextNode(0);
    EXPECT_EQ(red->font->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Raw positions count from the start of the markup: the opening tag fills 0 to 10, the content
    // is 3 long from 11, and the 4 of the closing tag make 18 in all.
    EXPECT_EQ(red->rawInfo->elementStart, 0);
    EXPECT_EQ(red->rawInfo->elementLength, 18);
    EXPECT_EQ(red->rawInfo->contentStart, 11);
    EXPECT_EQ(red->rawInfo->contentLength, 3);
    parser.ParseRichText("[F=-1,0,0]x[/F]");
    EXPECT_EQ(parser.GetRichTextNode(0)->font->color, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));

    // The inner font element has its own font object: the text around it keeps the outer colour.
    parser.ParseRichText("[F=255,0,0]a[F=0,0,255]b[/F]c[/F]");
    ASSERT_EQ(parser.GetNodeCount(), 3);
    EXPECT_EQ(parser.GetRichTextNode(0)->font, parser.GetRichTextNode(2)->font);
    EXPECT_NE(parser.GetRichTextNode(1)->font, parser.GetRichTextNode(2)->font);
    EXPECT_EQ(parser.GetRichTextNode(0)->font->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(parser.GetRichTextNode(1)->font->color, engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(parser.GetRichTextNode(2)->font->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));

    // Font and style exclude each other and the inner element wins: a font inside a style clears
    // the style, and the reverse.
    parser.ParseRichText("[S=x][F=1,2,3]t[/F][/S]");
    EXPECT_NE(parser.GetRichTextNode(0)->font, nullptr);
    EXPECT_EQ(parser.GetRichTextNode(0)->style, nullptr);
    parser.ParseRichText("[F=1,2,3][S=x]t[/S][/F]");
    EXPECT_EQ(parser.GetRichTextNode(0)->font, nullptr);
    EXPECT_EQ(parser.GetRichTextNode(0)->style->name(), "x");

    // The first field is the id and the rest are parameters, without the empty one between two
    // commas. The four letters of the link count as one character.
    parser.ParseRichText("[E=12,a,,b]link[/E]");
    const ExUIRichTextNodeEx* link = parser.GetRichTextNode(0);
    EXPECT_EQ(link->charLength, 1);
    EXPECT_EQ(link->event->id, 12);
    EXPECT_EQ(link->event->params, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(link->style->name(), ExUIRichParser::LinkStyleName);
    // An id that is not a number still makes a node, unlike the missing id in the shape cases,
    // which drops the text.
    parser.ParseRichText("[E=x]l[/E]");
    EXPECT_EQ(parser.GetRichTextNode(0)->event->id, 16777215);

    // Fields are read by position: interval, width, height, frame index. Absent ones take 1, 0, 0
    // and -1, and an unreadable width becomes 0 without shifting the rest, so "1,ab,24" keeps its
    // height of 24.
    struct Image {
        std::string markup;
        int interval, width, height, frameIndex;
    } images[] = {{"[I=]face[/I]", 1, 0, 0, -1}, {"[I=2,24,24]face[/I]", 2, 24, 24, -1}, {"[I=1,ab,24]f[/I]", 1, 0, 24, -1},
                  {"[I=3,8,9,4,2]f[/I]", 3, 8, 9, 4}};
    for (const Image& c : images) {
        parser.ParseRichText(c.markup);
        const ExUIRichTextNodeEx* n = parser.GetRichTextNode(0);
        ASSERT_EQ(n->richType, ExUIRichType::Image) << c.markup;
        EXPECT_EQ(n->frameInterval, c.interval) << c.markup;
        EXPECT_EQ(n->imageWidth, c.width) << c.markup;
        EXPECT_EQ(n->imageHeight, c.height) << c.markup;
        EXPECT_EQ(n->frameIndex, c.frameIndex) << c.markup;
    }

    parser.ParseRichText("[A=1]t[/A]u");
    EXPECT_EQ(parser.GetRichTextNode(0)->alignment, 1);
    EXPECT_EQ(parser.GetRichTextNode(1)->alignment, -1);

    // Single does not mean one node: a line break inside the one element still passes, while plain
    // text beside an element does not.
    parser.ParseRichText("[F=1,1,1]a\\nb[/F]");
    EXPECT_TRUE(parser.IsSingleTextNode());
    parser.ParseRichText("a[F=1,1,1]b[/F]");
    EXPECT_FALSE(parser.IsSingleTextNode());
}

std::string TextShape(const std::string& text) {
    std::string shape = "T:";
    shape += text;
    return shape;
}

// Nested(2, "x") is "[F=1,2,3][F=1,2,3]x[/F][/F]".
std::string Nested(int levels, const std::string& inside) {
    std::string markup;
    for (int i = 0; i < levels; ++i) markup += "[F=1,2,3]";
    markup += inside;
    for (int i = 0; i < levels; ++i) markup += "[/F]";
    return markup;
}

// The outermost elements up to the bound are read and the inner rest stays literal, openers and
// closers alike. One level too many therefore shows Nested(1, "deep"), and 5000 levels show the
// innermost 5000 - bound, all in a single text node.
TEST(ExUIRichParserTest, TagsNestedPastTheBoundAreShownAsText) {
    const int bound = ExUIRichParser::MaxNesting;
    struct Case {
        int levels;
        std::string shape;
    } cases[] = {
        {bound, "T:deep"},
        {bound + 1, TextShape(Nested(1, "deep"))},
        // Far deeper than any stack holds when each level recurses.
        {5000, TextShape(Nested(5000 - bound, "deep"))},
    };
    ExUIRichParser parser;
    for (const Case& c : cases) {
        ASSERT_TRUE(parser.ParseRichText(Nested(c.levels, "deep"))) << c.levels;
        EXPECT_EQ(Shape(parser), c.shape) << c.levels;
        // The elements within the bound still colour what they hold.
        ASSERT_EQ(parser.GetNodeCount(), 1);
        ASSERT_NE(parser.GetRichTextNode(0)->font, nullptr);
        EXPECT_EQ(parser.GetRichTextNode(0)->font->color, engine::Color(1 / 255.0f, 2 / 255.0f, 3 / 255.0f, 1.0f));
    }
    // A line break in the text past the bound still breaks the line.
    parser.ParseRichText(Nested(bound + 1, "a\nb"));
    EXPECT_EQ(Shape(parser), "T:[F=1,2,3]a|N|T:b[/F]");
}

TEST(ExUIRichParserTest, TagsPastTheLengthBoundAreShownAsTextWithAWarning) {
    std::vector<std::string> warnings;
    engine::Application::logMessageReceived += [&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(text);
    };
    // Exactly as long as the bound, so the tag that follows starts on the first offset where tags
    // are no longer read.
    const std::string head(static_cast<size_t>(ExUIRichParser::MaxTaggedUnits), 'a');
    ExUIRichParser parser;
    // Both elements lie past the bound: together they form one text node, apart from the head, and
    // raise one warning rather than two.
    parser.ParseRichText(head + "[F=1,2,3]x[/F][F=1,2,3]y[/F]");
    ASSERT_EQ(parser.GetNodeCount(), 2);
    EXPECT_EQ(parser.GetRichTextNode(0)->textLength, ExUIRichParser::MaxTaggedUnits);
    EXPECT_EQ(parser.GetRichTextNode(1)->text, "[F=1,2,3]x[/F][F=1,2,3]y[/F]");
    EXPECT_EQ(warnings.size(), 1u) << "one warning per parse";

    warnings.clear();
    // One unit shorter, so the tag starts on the last allowed offset, MaxTaggedUnits - 1, and is
    // read whole although it runs past the bound.
    parser.ParseRichText(head.substr(1) + "[F=1,2,3]x[/F]");
    ASSERT_EQ(parser.GetNodeCount(), 2);
    EXPECT_EQ(parser.GetRichTextNode(1)->text, "x");
    EXPECT_TRUE(warnings.empty());
}

TEST(ExUIRichParserTest, NodesMeasureInTheirStyleOrRichFontAndCacheTheResult) {
    auto font = zt::testing::FontBuilder::Monospace(12, 7, 12);
    ExUIRichParser parser;
    parser.defaultFont = font.get();
    parser.ParseRichText("ab[F=1,2,3]cde[/F][I=1,30,20]f[/I][E=4]link[/E]");
    ASSERT_EQ(parser.GetNodeCount(), 4);
    struct Case {
        int node, width, height;
    } cases[] = {
        {0, 0, 0},  // no font nor style: measured by the label's font later
        {1, 21, 12},
        {2, 30, 20},
        {3, 0, 0},  // the link style is not in the table
    };
    for (const Case& c : cases) {
        auto* node = const_cast<ExUIRichTextNodeEx*>(parser.GetRichTextNode(c.node));
        EXPECT_EQ(node->GetWidth(0), c.width) << c.node;
        EXPECT_EQ(node->GetHeight(0), c.height) << c.node;
    }
    auto* image = const_cast<ExUIRichTextNodeEx*>(parser.GetRichTextNode(2));
    image->imageWidth = 99;
    EXPECT_EQ(image->GetWidth(0), 30) << "cached";
    auto* text = const_cast<ExUIRichTextNodeEx*>(parser.GetRichTextNode(1));
    // Of the 3 characters a selection from 1 can hold only the last two: it begins 1 * 7 = 7 in
    // and is 2 * 7 = 14 wide. A start of 3 is past the last character and selects nothing, which
    // selectStart shows as -1.
    EXPECT_EQ(text->SetSelect(1, 5), 2);
    EXPECT_EQ(text->selectOffset, 7);
    EXPECT_EQ(text->selectWidth, 14);
    EXPECT_EQ(text->SetSelect(3, 1), 0);
    EXPECT_EQ(text->selectStart, -1);

    zt::ExUIRichLocationList locations;
    EXPECT_EQ(parser.GetLocationList(locations), 0) << "no location tag is read";
}

}  // namespace
