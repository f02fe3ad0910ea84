/*
 * Builds rich labels from markup and checks the widgets, positions and events that come out. A
 * shared fixture installs a 400 by 200 event camera, a 10-unit monospace font, a small style sheet
 * and a click recorder; tests then create a label, give it text, and look at the spans it has in
 * use. Expected numbers follow from 10-wide glyphs and a line interval of 2 unless a test changes
 * font or interval. Pointer tests drive simulated touch or mouse input, and link clicks land in
 * one shared list that is emptied before a test begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/exui/ExUIRSImage.h"
#include "richtext/exui/ExUIRSText.h"
#include "richtext/exui/ExUIRichCommon.h"
#include "richtext/exui/ExUIRichLabel.h"
#include "richtext/exui/ExUIRichStyle.h"
#include "richtext/label/RichLabelNodePool.h"
#include "richtext/strings/UILangEx.h"
#include "platform/widgets/UIAtlas.h"
#include "testing/FontBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/UiInput.h"
#include "ui/UiScripts.h"
#include "ui/widgets/ExUIFont.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"

namespace zt {
namespace {

using testing::UiInput;

// One reported link click: the number from the event element and the parameters after it, so
// [E=12,a] is recorded as 12 with {"a"}.
struct Click {
    int id;
    std::vector<std::string> params;
};
// Shared by the whole file because the click handler is a plain function and cannot capture the
// fixture. SetUp empties it, otherwise the counts would carry over from test to test.
std::vector<Click> clicks;
// The argument arrives boxed. Get yields a null pointer when the box does not hold a string list,
// and the click is then recorded with no parameters.
void NoteClick(int id, const runtime::Box& argument) {
    const auto* params = argument.Get<std::vector<std::string>>();
    clicks.push_back({id, params ? *params : std::vector<std::string>{}});
}

// Looks of the link style and a three-frame style, all in one font.
const char* const Styles = R"(<styles>
  <style name="link"><frame><normal font="Mono" color="#0000FF"/><hover font="Mono" color="#00FF00"/>
    <press font="Mono" color="#FF00FF"/></frame></style>
  <style name="anim" interval="2">
    <frame><normal font="Mono" color="#110000"/></frame>
    <frame><normal font="Mono" color="#220000"/></frame>
    <frame><normal font="Mono" color="#330000"/></frame>
  </style>
</styles>)";

// A 400 × 200 screen at one unit per pixel; glyphs 10 wide and 10 high.
class ExUIRichLabelTest : public ::testing::Test {
protected:
    // The font getter goes in before the style sheet is parsed, because the styles refer to their
    // font by the name "Mono". The getter, the styles and the click handler are set through static
    // calls and outlive a fixture, so they are installed again for each test; the lambda captures
    // this and is valid just for the current one.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        UiInput::PixelEventCamera(400, 200);
        font = zt::testing::FontBuilder::Monospace(10, 10, 10, "Mono");
        // Any name other than "Mono" gives a null font, so a markup or style that asks for another
        // font cannot pass unnoticed as this one.
        ExUIRichCommon::SetDelegateGetFont([this](const std::string& name) { return name == "Mono" ? font : nullptr; });
        ExUIRichStyle::ParserAllFontInfo(Styles);
        clicks.clear();
        ExUIRichCommon::SetOnEventClick(&NoteClick);
    }

    // Creates a label at (50, 150) with font, box and line mode set before any text, so the first
    // layout already sees them. A width or height of 0 means no limit in that direction. The font
    // member is read at call time: a test that replaces it gets labels with the new font.
    ExUIRichLabel* Label(int width, int height, bool multi = true) {
        auto* go = engine::GameObject::Create("Rich");
        go->transform()->SetPosition({50.0f, 150.0f, 0.0f});
        auto* label = go->AddComponent<ExUIRichLabel>();
        label->set_font(font);
        label->set_maxWidth(width);
        label->set_maxHeight(height);
        label->set_multiLine(multi);
        return label;
    }

    // Filters the spans in use by type, 0 for text and 1 for image, keeping their order. Callers
    // depend on both: they index the result by piece position and static_cast to the class that
    // belongs to the type.
    static std::vector<ExUIRSBase*> Spans(const ExUIRichLabel* label, int type) {
        std::vector<ExUIRSBase*> out;
        for (const auto& ref : label->spansInUse())
            if (ref && ref->GetRSType() == type) out.push_back(ref.get());
        return out;
    }
    // Reads the strings from the widgets rather than from the markup, so it shows how the layout
    // cut the text and which characters were replaced.
    static std::vector<std::string> Texts(const ExUIRichLabel* label) {
        std::vector<std::string> out;
        for (ExUIRSBase* span : Spans(label, 0)) out.push_back(static_cast<ExUIRSText*>(span)->widget->text());
        return out;
    }
    // Local positions are relative to the label's node container, so the label's own place at (50,
    // 150) does not enter the expected numbers.
    static engine::Vector3 At(const ExUIRSBase* span) { return span->transform()->localPosition(); }

    std::shared_ptr<UIFont> font;
};

TEST_F(ExUIRichLabelTest, MarkupBecomesOneSpanPerPieceInAClippedBoxWithLinkColliders) {
    ExUIRichLabel* label = Label(300, 60);
    // Angle brackets are accepted as input, but the label stores its text with square ones, as the
    // next check shows.
    label->set_text("<F=255,0,0>red</F> [E=12,a]link[/E][I=2,24,24]face[/I]");
    EXPECT_EQ(label->text(), "[F=255,0,0]red[/F] [E=12,a]link[/E][I=2,24,24]face[/I]");
    EXPECT_EQ(Texts(label), (std::vector<std::string>{"red", " ", "link"}));
    const std::vector<ExUIRSBase*> images = Spans(label, 1);
    ASSERT_EQ(images.size(), 1u);
    auto* image = static_cast<ExUIRSImage*>(images[0]);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->width(), 24);
    EXPECT_EQ(At(image).x, 80.0f);  // after "red", " " and the one-unit link of 40 pixels

    // The font element's colour beats the label's; the link shows its style's normal look.
    auto* red = static_cast<ExUIRSText*>(Spans(label, 0)[0]);
    EXPECT_EQ(red->widget->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    auto* link = static_cast<ExUIRSText*>(Spans(label, 0)[2]);
    EXPECT_EQ(link->widget->color(), engine::Color(0.0f, 0.0f, 1.0f, 1.0f));

    engine::GameObject* nodes = label->objectNodes();
    auto* panel = nodes->GetComponent<UIPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->clipping(), UIPanel::SoftClip);
    // The region is centre x, centre y, width, height. The box hangs right and down from the
    // origin, so its centre is 300 / 2 = 150 and -60 / 2 = -30. The container's collider has the
    // same centre and size.
    EXPECT_EQ(panel->baseClipRegion(), engine::Vector4(150.0f, -30.0f, 300.0f, 60.0f));
    auto* box = nodes->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center, engine::Vector3(150.0f, -30.0f, 1.0f));
    EXPECT_EQ(box->size, engine::Vector3(300.0f, 60.0f, 0.0f));
    // Only the link has a pointer area: its piece's width and height.
    EXPECT_EQ(red->GetComponent<engine::BoxCollider>(), nullptr);
    auto* linkBox = link->GetComponent<engine::BoxCollider>();
    ASSERT_NE(linkBox, nullptr);
    // Four glyphs of 10 give the width 40; the height 12 is the 10-unit font plus the spacing of
    // 2.
    EXPECT_EQ(linkBox->size, engine::Vector3(40.0f, 12.0f, 1.0f));

    // No box: no panel and no container collider.
    ExUIRichLabel* open = Label(0, 0);
    open->set_text("plain");
    EXPECT_EQ(open->objectNodes()->GetComponent<UIPanel>(), nullptr);
    EXPECT_EQ(open->objectNodes()->GetComponent<engine::BoxCollider>(), nullptr);
}

TEST_F(ExUIRichLabelTest, ALinkOverSeveralLinesPressesTogetherAndReportsOnceOnRelease) {
    // Forty units hold four glyphs. "ab" leaves room for "li", the next line takes "nkwo" and the
    // last "rd", so one link becomes three spans on three lines.
    ExUIRichLabel* label = Label(40, 100);
    label->set_text("ab[E=12,a]linkword[/E]");
    ASSERT_EQ(Texts(label), (std::vector<std::string>{"ab", "li", "nkwo", "rd"}));
    std::vector<ExUIRSBase*> pieces = Spans(label, 0);
    // Skips "ab"; the remaining three spans belong to the link and share one event, by which
    // GetRSListAtEvent finds them again in layout order.
    const std::vector<ExUIRSBase*> link(pieces.begin() + 1, pieces.end());
    EXPECT_EQ(label->GetRSListAtEvent(link[0]->richNode()->GetEvent()), link);
    EXPECT_TRUE(label->GetRSListAtEvent(nullptr).empty());

    UiInput touch;
    // Aims at the middle piece, so the checks on its neighbours show that the state spreads in
    // both directions from the span that was hit.
    const auto point = UiInput::ScreenPointOf(link[1]->gameObject());
    ASSERT_TRUE(point.has_value());
    touch.Press(*point);
    for (ExUIRSBase* piece : link) {
        EXPECT_TRUE(static_cast<ExUIRSText*>(piece)->pressed());
        EXPECT_EQ(static_cast<ExUIRSText*>(piece)->widget->color(), engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
    }
    // The text before the link must stay out of it: the press spreads by event, not by line or
    // label.
    EXPECT_FALSE(static_cast<ExUIRSText*>(pieces[0])->pressed());
    touch.Release();
    // Three spans change state on release, yet a single click may be reported for the link.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].id, 12);
    EXPECT_EQ(clicks[0].params, (std::vector<std::string>{"a"}));
    for (ExUIRSBase* piece : link) {
        EXPECT_FALSE(static_cast<ExUIRSText*>(piece)->pressed());
        EXPECT_EQ(static_cast<ExUIRSText*>(piece)->widget->color(), engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    }

    // Released far away after a drag: the press began on the link, so it still fires.
    touch.Press(*point);
    touch.MoveTo({380.0f, 10.0f}, 4);
    touch.Release();
    // The list still holds the first click, so 2 means that this second press added exactly one.
    EXPECT_EQ(clicks.size(), 2u);

    // The mouse over any piece lights every piece of the link.
    UiInput mouse(UiInput::Pointer::Mouse);
    mouse.MoveTo(*point);
    for (ExUIRSBase* piece : link) EXPECT_TRUE(static_cast<ExUIRSText*>(piece)->hovered());
    // Checks the last piece, which the pointer is not on, for the hover colour #00FF00 of the link
    // style.
    EXPECT_EQ(static_cast<ExUIRSText*>(link[2])->widget->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    mouse.MoveTo({380.0f, 10.0f});
    for (ExUIRSBase* piece : link) EXPECT_FALSE(static_cast<ExUIRSText*>(piece)->hovered());
}

TEST_F(ExUIRichLabelTest, AStyleOfThreeFramesChangesItsLookEveryThreeFixedSteps) {
    // The fixed step must equal the frame time passed to Step below. A different value would run
    // more or fewer fixed steps in a frame and shift the expected sequence.
    engine::Time::SetFixedDeltaTime(0.25f);
    ExUIRichLabel* label = Label(200, 0);
    label->set_text("[S=anim]x[/S]");
    auto* span = static_cast<ExUIRSText*>(Spans(label, 0).at(0));
    EXPECT_TRUE(span->animating());
    zt::testing::FrameStepper frames;
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
        frames.Step(0.25f);  // one fixed step a frame
        seen.push_back(span->frameIndex());
    }
    // The index is read after the step, so the first frame shows for two entries and changes on
    // the third step. From there each look lasts three steps: 1 on steps 3 to 5, 2 on steps 6 to
    // 8, and back to 0 on step 9.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 0, 0}));
    // After ten steps the animation has wrapped round, so the widget shows the first frame's
    // #110000 again.
    EXPECT_EQ(span->widget->color(), engine::Color(0x11 / 255.0f, 0.0f, 0.0f, 1.0f));
}

// Gives the length of each line in units rather than glyphs: a character, a line break and an
// image count one apiece.
std::vector<int> LineChars(ExUIRichLabel* label) {
    std::vector<int> out;
    for (int i = 0; i < label->GetRichLineList().GetLineCount(); ++i)
        out.push_back(label->GetRichLineList().GetLineNode(i)->GetCharLength());
    return out;
}

// The table pairs a width and markup with units per line. With glyphs of 10, width 100 takes ten
// because text may fill a line exactly, while 95 takes nine, as a tenth would reach 100. Widths of
// 0 and below do not wrap. A break counts for the line it opens, so "ab" after one gives 3. Images
// need strictly more room than their width: one of 50 does not fit into 50.
TEST_F(ExUIRichLabelTest, LinesFillCharacterByCharacterAndImagesNeedRoom) {
    const std::string text25(25, 'x');
    struct Case {
        int width;
        std::string markup;
        std::vector<int> lines;
    } cases[] = {
        {100, text25, {10, 10, 5}},
        {95, text25, {9, 9, 7}},
        {0, text25, {25}},
        {-5, text25 + "\n" + "ab", {25, 3}},
        {100, "a\n\nb", {1, 1, 2}},  // the empty line holds only its break
        {100, "a\tb", {3}},           // a bitmap font without a tab glyph skips it
        {100, "xxxxxx[I=1,50,20]f[/I]", {6, 1}},  // 60 of 100 used: the image needs more than 50
        {50, "[I=1,50,20]f[/I]x", {1}},           // wider than an empty line can hold: dropped
        {100, "[I=1,30,20,0,1]f[/I]", {1}},
    };
    for (const Case& c : cases) {
        ExUIRichLabel* label = Label(c.width, 0);
        label->set_text(c.markup);
        // The width and markup are streamed into the message because the cases share this one
        // check.
        EXPECT_EQ(LineChars(label), c.lines) << c.width << " " << c.markup;
    }

    // A placeholder image takes one pixel of its line, but its sprite keeps its size.
    ExUIRichLabel* label = Label(100, 0);
    label->set_text("[I=1,30,20,0,1]f[/I]");
    // The fifth image parameter, 1, marks the placeholder: the line advances by 1 although the
    // image is declared 30 wide.
    EXPECT_EQ(label->GetRichLineList().GetLineNode(0)->GetWidth(), 1);
    EXPECT_EQ(static_cast<ExUIRSImage*>(Spans(label, 1).at(0))->sprite->width(), 30);
    // The empty line between two breaks is the line interval high.
    label->set_text("a\n\nb");
    EXPECT_EQ(label->GetRichLineList().GetLineNode(1)->GetHeight(), 2);
    // A character the bitmap font cannot draw shows as the placeholder and takes its room.
    label->set_text("a\u00e9\tb");
    EXPECT_EQ(Texts(label), (std::vector<std::string>{"a?\tb"}));
    // Three drawn glyphs, "a", "?" and "b", take 10 each. The tab stays in the widget's text but
    // adds no width.
    EXPECT_EQ(label->GetRichLineList().GetLineNode(0)->GetWidth(), 30);
}

TEST_F(ExUIRichLabelTest, SpansArePlacedByLineAlignment) {
    ExUIRichLabel* label = Label(200, 0);
    label->set_align(static_cast<int>(ExUIAlign::Right));
    label->set_text(std::string(12, 'x'));
    // Twelve glyphs are 120 wide, and right alignment puts the remaining 200 - 120 = 80 before
    // them.
    EXPECT_EQ(At(Spans(label, 0).at(0)).x, 80.0f);

    // Centred vertically: pieces 26 and 40 high (spacing 2 each) on one line.
    auto big = zt::testing::FontBuilder::Monospace(38, 10, 38, "Big");
    font = zt::testing::FontBuilder::Monospace(24, 10, 24, "Mono");
    // Names other than "Big" now give the new Mono font. The lambda holds the local font by
    // reference, so it may be called just while this test runs; SetUp installs a different getter
    // for the next.
    ExUIRichCommon::SetDelegateGetFont([&](const std::string& name) { return name == "Big" ? big : font; });
    ExUIRichStyle::ParserAllFontInfo(R"(<s><style name="big"><frame><normal font="Big"/></frame></style></s>)");
    label->set_font(font);
    label->set_align(static_cast<int>(ExUIAlign::Left));
    label->set_text("a[S=big]b[/S]");
    // The taller piece sets the line: 38 + 2 = 40.
    ASSERT_EQ(label->GetRichLineList().GetLineNode(0)->GetHeight(), 40);
    // Half of what the glyph height leaves of the line, downwards: (40 - 24) / 2 = 8 for the small
    // piece and (40 - 38) / 2 = 1 for the big one.
    EXPECT_EQ(At(Spans(label, 0).at(0)).y, -8.0f);
    EXPECT_EQ(At(Spans(label, 0).at(1)).y, -1.0f);

    // One growing line: the pivot moves the spans and picks the alignment.
    ExUIRichLabel* single = Label(0, 0, false);
    single->set_pivot(7);
    single->set_text("ab");
    EXPECT_EQ(single->align(), static_cast<int>(ExUIAlign::Bottom));
    const ExUIRSBase* span = Spans(single, 0).at(0);
    const int height = single->GetRichLineList().GetLineNode(0)->GetHeight();
    // The label was made after font was replaced, so its line is 24 + 2 high, not 12.
    EXPECT_EQ(height, 26);
    // Bottom: dy = hn - H - interval = -2, then up by the line's height.
    EXPECT_EQ(At(span).y, static_cast<float>(-2 + height));
    // "ab" is 20 wide and pivot 7 lies at its horizontal middle, so the text starts at -10.
    EXPECT_EQ(At(span).x, -10.0f) << "centred on the origin";
}

TEST_F(ExUIRichLabelTest, AppendingMakesSpansOnlyForTheNewTextAndRelayoutReusesSpans) {
    ExUIRichLabel* label = Label(200, 0);
    label->set_text("hello");
    // Kept as a raw pointer to compare identity later: appending must leave this very object in
    // place, not build an equal one.
    ExUIRSBase* first = Spans(label, 0).at(0);
    const engine::Vector3 before = At(first);
    label->AddText(" world");
    EXPECT_EQ(label->text(), "hello world");
    ASSERT_EQ(Texts(label), (std::vector<std::string>{"hello", " world"}));
    EXPECT_EQ(Spans(label, 0).at(0), first);
    EXPECT_EQ(At(first), before);
    // The appended span starts where "hello" ends, 5 × 10 = 50. Both spans stay on one line, which
    // then counts 11 units.
    EXPECT_EQ(At(Spans(label, 0).at(1)).x, 50.0f);
    EXPECT_EQ(LineChars(label), (std::vector<int>{11}));

    // A new layout of as many pieces takes the spare spans: no new objects.
    std::set<ExUIRSBase*> old;
    for (ExUIRSBase* span : Spans(label, 0)) old.insert(span);
    label->set_text("[F=1,2,3]again[/F] and");
    std::set<ExUIRSBase*> now;
    for (ExUIRSBase* span : Spans(label, 0)) now.insert(span);
    // Compared as sets, because what matters is that the same two objects serve the two new
    // pieces, not which of them takes which.
    EXPECT_EQ(now, old);
}

TEST_F(ExUIRichLabelTest, WithThePoolSwitchOnSpansComeFromThePoolAndGoBack) {
    // The switch has to be on before the text is set, since the spans are taken during layout.
    RichLabelNodePool::useSwitch = true;
    ExUIRichLabel* label = Label(200, 0);
    label->set_text("[F=1,2,3]a[/F]b");
    RichLabelNodePool* pool = RichLabelNodePool::instanceNoCreate();
    ASSERT_NE(pool, nullptr);
    // The markup makes two text spans, "a" and "b", so 19 of the 21 remain free.
    EXPECT_EQ(pool->freeLabelCount(), 21 - 2) << "the first take refills with 21";
    ExUIRSBase* span = Spans(label, 0).at(0);
    EXPECT_TRUE(span->gameObject()->activeSelf());
    EXPECT_EQ(span->transform()->parent(), label->objectNodes()->transform());

    label->Clear();
    // Clearing returns spans instead of destroying them. That is why the raw span pointer can
    // still be read below, now inactive and hung under the pool's own transform.
    EXPECT_EQ(pool->freeLabelCount(), 21);
    EXPECT_FALSE(span->gameObject()->activeSelf());
    EXPECT_EQ(span->transform()->parent(), pool->transform());

    // After 21 takes the next one refills with 21 more.
    std::vector<ExUIRSText*> taken;
    for (int i = 0; i < 22; ++i) taken.push_back(pool->GetLabelNode(false, pool->transform()));
    // Taking 21 empties the pool; take 22 adds 21 and uses one, which leaves 20.
    EXPECT_EQ(pool->freeLabelCount(), 20);
}

TEST_F(ExUIRichLabelTest, AlphaDepthAndDisableChangeSpansInPlace) {
    ExUIRichLabel* label = Label(200, 0);
    label->set_text("ab[I=1,10,10]f[/I]");
    auto* text = static_cast<ExUIRSText*>(Spans(label, 0).at(0));
    auto* image = static_cast<ExUIRSImage*>(Spans(label, 1).at(0));
    label->set_alpha(0.5f);
    EXPECT_FLOAT_EQ(text->widget->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image->sprite->alpha(), 0.5f);
    EXPECT_EQ(Spans(label, 0).at(0), text) << "no new layout";
    label->set_depth(10);
    // Text spans sit two above the label's depth and images at the depth itself, so text is drawn
    // over an image where they overlap.
    EXPECT_EQ(text->widget->depth(), 12);
    EXPECT_EQ(image->sprite->depth(), 10);

    label->set_alpha(1.0f);
    label->set_color(engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
    label->set_Disable(true);
    // Disabling replaces the visible colour with a dark one but keeps the alpha. The label has to
    // remember the set colour, because enabling it again must give back exactly that.
    EXPECT_NEAR(label->color().r, 0.11f, 1e-6f);
    EXPECT_NEAR(label->color().g, 0.11f, 1e-6f);
    EXPECT_FLOAT_EQ(label->color().a, 0.5f);
    label->set_Disable(false);
    EXPECT_EQ(label->color(), engine::Color(1.0f, 0.0f, 0.0f, 0.5f));

    label->set_text("abcdef");
    // The arguments are a start index and a count: from "abcdef" two characters go at index 1, "b"
    // and "c".
    label->DeleteChars(1, 2);
    EXPECT_EQ(label->text(), "adef");
    // A count beyond the end is cut to what is there, so just the "f" at index 3 goes.
    label->DeleteChars(3, 100);
    EXPECT_EQ(label->text(), "ade");
    label->set_text("");
    EXPECT_EQ(label->text(), "");
    // Empty text leaves no span in use, not one span with an empty string.
    EXPECT_TRUE(label->spansInUse().empty());
}

TEST_F(ExUIRichLabelTest, TheFirstShownLineOffsetKeepsTheBoxFilled) {
    ExUIRichLabel* label = Label(100, 50);
    label->set_lineInterval(10);  // lines of 10 + 10
    label->set_text("a\nb\nc\nd");
    ASSERT_EQ(label->GetRichLineList().GetLineCount(), 4);
    EXPECT_EQ(label->GetRichLineList().GetHeight(0, 3), 80);
    struct Case {
        int top, offset, topAfter;
    } cases[] = {{0, 0, 0}, {1, 20, 1}, {3, 30, 2}, {7, 0, 0}};
    for (const Case& c : cases) {
        label->MoveAtLineIndex(c.top);
        EXPECT_EQ(label->GetOffsetY(), c.offset) << c.top;
        EXPECT_EQ(label->topLineIndex(), c.topAfter) << c.top;
    }
}

TEST_F(ExUIRichLabelTest, TextSpansApplyLooksOverTheLabelsColourAndAlpha) {
    ExUIRichLabel* label = Label(200, 0);
    // A red font inside a link: red after binding, and again after a press and release.
    label->set_text("[F=255,0,0][E=3]hot[/E][/F]");
    auto* span = static_cast<ExUIRSText*>(Spans(label, 0).at(0));
    EXPECT_EQ(span->widget->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    span->OnPress(true);
    // The link style's press colour wins while the span is held, although the markup gives a font
    // colour.
    EXPECT_EQ(span->widget->color(), engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
    span->OnPress(false);
    // Release goes back to the font element's red, not to the link style's normal blue.
    EXPECT_EQ(span->widget->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(clicks.size(), 1u);

    // An opaque colour follows the label's alpha; a translucent one keeps its own.
    label->set_alpha(0.5f);
    span->set_color(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Alpha 1 counts as not specified and takes the label's 0.5; the 0.8 below is a choice of its
    // own and stays.
    EXPECT_FLOAT_EQ(span->widget->color().a, 0.5f);
    span->set_color(engine::Color(0.0f, 1.0f, 0.0f, 0.8f));
    EXPECT_FLOAT_EQ(span->widget->color().a, 0.8f);

    // An underlined look wraps the text once; a look without it takes the codes off.
    auto underlined = std::make_shared<ExUIFont>();
    underlined->markupStyle = true;
    underlined->font = font;
    span->set_currentFontInfo(underlined);
    // Applying the look has already wrapped the text, so this second call must find the codes
    // present and not nest another pair.
    span->ResetUnderLabel();
    EXPECT_EQ(span->widget->text(), "[u]hot[/u]");
    // Encoding must be on, otherwise the widget would show the [u] codes as plain characters.
    EXPECT_TRUE(span->widget->supportEncoding());
    auto plain = std::make_shared<ExUIFont>();
    plain->font = font;
    span->set_currentFontInfo(plain);
    EXPECT_EQ(span->widget->text(), "hot");
}

TEST_F(ExUIRichLabelTest, AnImageShowsNothingUntilItsAtlasIsReady) {
    auto atlas = std::make_shared<UIAtlas>();
    std::function<void()> complete;
    bool ready = false;
    // Replaces the source of sprite frames. While not ready it leaves the list empty and keeps the
    // completion callback; once ready it supplies the atlas. It captures locals by reference, so
    // it must not be called after this test.
    ExUIRSImage::spriteGetter() = [&](const std::string& name, std::vector<FASprite>& frames, UIExFrameASprite*,
                                      ExUIRSImage::VoidDelegate onComplete) {
        if (ready) frames.push_back({atlas, name});
        else complete = onComplete;
    };
    ExUIRichLabel* label = Label(200, 0);
    label->set_text("[I=1,20,20]face[/I]");
    auto* image = static_cast<ExUIRSImage*>(Spans(label, 1).at(0));
    EXPECT_EQ(image->sprite->atlas(), nullptr);
    ASSERT_TRUE(complete);
    // Has to be set before the callback runs: the image gets its atlas by asking the getter again,
    // and that would return an empty list otherwise.
    ready = true;
    complete();
    EXPECT_EQ(image->sprite->atlas(), atlas.get());
    EXPECT_EQ(image->sprite->spriteName(), "face");
}

TEST_F(ExUIRichLabelTest, ScrollingBoxesGetAVerticalDragPanel) {
    ExUIRichLabel* label = Label(100, 40);
    label->set_allowTurn(true);
    // Four lines of 12 make 48, more than the box height of 40, so there is something to scroll.
    label->set_text("a\nb\nc\nd");
    ExUIDraggablePanel* drag = label->draggablePanel();
    ASSERT_NE(drag, nullptr);
    // Just the y component is 1, so a drag moves the contents vertically and not sideways.
    EXPECT_EQ(drag->DragSpeed(), engine::Vector3(0.0f, 1.0f, 0.0f));
    auto* contents = label->objectNodes()->GetComponent<ExUIDragPanelContents>();
    ASSERT_NE(contents, nullptr);
    // The contents component sits on the node container and passes drags on to the panel, so it
    // must point to the one the label reports.
    EXPECT_EQ(contents->draggablePanel, drag);
    label->MoveToBottom();
    EXPECT_EQ(drag->ContentPivot(), UIWidget::Bottom);
    label->MoveToTop();
    EXPECT_EQ(drag->ContentPivot(), UIWidget::Top);

    // Without a box the panel goes.
    label->set_maxHeight(0);
    EXPECT_EQ(label->draggablePanel(), nullptr);
    EXPECT_EQ(label->objectNodes()->GetComponent<UIPanel>(), nullptr);
}

TEST_F(ExUIRichLabelTest, AwakeShowsTheLanguageTextOnlyOverTheAuthoredText) {
    UILangEx* lang = UILangEx::GetInstance();
    lang->set_CurLangType("en");
    ASSERT_TRUE(lang->LoadLangUIXmlFromFile(R"(<lang><item key="Rich" value="hello"/></lang>)"));
    for (bool authored : {true, false}) {
        auto* go = engine::GameObject::Create("Rich");
        // The object stays inactive while key, text and value are filled in. Activating it below
        // runs the awake step, which needs these to be in place.
        go->SetActive(false);
        auto* label = go->AddComponent<ExUIRichLabel>();
        label->set_font(font);
        label->set_key("Rich");
        label->set_text("authored");
        // The value holds the text that the key was meant to replace. If the label still shows
        // that text, the language entry "hello" takes over; if they differ, the text was changed
        // since and is kept.
        label->set_Value(authored ? "authored" : "other");
        go->SetActive(true);
        EXPECT_EQ(label->text(), authored ? "hello" : "authored") << authored;
    }
}

TEST_F(ExUIRichLabelTest, PressesBesideTheLinksGoToThePressCallback) {
    ExUIRichLabel* label = Label(300, 60);
    label->set_text("plain [E=4]link[/E]");
    std::vector<bool> presses;
    label->pressCallback = [&](bool pressed) { presses.push_back(pressed); };
    UiInput touch;
    // The box hangs from the label at (50, 150) to the right and down; "plain" is no link.
    touch.Tap({60.0f, 145.0f});
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(clicks.empty());

    // The effect is forced on the text spans only until the next layout.
    label->forceEffectStyle(UILabel::Shadow);
    auto* span = static_cast<ExUIRSText*>(Spans(label, 0).at(0));
    EXPECT_EQ(span->widget->effectStyle(), UILabel::Shadow);
    EXPECT_EQ(span->widget->spacingX(), 2);
    label->set_text("again");
    // A new layout applies the label's own effect again, here the outline, so a forced effect has
    // to be set once more after a text change.
    EXPECT_EQ(static_cast<ExUIRSText*>(Spans(label, 0).at(0))->widget->effectStyle(), UILabel::Outline);

    label->set_IsDraggable(true);
    ASSERT_NE(label->draggablePanel(), nullptr);
    EXPECT_EQ(label->objectNodes()->GetComponent<ExUIDraggablePanel>(), label->draggablePanel());
    label->set_IsDraggable(false);
    // Turning dragging off removes the panel even though the label still has its box of 300 by 60.
    EXPECT_EQ(label->draggablePanel(), nullptr);
}

}  // namespace
}  // namespace zt
