/*
 * Checks the path from style XML to an animated text style: ParserAllFontInfo fills one shared
 * table, handles find their entry in it by name with Init, and ControlPlay steps through the
 * frames. Since the table is static and outlives a test, the tests that need it parse StyleXml
 * first. The remaining tests read attributes and colour strings directly, without the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "richtext/exui/ExUIRichCommon.h"
#include "richtext/exui/ExUIRichFontStyle.h"
#include "richtext/exui/ExUIRichStyle.h"
#include "testing/FontBuilder.h"
#include "ui/widgets/ExUIFont.h"

namespace zt {
namespace {

// Holds one usable style and the odd inputs around it: a second "gold" that must lose to the
// first, a style without frames, one without a name, and one whose interval is no number.
const char* const StyleXml = R"(<styles>
  <style name="gold" interval="2">
    <frame><normal font="Gold" color="#FFCC00" size="20"/><hover color="#FFFFFF"/></frame>
    <frame><normal font="Gold" color="#FF0000"/></frame>
  </style>
  <style name="gold" interval="9"><frame><normal color="#000000"/></frame></style>
  <style name="empty"/>
  <style><frame><normal/></frame></style>
  <style name="bad" interval="two"><frame/></style>
</styles>)";

TEST(ExUIRichStyleTest, TableKeepsTheFirstDefinitionAndOnlyStylesWithFrames) {
    ASSERT_TRUE(ExUIRichStyle::ParserAllFontInfo(StyleXml));
    // A reference, so the checks after the later parses see the table as those parses left it.
    auto& table = ExUIRichStyle::Table();
    ASSERT_EQ(table.count("gold"), 1u);
    EXPECT_EQ(table.at("gold")->frameInterval, 2);
    EXPECT_EQ(table.at("gold")->frameCount, 2);
    EXPECT_EQ(table.at("gold")->frames[1]->index, 1);
    EXPECT_EQ(table.count("empty"), 0u);
    ASSERT_EQ(table.count("bad"), 1u) << "a frame without looks is still a frame";
    EXPECT_EQ(table.at("bad")->frameInterval, 0);
    EXPECT_EQ(table.size(), 2u);

    const ExUIRichFontStyle* head = ExUIRichStyle::GetFontStyle("gold");
    ASSERT_NE(head, nullptr);
    // The head is the first frame, and its look is the normal one, not the white hover. In #FFCC00
    // the green pair CC is 204, and 204 / 255 = 0.8.
    EXPECT_EQ(head->GetFontInfo()->fontSize, 20);
    EXPECT_EQ(head->GetFontInfo()->color, engine::Color(1.0f, 0.8f, 0.0f, 1.0f));
    EXPECT_EQ(ExUIRichStyle::GetFontStyle("missing"), nullptr);

    // A name missing from the table leaves the handle without frames.
    ExUIRichStyle none;
    none.Init("empty");
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(none.GetHead(), nullptr);

    // An empty text leaves the table; a malformed one has emptied it by the time it fails.
    EXPECT_TRUE(ExUIRichStyle::ParserAllFontInfo(""));
    EXPECT_EQ(table.size(), 2u);
    EXPECT_FALSE(ExUIRichStyle::ParserAllFontInfo("<styles><style name='x'>"));
    EXPECT_TRUE(table.empty());
}

TEST(ExUIRichStyleTest, HandlesShareTheirEntryAndResolveFontsThroughTheResolver) {
    auto gold = testing::FontBuilder::Monospace(16, 8, 16, "Gold");
    ExUIRichCommon::SetDelegateGetFont([&](const std::string& name) { return name == "Gold" ? gold : nullptr; });
    ASSERT_TRUE(ExUIRichStyle::ParserAllFontInfo(StyleXml));
    ExUIRichStyle a, b;
    a.Init("gold");
    b.Init("gold");
    EXPECT_EQ(a.GetCount(), 2);
    EXPECT_TRUE(a.IsMulitiState());
    EXPECT_EQ(a.GetFontStyle(0)->GetFont(), gold.get());
    EXPECT_EQ(a.GetFontStyle(2), nullptr);
    EXPECT_EQ(a.GetFontStyle(-1), nullptr);
    // The interval is written to the table entry itself, so it changes for both handles at once
    // and stays changed after either lets go.
    a.SetFrameInterval(7);
    EXPECT_EQ(b.GetFrameInterval(), 7);
    EXPECT_EQ(ExUIRichStyle::Table().at("gold")->frameInterval, 7);

    // Letting go of a handle's frames leaves the shared entry whole.
    a.Free();
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(b.GetCount(), 2);
}

TEST(ExUIRichStyleTest, FontAttributesFillTheLook) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<a color="FF0000" alpha="x" underline="1" size="q" gradientTop="#00FF00"
                                     effectWidth="w" trueTypeFont="Sans"/>)"));
    ExUIFont look;
    ExUIRichStyle::GetFontInfoAtXml(doc.child("a"), look);
    EXPECT_TRUE(look.useDefaultColor) << "six characters without '#' are not read";
    EXPECT_EQ(look.color, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // An unreadable alpha leaves the look opaque, yet counts as given. The effect width below
    // works alike: its presence turns the outline on while its value reads as 0.
    EXPECT_FLOAT_EQ(look.alpha, 1.0f);
    EXPECT_FALSE(look.useDefaultAlpha);
    EXPECT_TRUE(look.markupStyle);
    EXPECT_EQ(look.fontSize, 0);
    EXPECT_TRUE(look.gradient);
    EXPECT_EQ(look.gradientTop, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(look.outline);
    EXPECT_FLOAT_EQ(look.outlineDistance, 0.0f);
    EXPECT_EQ(look.trueTypeFontName, "Sans");

    // Alpha is written on a scale of 0 to 255: 51 / 255 = 0.2.
    ASSERT_TRUE(doc.load_string(R"(<a underline="0" alpha="51"/>)"));
    ExUIFont off;
    ExUIRichStyle::GetFontInfoAtXml(doc.child("a"), off);
    EXPECT_FALSE(off.markupStyle);
    EXPECT_FLOAT_EQ(off.alpha, 0.2f);
}

// The fallback serves the empty text only. Two non-hex digits give 15 * 16 + 15 = 255, so "zz"
// reads like "FF".
TEST(ExUIRichStyleTest, ColoursReadHexPairsWithMissingChannelsOpaque) {
    const engine::Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    struct Case {
        std::string text;
        engine::Color colour;
    } cases[] = {
        {"#FF000080", engine::Color(1.0f, 0.0f, 0.0f, 128 / 255.0f)},
        {"#FF0000", engine::Color(1.0f, 0.0f, 0.0f, 1.0f)},
        {"#F", engine::Color(1.0f, 1.0f, 1.0f, 1.0f)},
        {"", fallback},
        {"#zz0000", engine::Color(1.0f, 0.0f, 0.0f, 1.0f)},  // a non-hex digit counts as 15
        {"#ff8000", engine::Color(1.0f, 128 / 255.0f, 0.0f, 1.0f)},
    };
    for (const Case& c : cases) EXPECT_EQ(ExUIRichStyle::GetColorByFFFormat(c.text, fallback), c.colour) << c.text;
}

// With interval 2 a frame lasts 3 calls; the first shows only twice because its first step is the
// starting state, before any call. A limit of 0 plays the frames once and holds the last one, 1
// repeats them once before holding, and -1 wraps round.
TEST(ExUIRichStyleTest, ControlPlayStepsFramesAndLimitsCycles) {
    struct Case {
        int cycles;
        std::vector<int> frames;
    } cases[] = {
        {-1, {0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 0, 1}},
        {1, {0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2}},
        {0, {0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        ExUIRichStyle style;
        style.SetCyclePlayTimes(c.cycles);
        // The caller owns the playing state and ControlPlay advances it by reference, so each case
        // starts from fresh variables. The style itself supplies only the cycle limit.
        int tick = 0, interval = 2, frame = 0, count = 3, played = 0;
        std::vector<int> seen;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            style.ControlPlay(tick, interval, frame, count, played);
            seen.push_back(frame);
        }
        EXPECT_EQ(seen, c.frames) << c.cycles;
    }
}

}  // namespace
}  // namespace zt
