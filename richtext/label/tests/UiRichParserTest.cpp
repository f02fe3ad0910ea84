/*
 * Checks how the parser cuts label text into typed nodes. Shape flattens a parser's node list into
 * one string, so a single comparison covers node order, types and main fields. The first test runs
 * a table of accepted texts, the second runs texts that make the parser throw and then checks
 * appending and Free.
 */
#include <gtest/gtest.h>

#include <string>

#include "richtext/label/UiRichParser.h"

namespace zt {
namespace {

// "type:text" per node ("type:raw" for a text-less node), joined by '|'.
std::string Shape(const UiRichParser& parser) {
    std::string out;
    for (const auto& node : parser.richedList()) {
        if (!out.empty()) out += '|';
        out += std::to_string(node->type()) + ':';
        // Of an image's numbers only values 0 and 3 are printed, so [I=1,2,3,4] shows as 1,4.
        if (const auto* font = dynamic_cast<const RichNodeFont*>(node.get()))
            out += font->colour + "/" + font->text;
        else if (const auto* image = dynamic_cast<const RichNodeImage*>(node.get()))
            out += image->spriteName + "/" + std::to_string(image->values[0]) + "," + std::to_string(image->values[3]);
        else if (const auto* event = dynamic_cast<const RichNodeEvent*>(node.get()))
            out += std::to_string(event->eventId) + "/" + event->argument + "/" + event->displayText;
        else
            out += node->text.empty() ? "raw=" + node->rawText : node->text;
    }
    return out;
}

TEST(UiRichParserTest, TextIsCutIntoPlainImageEventAndFontNodes) {
    struct Case {
        std::string text, shape;
    } cases[] = {
        {"[I", "1:[I"},  // two characters: plain, whatever they are
        {"hi [I=1,2,3,4]face[/I]", "1:hi |2:face/1,4"},
        {"a[b [I=1,2,3,4]face[/I]", "1:a[b [I=1,2,3,4]face[/I]"},  // only the first '[' is looked at
        {"[F=255,0,256]red[/F]x", "4:FF0000/[FF0000]red[-]|1:x"},  // 256 keeps its low 8 bits
        {"[E=12,arg]go[/E]", "3:12/arg/[go]"},
        {"[I=1,2,3]face[/I]", "1:[I=1,2,3]face[/I]"},  // not four numbers
        {"[I=1,2,3,4]face", "1:[I=1,2,3,4]face"},      // no closing
        {"[E=12,arg]go", "1:raw=[E=12,arg]go"},
    };
    // Each case needs its own parser, because a parse adds to the nodes already held. The unclosed
    // event shows as raw= since its node has an empty text and keeps the input in rawText.
    for (const Case& c : cases) {
        UiRichParser parser;
        EXPECT_TRUE(parser.ParseRichText(c.text));
        EXPECT_EQ(Shape(parser), c.shape) << c.text;
    }
    EXPECT_EQ(UiRichParser::GetNextRichType(""), 0);
}

TEST(UiRichParserTest, MalformedParametersStopTheParseKeepingEarlierNodes) {
    const char* errors[] = {"ok[I=1,x,3,4]f[/I]", "ok[E=12 no separator]go[/E]", "ok[F=1,2,3 no end[/F]"};
    for (const char* text : errors) {
        UiRichParser parser;
        EXPECT_THROW(parser.ParseRichText(text), UiRichParser::ParseError) << text;
        // The node cut before the bad tag must survive the exception.
        EXPECT_EQ(Shape(parser), "1:ok") << text;
    }
    // A second parse appends.
    UiRichParser parser;
    parser.ParseRichText("a");
    parser.ParseRichText("b");
    EXPECT_EQ(parser.richedList().size(), 2u);
    parser.Free();
    EXPECT_TRUE(parser.richedList().empty());
}

}  // namespace
}  // namespace zt
