/*
 * Checks NewUIRichLabel from the outside: how it sizes itself, answers touches, fills vertices,
 * counts font use and hands emoticons to its companion. The fixture builds labels on a font whose
 * advances are known, so the expected numbers can be worked out by hand from character counts.
 * Some results are read from static members of RichText, which hold what the latest layout or fill
 * left there, so those checks directly follow the call they are about. Tests that change the
 * screen resolution or the current popup list put them back at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/label/NewUIRichLabel.h"
#include "testing/FontBuilder.h"
#include "ui/UiScripts.h"
#include "ui/widgets/UIDrawCall.h"
#include "ui/widgets/UIRoot.h"

namespace zt {
namespace {

// Labels with the fixed-metric font: at size s every character advances s / 2.
class NewUIRichLabelTest : public ::testing::Test {
protected:
    // Each call makes a label on a new object, so one test can hold several side by side. They all
    // start on the fixture's font; a test that needs another one replaces it afterwards.
    NewUIRichLabel* Label(int width, int height, int size = 24) {
        auto* label = engine::GameObject::Create("Rich")->AddComponent<NewUIRichLabel>();
        label->set_trueTypeFont(font);
        label->set_fontSize(size);
        label->SetDimensions(width, height);
        return label;
    }
    // The sprite is 30 wide with paddings of 1 and 2, so the emoticon advances 33, and at 40 it is
    // taller than a line of 24. The expected positions in the tests below rest on these numbers.
    std::shared_ptr<UIAtlas> Atlas() {
        auto atlas = std::make_shared<UIAtlas>();
        atlas->spriteMaterial = std::make_shared<engine::Material>(engine::Shader::Find(UIDrawCall::DefaultShaderName));
        atlas->spriteMaterial->set_mainTexture(std::make_shared<engine::Texture2D>(64, 64));
        atlas->texWidth = atlas->texHeight = 64;
        UISpriteData smile;
        smile.name = "smile";
        smile.SetRect(0, 0, 30, 40);
        smile.paddingLeft = 1;
        smile.paddingRight = 2;
        atlas->spriteList.push_back(smile);
        return atlas;
    }
    // GoogleTest builds a new fixture for each test, so each starts with a font that no earlier
    // label has used or requested text from.
    engine::FontPtr font = testing::FontBuilder::Dynamic(24);
};

// Both ways of shrinking start from the same overflow: ten characters at size 24 are 120 wide in a
// box of 60.
TEST_F(NewUIRichLabelTest, ShrinkContentTriesEverySecondSizeAndResizeFreelyTakesEvenSizes) {
    // Ten characters into 60 x 24: only size 12 (advance 6) fits on the one line.
    NewUIRichLabel* crisp = Label(60, 24);
    crisp->crispnessMode = UILabel::Always;
    crisp->set_text("abcdefghij");
    EXPECT_EQ(crisp->richPrintedFontSize(), 12);
    EXPECT_EQ(crisp->showLineCount(), 1);

    // Not crisp: the size stays and the scale goes down instead.
    NewUIRichLabel* scaled = Label(60, 24);
    scaled->set_text("abcdefghij");
    EXPECT_EQ(scaled->richPrintedFontSize(), 24);
    // 60 / 120: the scale that makes the text at size 24 just fit the width.
    EXPECT_FLOAT_EQ(scaled->richScale(), 0.5f);

    // Nothing fits: the last size tried (2) is kept.
    NewUIRichLabel* tiny = Label(1, 1);
    tiny->crispnessMode = UILabel::Always;
    tiny->set_text("ab");
    // Even at size 2 the text is 2 wide in a box of 1, so the search has to end without a fit.
    EXPECT_EQ(tiny->richPrintedFontSize(), 2);

    NewUIRichLabel* free = Label(10, 10);
    free->set_overflowMethod(UILabel::ResizeFreely);
    // The spacing is counted after the last character of a line too, which is what makes the
    // widest line odd.
    free->set_spacingX(1);
    free->set_text("abc\nd");
    // Widest line 3 x 13 = 39 and two lines of 24: rounded up to even sizes.
    EXPECT_FLOAT_EQ(free->showWidth(), 39);
    EXPECT_EQ(free->width(), 40);
    EXPECT_EQ(free->height(), 48);
}

TEST_F(NewUIRichLabelTest, TouchesAnswerThePayloadOfTheSpanUnderThem) {
    // Top-left pivot: local x runs from 0, the line's centre at y -12.
    NewUIRichLabel* label = Label(400, 24);
    label->set_pivot(UIWidget::TopLeft);
    label->set_text("ab[E=12,a,b]cd[/E]efghij");
    EXPECT_EQ(label->GetEventAtPosition(0.0f, -12.0f), "");
    // Codes take no room: a and b cover 0 to 24, c runs to 36 and d to 48. So 31 falls on c and 47
    // on d, while 62 is already on f.
    EXPECT_EQ(label->GetEventAtPosition(31.0f, -12.0f), "12,a,b");
    EXPECT_EQ(label->GetEventAtPosition(47.0f, -12.0f), "12,a,b");
    EXPECT_EQ(label->GetEventAtPosition(62.0f, -12.0f), "") << "after the span's end";
    label->transform()->SetLocalPosition(engine::Vector3(100, 50, 0));
    // Less the label's position of (100, 50) this is (31, -12), the same local point as above.
    EXPECT_EQ(label->GetEventAtPosition(engine::Vector3(131, 38, 0)), "12,a,b") << "a world position";
    std::u16string processed;
    // The index counts into the processed text, codes included, so the two results belong
    // together.
    EXPECT_EQ(label->GetRichCharacterIndex(engine::Vector3(100, 38, 0), processed), 1);
    EXPECT_EQ(processed, u"ab[E=12,a,b]cd[/E]efghij");

    NewUIRichLabel* plain = Label(400, 24);
    plain->set_pivot(UIWidget::TopLeft);
    plain->set_text("abcdef");
    for (float x : {0.0f, 30.0f, 70.0f}) EXPECT_EQ(plain->GetEventAtPosition(x, -12.0f), "");
}

TEST_F(NewUIRichLabelTest, AClampedLabelsLastCharacterIsLookedUpInsideItsProcessedText) {
    // One line of a long span: the processed text is far shorter than the text.
    NewUIRichLabel* label = Label(60, 24);
    label->set_pivot(UIWidget::TopLeft);
    label->set_overflowMethod(UILabel::ClampContent);
    label->set_maxLineCount(1);
    label->set_text("[E=5,a]abcdefghijklmnopqrstuvwxyz[/E]");
    // The code takes no room and five characters of 12 fill the 60, so the text is cut after e and
    // the closing code is lost. The lookups below have to work without it.
    ASSERT_EQ(label->richProcessedText(), u"[E=5,a]abcde");
    EXPECT_EQ(label->GetEventAtPosition(10.0f, -12.0f), "5,a");
    // The last character is too near the end of what is shown to open a code.
    EXPECT_EQ(label->GetEventAtPosition(59.0f, -12.0f), "");

    // The index counts codes as characters. In "[E=1]ab[/E]" 0 is the opening bracket and 5 the a,
    // both inside the span, while 8 is already within the closing code. A span that opens after
    // the index does not count, and a negative index finds nothing.
    struct Case {
        const char16_t* text;
        int index;
        const char* payload;  // null for none
    } cases[] = {
        {u"[E=1]ab[/E]", 5, "1"}, {u"[E=1]ab[/E]", 0, "1"},  {u"[E=1]ab[/E]c", 8, nullptr},
        {u"[E=1]ab", 6, nullptr},  // too near the end of the processed text
        {u"ab[E=1", 1, nullptr},   {u"abcd", 1, nullptr},     {u"[E=1]ab[/E]", -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Static, so it needs no label. A miss is nullopt here, where GetEventAtPosition answers
        // an empty string.
        const auto payload = NewUIRichLabel::GetEventAtCharacterIndex(c.index, c.text);
        if (c.payload) {
            EXPECT_EQ(payload, std::optional<std::string>(c.payload));
        } else {
            EXPECT_EQ(payload, std::nullopt);
        }
    }
}

TEST_F(NewUIRichLabelTest, EachPivotAlignsTheLinesOnItsOwnSide) {
    const std::pair<UIWidget::Pivot, int> cases[] = {
        {UIWidget::TopLeft, 0}, {UIWidget::Left, 0},  {UIWidget::BottomLeft, 0},  {UIWidget::Top, 1},
        {UIWidget::Center, 1},  {UIWidget::Bottom, 1}, {UIWidget::TopRight, 2}, {UIWidget::Right, 2},
        {UIWidget::BottomRight, 2},
    };
    for (const auto& [pivot, alignment] : cases) {
        NewUIRichLabel* label = Label(200, 40);
        label->set_pivot(pivot);
        label->set_text("a");
        BetterList<engine::Vector3> verts;
        BetterList<engine::Vector2> uvs;
        BetterList<engine::Color32> cols;
        label->OnFill(verts, uvs, cols);
        // The alignment is a static member shared by all labels, so it has to be read before
        // another label is laid out or filled. 0 is left, 1 centre and 2 right.
        EXPECT_EQ(RichText::alignment, alignment) << "pivot " << pivot;
    }
}

TEST_F(NewUIRichLabelTest, FillGivesTheCompanionItsFacesWhereverTheLineIsAligned) {
    std::shared_ptr<UIAtlas> atlas = Atlas();
    struct Case {
        UIWidget::Pivot pivot;
        engine::Vector3 bottomLeft;
    } cases[] = {
        // left 12 + offsetX 1; top (40 - 24) / 2 - 8 + 1 = 1, 40 high.
        {UIWidget::TopLeft, {13, -39, 0}},
        // Centred in 200: padding 77.5 + 0.5 for the odd remainder; offset (-100, 20).
        {UIWidget::Center, {13 + 78 - 100, -39 + 20, 0}},
    };
    for (const Case& c : cases) {
        NewUIRichLabel* label = Label(200, 40);
        label->set_pivot(c.pivot);
        // The printer knows emoticons only from an atlas and prints the code as text without one,
        // so the companion gets its atlas before the label gets its text.
        label->richLableAssist()->set_atlas(atlas);
        label->set_text("a[I]:smile[/I]");
        BetterList<engine::Vector3> verts;
        BetterList<engine::Vector2> uvs;
        BetterList<engine::Color32> cols;
        label->OnFill(verts, uvs, cols);
        // The glyph takes vertices 0 to 3 and the quad 4 to 7, which is why the checks below look
        // at index 4. The quad is invisible and only holds the place; the sprite itself is drawn
        // by the companion.
        ASSERT_EQ(verts.size, 8) << "one glyph and the emoticon's transparent quad";
        EXPECT_EQ(cols[4], engine::Color32(0, 0, 0, 0));
        const std::vector<FaceSyn>& faces = label->richLableAssist()->Faces();
        ASSERT_EQ(faces.size(), 1u);
        // For the centred case this is (-9, -19): the line is 12 + 33 = 45 wide, and (200 - 45) /
        // 2 gives the padding of 77.5.
        EXPECT_EQ(faces[0].corners[0], c.bottomLeft);
        EXPECT_EQ(faces[0].corners[0], verts[4]) << "the face sits on its placeholder";

        BetterList<engine::Vector3> sprites;
        BetterList<engine::Vector2> spriteUvs;
        BetterList<engine::Color32> spriteCols;
        // This has to follow the label's own OnFill, which hands over the faces that are drawn
        // here.
        label->richLableAssist()->OnFill(sprites, spriteUvs, spriteCols);
        EXPECT_EQ(sprites.size, 4);
    }

    // An outline: the text over its shadow and three more copies.
    NewUIRichLabel* outlined = Label(200, 40);
    outlined->set_effectStyle(UILabel::Outline);
    outlined->set_text("ab");
    BetterList<engine::Vector3> verts;
    BetterList<engine::Vector2> uvs;
    BetterList<engine::Color32> cols;
    outlined->OnFill(verts, uvs, cols);
    // Two glyphs of four vertices each, five times over: 40.
    EXPECT_EQ(verts.size, 8 * 5) << "the text over a shadow and three more copies";
}

TEST_F(NewUIRichLabelTest, AFontRebuildAsksAgainForTheTextOfItsEnabledLabels) {
    NewUIRichLabel* label = Label(200, 40);
    label->crispnessMode = UILabel::Always;
    label->set_text("hello");
    engine::FontPtr other = testing::FontBuilder::Dynamic(24, "Other");
    NewUIRichLabel* elsewhere = Label(200, 40);
    elsewhere->set_trueTypeFont(other);
    elsewhere->set_text("bye");
    // Setting the texts has already asked the font for characters. Clearing the record leaves only
    // what the rebuild itself asks for.
    font->ClearRequests();
    NewUIRichLabel::OnRichLabelFontChanged(font.get());
    ASSERT_FALSE(font->requests().empty());
    EXPECT_EQ(font->requests()[0].characters, u"hello");
    EXPECT_EQ(font->requests()[0].size, 24);
    // The second label uses another font, so a rebuild of this one must not ask for its text.
    for (const engine::Font::Request& request : font->requests()) EXPECT_NE(request.characters, u"bye");

    // The label keeps its font and text; being inactive is alone enough to leave it out.
    label->gameObject()->SetActive(false);
    font->ClearRequests();
    NewUIRichLabel::OnRichLabelFontChanged(font.get());
    for (const engine::Font::Request& request : font->requests()) EXPECT_NE(request.characters, u"hello");
}

TEST_F(NewUIRichLabelTest, TheFontUsageTableCountsTheEnabledRichLabelsOfEachFont) {
    engine::FontPtr other = testing::FontBuilder::Dynamic(24, "Other");
    // A font without an entry counts as 0. An entry is dropped when its count reaches 0, which
    // this helper cannot tell from a kept 0, so those cases ask contains() instead.
    const auto usage = [](const engine::FontPtr& f) {
        const auto& table = UILabel::fontUsage();
        const auto it = table.find(f.get());
        return it == table.end() ? 0 : it->second;
    };
    NewUIRichLabel* first = Label(100, 30);
    NewUIRichLabel* second = Label(100, 30);
    EXPECT_EQ(usage(font), 2);

    second->set_trueTypeFont(other);
    // Changing the font of an enabled label moves its count from the old font to the new one.
    EXPECT_EQ(usage(font), 1);
    EXPECT_EQ(usage(other), 1);
    first->gameObject()->SetActive(false);
    EXPECT_FALSE(UILabel::fontUsage().contains(font.get())) << "removed at 0";
    first->set_trueTypeFont(other);
    // The 1 is the second label's. The first takes the new font while disabled and is counted
    // under it only once it is active again.
    EXPECT_EQ(usage(other), 1) << "a disabled label is not counted";
    first->gameObject()->SetActive(true);
    EXPECT_EQ(usage(other), 2);

    engine::Object::DestroyImmediate(first->gameObject());
    // Destroying an active label gives back its count just as disabling does, leaving the second
    // label's.
    EXPECT_EQ(usage(other), 1);
    second->gameObject()->SetActive(false);
    EXPECT_FALSE(UILabel::fontUsage().contains(other.get()));

    auto* plain = engine::GameObject::Create("Plain")->AddComponent<UILabel>();
    plain->set_trueTypeFont(font);
    EXPECT_FALSE(UILabel::fontUsage().contains(font.get())) << "the kit's own label counts nothing";
}

TEST_F(NewUIRichLabelTest, FontSizesDefaultTo24AndStayWithin144) {
    // Made without the fixture's helper, because the defaults are to be seen before any font or
    // size is set.
    auto* bare = engine::GameObject::Create("Rich")->AddComponent<NewUIRichLabel>();
    EXPECT_EQ(bare->fontSize(), 24);
    EXPECT_EQ(bare->defaultFontSize(), 24) << "without any font";
    EXPECT_EQ(bare->defaultSize(), 1);
    // Sizes are held between 0 and 144: 200 is cut to 144, -3 is raised to 0 and 30 stays.
    for (auto [asked, kept] : {std::pair{200, 144}, {-3, 0}, {30, 30}}) {
        bare->set_fontSize(asked);
        EXPECT_EQ(bare->fontSize(), kept) << asked;
    }
    // Also when set through the plain label.
    static_cast<UILabel*>(bare)->set_fontSize(300);
    // Reads the field itself, which shows that the stored value is limited and not just what the
    // getter returns.
    EXPECT_EQ(bare->mFontSize, 144);

    bare->set_bitmapFont(testing::FontBuilder::Monospace(20, 10, 20));
    // The 144 stored above no longer shows once a bitmap font is set.
    EXPECT_EQ(bare->fontSize(), 20) << "a bitmap font's own size";
    EXPECT_EQ(bare->defaultSize(), 20);
}

TEST_F(NewUIRichLabelTest, ChangingTheFontSizeAfterTheTextLaysItOutAgainAtOnce) {
    NewUIRichLabel* label = Label(10, 10);
    label->crispnessMode = UILabel::Always;
    label->set_overflowMethod(UILabel::ResizeFreely);
    label->set_text("abcd");
    // Four characters of 12. The width must be right at the old size, or the 24 below would prove
    // nothing about the change.
    ASSERT_EQ(label->width(), 48);
    label->set_fontSize(12);
    // At size 12 the advance is 6, and 4 x 6 = 24. This check stays ahead of the ones that read
    // the layout, so that it sees what set_fontSize alone has done.
    EXPECT_EQ(label->width(), 24) << "resized with the new size, before anything reads the layout";
    EXPECT_EQ(label->richPrintedFontSize(), 12);
    EXPECT_FLOAT_EQ(label->showHight(), 12);
}

TEST_F(NewUIRichLabelTest, OldLabelsTakeTheirSizeFromTheScaleAndTheRichLayout) {
    struct Case {
        int maxLineWidth, maxLines;
        int width, height;
        UILabel::Overflow overflow;
    } cases[] = {
        // The escape breaks the line in the rich layout: two lines of size 20.
        {0, 0, 20, 40, UILabel::ResizeFreely},
        // A line width becomes the width; the new width lays the text out again at the label's own size.
        {30, 1, 30, 24, UILabel::ResizeHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLineWidth);
        NewUIRichLabel* label = Label(200, 200);
        // The text holds a backslash and an n, not a line feed; the rich layout breaks the line
        // there all the same.
        label->set_text("ab\\ncd");
        // The old limits are written straight to the fields, so that UpgradeFrom265 finds them as
        // they are.
        label->mMaxLineWidth = c.maxLineWidth;
        label->mMaxLineCount = c.maxLines;
        // The scale stands for the font size, so it has to be set before the upgrade. Size 20
        // advances 10, so two lines of two characters are 20 x 40 in the first case.
        label->transform()->SetLocalScale(engine::Vector3(20, 20, 1));
        label->UpgradeFrom265();
        EXPECT_EQ(label->width(), c.width);
        EXPECT_EQ(label->height(), c.height);
        EXPECT_EQ(label->overflowMethod(), c.overflow);
        // The scale has been turned into a size, so it goes back to one; otherwise the text would
        // be enlarged twice.
        EXPECT_EQ(label->transform()->localScale(), engine::Vector3::one());
        // The old line width is cleared as well, now that the label's width has taken its place.
        EXPECT_EQ(label->mMaxLineWidth, 0);
    }
}

TEST_F(NewUIRichLabelTest, PixelPerfectSizesComeFromTheRichLayout) {
    // Resize freely: the natural size, made even, with the position rounded and the scale reset.
    NewUIRichLabel* free = Label(10, 10);
    free->set_overflowMethod(UILabel::ResizeFreely);
    free->set_spacingX(1);
    free->set_text("abc\nd");
    free->transform()->SetLocalPosition(engine::Vector3(1.4f, 2.6f, 0));
    free->transform()->SetLocalScale(engine::Vector3(2, 2, 1));
    free->MakePixelPerfect();
    EXPECT_EQ(free->transform()->localPosition(), engine::Vector3(1, 3, 0));
    EXPECT_EQ(free->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(free->width(), 40) << "widest line 39";
    EXPECT_EQ(free->height(), 48);

    // Otherwise at least the bitmap font's size, however long the text.
    auto* fixed = engine::GameObject::Create("Rich")->AddComponent<NewUIRichLabel>();
    fixed->set_bitmapFont(testing::FontBuilder::Monospace(20, 10, 20));
    // One side lies below the font's 20 and one above it: the width of 10 is raised to 20, while
    // the height of 30 is kept.
    fixed->SetDimensions(10, 30);
    fixed->set_text("abcdef");
    fixed->MakePixelPerfect();
    EXPECT_EQ(fixed->width(), 20);
    EXPECT_EQ(fixed->height(), 30);
}

TEST_F(NewUIRichLabelTest, WrappingAnotherTextLeavesTheLabelsLayoutAlone) {
    NewUIRichLabel* label = Label(60, 200);
    label->set_text("x");
    std::u16string wrapped;
    // Five characters of 12 fill the 60, and the two lines of 24 fit into the height of 200, so
    // wrapping succeeds.
    EXPECT_TRUE(label->Wrap(u"abcdefgh", wrapped));
    EXPECT_EQ(wrapped, u"abcde\nfgh");
    // Still the single line of "x": the two lines wrapped above must not replace the label's own
    // heights or line count.
    EXPECT_EQ(label->lineHeights(), std::vector<float>{24.0f});
    EXPECT_EQ(label->showLineCount(), 1);
    // Five of nine characters fit; codes count as text here.
    EXPECT_EQ(label->CalculateOffsetToFit(u"[b]abcdef"), 4);
}

TEST_F(NewUIRichLabelTest, CrispLabelsTakeTheRootsPixelDensity) {
    // The resolution is shared by the whole process, so it is remembered here and restored at the
    // end. The checks in between are EXPECTs, which do not leave the test when they fail.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    engine::Screen::SetResolution(1280, 720);
    auto* root = engine::GameObject::Create("Root")->AddComponent<UIRoot>();
    // At a screen height of 720 a limit of 360 makes one pixel half a unit: 360 / 720 = 0.5.
    root->maximumActiveHeight = 360;
    struct Case {
        UILabel::Crispness crispness;
        bool hasRoot;
        float density;
    } cases[] = {{UILabel::Always, true, 0.5f}, {UILabel::Always, false, 1.0f}, {UILabel::OnDesktop, true, 1.0f}};
    for (const Case& c : cases) {
        NewUIRichLabel* label = Label(100, 40);
        label->transform()->SetParent(root->transform(), false);
        label->crispnessMode = c.crispness;
        // All three labels sit under the root, so it is this flag and not the parent that decides.
        // Without it, or without crispness Always, the density stays 1.
        label->set_HasUIRoot(c.hasRoot);
        label->UpdateRichText();
        EXPECT_FLOAT_EQ(RichText::pixelDensity, c.density) << c.crispness << " " << c.hasRoot;
    }
    engine::Screen::SetResolution(width, height);
}

TEST_F(NewUIRichLabelTest, TheCompanionDrawsInsideAnOddAtlasTexture) {
    NewUIRichLabelAssist* assist = Label(130, 64)->richLableAssist();
    assist->set_pivot(UIWidget::Center);
    assist->SetDimensions(130, 64);
    std::shared_ptr<UIAtlas> atlas = Atlas();
    // Only the width the atlas states becomes odd. One texel is then 130 / 65 = 2 units, which
    // takes the right edge from 65 to 63.
    atlas->texWidth = 65;
    assist->set_atlas(atlas);
    // One texel of 65 across 130 units moves the right edge in by 2; the even height keeps its edge.
    EXPECT_EQ(assist->drawingDimensions(), engine::Vector4(-65, -32, 63, 32));
    assist->set_drawRegion(engine::Vector4(0.5f, 0, 1, 1));
    // The region starts halfway between the edges already moved in: -65 + 0.5 x 128 = -1.
    EXPECT_EQ(assist->drawingDimensions(), engine::Vector4(-1, -32, 63, 32));
}

TEST_F(NewUIRichLabelTest, APopupChoiceIsAlwaysLocalised) {
    NewUIRichLabel* label = Label(200, 40);
    auto* list = engine::GameObject::Create("List")->AddComponent<UIPopupList>();
    list->AddItem("lang.en");
    list->set_value("lang.en");
    Localization::Load("English", {{"lang.en", "English"}});
    Localization::set_language("English");
    // The handler takes no argument, so the list it is to read from has to be the current one
    // while it runs.
    UIPopupList::current = list;
    // Both sets of scripts are registered before the method is looked up by its name.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
    // Reached by name, as the list's notification calls it.
    auto handler = engine::ScriptRegistry::BindMethod<void()>(*label, "SetCurrentSelection");
    // An empty handler means that the name was not found; calling it would say nothing about the
    // label.
    ASSERT_FALSE(handler.IsEmpty());
    handler();
    // Cleared so that later tests do not find this list as the current one.
    UIPopupList::current = nullptr;
    EXPECT_EQ(label->text(), "English") << "even from a list that is not localised";
}

}  // namespace
}  // namespace zt
