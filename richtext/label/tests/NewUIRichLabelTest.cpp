#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "richtext/label/NewUIRichLabel.h"
#include "testing/FontBuilder.h"
#include "ui/widgets/UIDrawCall.h"

namespace zt {
namespace {

// Labels with the fixed-metric font: at size s every character advances s / 2.
class NewUIRichLabelTest : public ::testing::Test {
protected:
    NewUIRichLabel* Label(int width, int height, int size = 24) {
        auto* label = engine::GameObject::Create("Rich")->AddComponent<NewUIRichLabel>();
        label->set_trueTypeFont(font);
        label->set_fontSize(size);
        label->SetDimensions(width, height);
        return label;
    }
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
    engine::FontPtr font = testing::FontBuilder::Dynamic(24);
};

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
    EXPECT_FLOAT_EQ(scaled->richScale(), 0.5f);

    // Nothing fits: the last size tried (2) is kept.
    NewUIRichLabel* tiny = Label(1, 1);
    tiny->crispnessMode = UILabel::Always;
    tiny->set_text("ab");
    EXPECT_EQ(tiny->richPrintedFontSize(), 2);

    NewUIRichLabel* free = Label(10, 10);
    free->set_overflowMethod(UILabel::ResizeFreely);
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
    EXPECT_EQ(label->GetEventAtPosition(31.0f, -12.0f), "12,a,b");
    EXPECT_EQ(label->GetEventAtPosition(47.0f, -12.0f), "12,a,b");
    EXPECT_EQ(label->GetEventAtPosition(62.0f, -12.0f), "") << "after the span's end";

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
    ASSERT_EQ(label->richProcessedText(), u"[E=5,a]abcde");
    EXPECT_EQ(label->GetEventAtPosition(10.0f, -12.0f), "5,a");
    // The last character is too near the end of what is shown to open a code.
    EXPECT_EQ(label->GetEventAtPosition(59.0f, -12.0f), "");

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
        const auto payload = NewUIRichLabel::GetEventAtCharacterIndex(c.index, c.text);
        if (c.payload)
            EXPECT_EQ(payload, std::optional<std::string>(c.payload));
        else
            EXPECT_EQ(payload, std::nullopt);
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
        label->richLableAssist()->set_atlas(atlas);
        label->set_text("a[I]:smile[/I]");
        BetterList<engine::Vector3> verts;
        BetterList<engine::Vector2> uvs;
        BetterList<engine::Color32> cols;
        label->OnFill(verts, uvs, cols);
        ASSERT_EQ(verts.size, 8) << "one glyph and the emoticon's transparent quad";
        EXPECT_EQ(cols[4], engine::Color32(0, 0, 0, 0));
        const std::vector<FaceSyn>& faces = label->richLableAssist()->Faces();
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_EQ(faces[0].corners[0], c.bottomLeft);
        EXPECT_EQ(faces[0].corners[0], verts[4]) << "the face sits on its placeholder";

        BetterList<engine::Vector3> sprites;
        BetterList<engine::Vector2> spriteUvs;
        BetterList<engine::Color32> spriteCols;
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
    font->ClearRequests();
    NewUIRichLabel::OnRichLabelFontChanged(font.get());
    ASSERT_FALSE(font->requests().empty());
    EXPECT_EQ(font->requests()[0].characters, u"hello");
    EXPECT_EQ(font->requests()[0].size, 24);
    for (const engine::Font::Request& request : font->requests()) EXPECT_NE(request.characters, u"bye");

    label->gameObject()->SetActive(false);
    font->ClearRequests();
    NewUIRichLabel::OnRichLabelFontChanged(font.get());
    for (const engine::Font::Request& request : font->requests()) EXPECT_NE(request.characters, u"hello");
}

}  // namespace
}  // namespace zt
