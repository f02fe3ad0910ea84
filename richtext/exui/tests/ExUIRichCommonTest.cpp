/*
 * Tests the shared rich-text helpers: measuring strings, resolving fonts for looks, turning a
 * sprite's quad into a circle, sending link events and keeping a list of locations. Fonts are
 * built in the tests with known advances, so the expected widths can be worked out by hand. Fonts
 * and events reach the helpers through installed delegates, which the tests replace with counting
 * or recording ones. Table-driven cases print their text on failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UISprite.h"
#include "richtext/exui/ExUIRichCommon.h"
#include "richtext/exui/ExUIRichFontStyle.h"
#include "richtext/exui/ExUIRichLocation.h"
#include "shell/LogicManager.h"
#include "testing/FontBuilder.h"
#include "ui/widgets/ExUIFont.h"

namespace zt {
namespace {

TEST(ExUIRichCommonTest, StringWidthAddsAdvancesKerningAndTabs) {
    // Size 16; A and V advance 10, V after A kerns -2, the tab glyph advances 4.
    auto bitmap = testing::FontBuilder(16, 16)
                      .Glyph('A', 10, 10, 16)
                      .Glyph('V', 10, 10, 16)
                      .Glyph('\t', 4, 4, 16)
                      .Kerning('A', 'V', -2)
                      .Build();
    // Plain characters advance 8 here, as "ab" measuring 16 shows.
    auto dynamic = testing::FontBuilder::DynamicWrapper(testing::FontBuilder::Dynamic(16), 16);
    // "AV" is 10 + 10 - 2 = 18. A tab adds two font sizes plus its own glyph in the bitmap font, 2
    // * 16 + 4 = 36, but just 32 in the dynamic one. The dynamic font also reads a backslash
    // followed by t as a tab, giving 8 + 32 + 8 = 48; if the length ends between the two, the
    // backslash counts as an ordinary character and the width is 16.
    struct Case {
        const UIFont* font;
        std::string text;
        int length, width;
    } cases[] = {
        {bitmap.get(), "AV", 2, 18},
        {bitmap.get(), "AV", 100, 18},  // longer than the text: the whole text
        {bitmap.get(), "AV", 0, 0},
        {bitmap.get(), "AV", 1, 10},
        {bitmap.get(), "A\tV", 3, 10 + (2 * 16 + 4) + 10},  // V kerns against the tab: none
        {bitmap.get(), "A?V", 3, 18},  // no glyph: nothing, and A stays the previous character
        {dynamic.get(), "ab", 2, 16},
        {dynamic.get(), "a\\tb", 4, 8 + 32 + 8},
        {dynamic.get(), "a\tb", 3, 8 + 32 + 8},
        {dynamic.get(), "a\\tb", 2, 8 + 8},  // the t lies outside the measured length
        {nullptr, "AV", 2, 0},
        {bitmap.get(), "", 2, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ExUIRichCommon::GetStringWidth(c.text, c.length, c.font), c.width) << c.text;
}

TEST(ExUIRichCommonTest, LooksResolveTheirFontOnceAndHoverHasNoFallBackWhenUnresolved) {
    auto font = testing::FontBuilder::Monospace(16, 8, 16, "Gold");
    int lookups = 0;
    ExUIRichCommon::SetDelegateGetFont([&](const std::string& name) {
        // Counts each request, so the test can tell a remembered font from one looked up again.
        ++lookups;
        return name == "Gold" ? font : nullptr;
    });
    auto look = [](std::string name) {
        auto f = std::make_shared<ExUIFont>();
        f->fontName = std::move(name);
        return f;
    };
    ExUIRichFontStyle normalOnly;
    normalOnly.SetFont(look("Gold"));
    // No hover look is set, so the hover getter answers with the normal font. Both getters
    // together cost one lookup.
    EXPECT_EQ(normalOnly.GetHFont(), font.get());
    EXPECT_EQ(normalOnly.GetFont(), font.get());
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(normalOnly.GetHoverFontInfo(), normalOnly.GetFontInfo());
    EXPECT_FALSE(normalOnly.IsMulitiState());

    ExUIRichFontStyle withHover;
    withHover.SetFont(look("Gold"));
    withHover.SetHoverFont(look("Missing"));
    // A hover look that is set but cannot be resolved gives null; the normal font does not step
    // in.
    EXPECT_EQ(withHover.GetHFont(), nullptr);
    EXPECT_EQ(withHover.GetHFont(), nullptr);
    // One lookup from the first part plus two failed ones for "Missing". The normal look of
    // withHover is never asked for.
    EXPECT_EQ(lookups, 3) << "an unresolved look is asked again";
    EXPECT_TRUE(withHover.IsMulitiState());
}

TEST(ExUIRichCommonTest, CircleReplacesOnlyASimpleSpritesQuad) {
    // Refills the buffers with a 40 by 20 rectangle whose texture coordinates run from 0 to 1. It
    // is called before each conversion, because a conversion replaces the contents.
    auto quad = [](BetterList<engine::Vector3>& v, BetterList<engine::Vector2>& uv, BetterList<engine::Color32>& c) {
        v.Clear(), uv.Clear(), c.Clear();
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {0.0f, 20.0f}, {40.0f, 20.0f}, {40.0f, 0.0f}}) {
            v.Add(engine::Vector3(x, y, 0.0f));
            uv.Add(engine::Vector2(x / 40.0f, y / 20.0f));
            c.Add(engine::Color32(9, 8, 7, 255));
        }
    };
    auto* sprite = engine::GameObject::Create("Face")->AddComponent<UISprite>();
    BetterList<engine::Vector3> vertices;
    BetterList<engine::Vector2> uvs;
    BetterList<engine::Color32> colours;
    quad(vertices, uvs, colours);
    ExUIRichCommon::ChangeSimpleSpriteToCircle(sprite, 0, &vertices, &uvs, &colours);
    // 72 vertices make 18 groups of four, each starting at the centre, (20, 10).
    ASSERT_EQ(vertices.size, 72);
    ASSERT_EQ(uvs.size, 72);
    ASSERT_EQ(colours.size, 72);
    for (int i = 0; i < 72; ++i) {
        const engine::Vector3 p = vertices[i];
        if (i % 4 == 0) {
            EXPECT_FLOAT_EQ(p.x, 20.0f);
            EXPECT_FLOAT_EQ(p.y, 10.0f);
        } else {  // on the ellipse with half sizes 20 and 10
            // Dividing by the half sizes turns the ellipse into a unit circle, so the squares of a
            // rim point add up to 1.
            const float dx = (p.x - 20.0f) / 20.0f, dy = (p.y - 10.0f) / 10.0f;
            EXPECT_NEAR(dx * dx + dy * dy, 1.0f, 1e-4f) << i;
        }
        // The new vertices take over the quad's colour, whose red is 9.
        EXPECT_EQ(colours[i].r, 9);
    }
    // Rim points run from angle 0 clockwise in screen terms (y falls first).
    EXPECT_NEAR(vertices[1].x, 40.0f, 1e-4f);
    EXPECT_LT(vertices[2].y, 10.0f);
    // Texture coordinates follow the position: x = 40 on a width of 40 gives 1.
    EXPECT_NEAR(uvs[1].x, 1.0f, 1e-4f);

    // A sprite that is not simple has to keep its four corners.
    sprite->set_type(UIBasicSprite::Sliced);
    quad(vertices, uvs, colours);
    ExUIRichCommon::ChangeSimpleSpriteToCircle(sprite, 0, &vertices, &uvs, &colours);
    EXPECT_EQ(vertices.size, 4);
    EXPECT_EQ(colours.size, 4);
}

struct Sent {
    int id;
    // Tells an event sent without a parameter list from one whose list is empty; params is empty
    // in both cases.
    bool hasParams;
    std::vector<std::string> params;
};
// Note is installed as a plain function and cannot capture anything, so it records into this
// shared vector, which is cleared before each case.
std::vector<Sent> sent;
void Note(int id, const runtime::Box& argument) {
    const auto* params = argument.Get<std::vector<std::string>>();
    // Copies the list, so it can be compared after the call has returned.
    sent.push_back({id, params != nullptr, params ? *params : std::vector<std::string>{}});
}

TEST(ExUIRichCommonTest, TextEventsSplitIntoIdAndParameters) {
    sent.clear();
    // Has to come before a handler is installed, and relies on none being left from elsewhere.
    EXPECT_FALSE(ExUIRichCommon::SendGameEvent("5,a,b")) << "no handler installed";
    ExUIRichCommon::SetOnEventClick(&Note);
    // The text up to the first comma is the id, and blanks around the number are accepted. "12,"
    // sends no list at all, while "12,,x" keeps the empty parameter in the middle.
    struct Case {
        std::string text;
        bool ok;
        int id;
        bool hasParams;
        std::vector<std::string> params;
    } cases[] = {
        {"5,a,b", true, 5, true, {"a", "b"}},
        {"12", true, 12, false, {}},
        {"12,", true, 12, false, {}},
        {"12,,x", true, 12, true, {"", "x"}},
        {" -3 ,a", true, -3, true, {"a"}},
        {",5", false, 0, false, {}},  // taken whole as the id
        {"x,a", false, 0, false, {}},
        {"", false, 0, false, {}},
    };
    for (const Case& c : cases) {
        sent.clear();
        EXPECT_EQ(ExUIRichCommon::SendGameEvent(c.text), c.ok) << c.text;
        // Rejected text must not reach the handler. The assertion also guards the sent[0] accesses
        // below.
        ASSERT_EQ(sent.size(), c.ok ? 1u : 0u) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(sent[0].id, c.id) << c.text;
        EXPECT_EQ(sent[0].hasParams, c.hasParams) << c.text;
        EXPECT_EQ(sent[0].params, c.params) << c.text;
    }
}

TEST(ExUIRichCommonTest, TheGamesHandlerRaisesTheLinkAsAClientEvent) {
    ExUIRichCommon::SetOnEventClick(&LogicManager::OnSendRichLabelClickEvent);
    std::vector<std::string> received;
    int calls = 0;
    EventDelegate listener = [&](const ClientEvent& e) {
        ++calls;
        // The link's parameters travel as the first argument of the client event.
        if (const auto* p = e.arms().at(0).Get<std::vector<std::string>>()) received = *p;
    };
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    // 5 is the leading number of the link text sent below, which becomes the event's id.
    events->RegisterEvent(5, listener);
    EXPECT_TRUE(ExUIRichCommon::SendGameEvent("5,a,b"));
    EXPECT_EQ(calls, 1) << "raised at once";
    EXPECT_EQ(received, (std::vector<std::string>{"a", "b"}));
    // The listener refers to locals of this test, so it is removed before they go out of scope.
    events->UnRegisterEvent(5, listener);
}

TEST(ExUIRichLocationListTest, NamesAreKeptOnceInOrder) {
    ExUIRichLocationList list;
    // The repeated and the empty name are refused without taking a place, so "north" sits at 0 and
    // "south" at 1.
    EXPECT_TRUE(list.AddLocation("north"));
    EXPECT_FALSE(list.AddLocation("north"));
    EXPECT_FALSE(list.AddLocation(""));
    EXPECT_TRUE(list.AddLocation("south"));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetHead()->GetLocation(), "north");
    EXPECT_EQ(list.GetTail()->GetLocation(), "south");
    EXPECT_EQ(list.GetLocation(-1), nullptr);
    EXPECT_EQ(list.GetLocation(2), nullptr);
    // Compares pointers: a lookup by name gives the very element stored at that index.
    EXPECT_EQ(list.GetLocation("south"), list.GetLocation(1));
    list.Free();
    EXPECT_EQ(list.GetHead(), nullptr);
}

}  // namespace
}  // namespace zt
