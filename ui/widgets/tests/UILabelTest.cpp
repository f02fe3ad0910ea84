#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIProgressBar.h"
#include "testing/FontBuilder.h"
#include "ui/widgets/UILabel.h"

using engine::Vector2;
using zt::UILabel;
using zt::testing::FontBuilder;

namespace {

UILabel* Label(int width, int height) {
    auto* label = engine::GameObject::Create("Label")->AddComponent<UILabel>();
    label->SetDimensions(width, height);
    label->set_pivot(zt::UIWidget::TopLeft);
    return label;
}

// Monospace 8 px at size 16: "hello world" is 88 px, the next word starts a
// line of its own; with 2 px spacing every glyph takes 10 px.
TEST(UILabelTest, MonospaceWrapWorkedOutByHand) {
    UILabel* label = Label(100, 100);
    label->set_bitmapFont(FontBuilder::Monospace(16, 8, 16));
    label->set_text("hello world again");
    EXPECT_EQ(label->processedText(), "hello world\nagain");
    EXPECT_EQ(label->printedSize(), Vector2(88.0f, 32.0f));

    label->set_spacingX(2);
    EXPECT_EQ(label->processedText(), "hello\nworld\nagain");
    EXPECT_EQ(label->printedSize(), Vector2(48.0f, 48.0f)) << "no spacing after a line's last glyph";

    label->set_spacingX(0);
    label->set_spacingY(4);
    EXPECT_EQ(label->printedSize(), Vector2(88.0f, 40.0f));
}

// Size 20: Latin advances 10, CJK 20, so "ab" and four ideographs fill 100 px
// exactly and the next ideograph breaks the line without a space; bold adds 1.
TEST(UILabelTest, DynamicFontCjkAdvanceWorkedOutByHand) {
    engine::FontPtr font = FontBuilder::Dynamic(20);
    UILabel* label = Label(100, 100);
    label->set_trueTypeFont(font);
    label->set_fontSize(20);
    label->set_text("ab你好世界再见");
    EXPECT_EQ(label->processedText(), "ab你好世界\n再见");
    EXPECT_EQ(label->printedSize(), Vector2(100.0f, 40.0f));
    ASSERT_FALSE(font->requests().empty());
    EXPECT_EQ(font->requests().back().size, 20);

    label->set_fontStyle(engine::FontStyle::Bold);
    EXPECT_EQ(label->processedText(), "ab你好世\n界再见");
    EXPECT_EQ(label->printedSize(), Vector2(85.0f, 40.0f));

    engine::Font* rebuilt = nullptr;
    engine::Font::textureRebuilt += [&](engine::Font* f) { rebuilt = f; };
    font->SimulateTextureRebuilt();
    EXPECT_EQ(rebuilt, font.get());
}

TEST(UILabelTest, OverflowShrinksByTwoClampsWithEllipsisAndResizes) {
    std::shared_ptr<zt::UIFont> mono = FontBuilder::Monospace(16, 8, 16);
    UILabel* label = Label(40, 16);
    label->set_bitmapFont(mono);
    label->set_text("abcdefghij");
    // 16 → 14 → 12 → 10 → 8: at half size ten 4 px glyphs fill the 40 px line.
    EXPECT_EQ(label->processedText(), "abcdefghij");
    EXPECT_EQ(label->finalFontSize(), 8);
    EXPECT_EQ(label->printedSize(), Vector2(40.0f, 8.0f));

    label->set_overflowMethod(UILabel::ClampContent);
    label->set_overflowEllipsis(true);
    EXPECT_EQ(label->processedText(), "ab...");

    label->set_overflowMethod(UILabel::ResizeFreely);
    label->set_text("abcde fgh");
    EXPECT_EQ(label->processedText(), "abcde fgh");
    EXPECT_EQ(label->width(), 72);
    EXPECT_EQ(label->height(), 16);

    label->set_text("abc");
    label->set_spacingX(1);  // 3 × 9 − 1 = 26 wide; already even
    label->processedText();
    EXPECT_EQ(label->width(), 26);
    label->set_fontSize(300);
    EXPECT_EQ(label->fontSize(), 256);
}

// One 37-unit glyph, 20 high: a free label takes its printed size made even.
TEST(UILabelTest, ResizeFreelyMakesThePrintedSizeEven) {
    UILabel* label = Label(100, 100);
    label->set_bitmapFont(FontBuilder::Monospace(20, 37, 20));
    label->set_fontSize(20);
    label->set_overflowMethod(UILabel::ResizeFreely);
    label->set_text("a");
    EXPECT_EQ(label->printedSize(), Vector2(37.0f, 20.0f));
    EXPECT_EQ(label->width(), 38);
    EXPECT_EQ(label->height(), 20);
}

// "ab" in 8-unit glyphs, 16 high, on a centred 100 × 100 label: the block's
// top left moves to (-50, 50 - (100 - 16) / 2) = (-50, 8), and the centred
// line starts (100 - 16) / 2 = 42 into it, at -8.
TEST(UILabelTest, FillMovesTheTextToThePivotAndCopiesGlyphsForEffects) {
    UILabel* label = Label(100, 100);
    label->set_pivot(zt::UIWidget::Center);
    label->set_bitmapFont(FontBuilder::Monospace(16, 8, 16));
    label->set_text("ab");
    label->set_color(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    label->mEffectColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    label->mEffectDistance = Vector2(2.0f, 3.0f);
    int postFillStart = -1;
    label->postFillHandler = [&](zt::UIWidget*, int first, auto*, auto*, auto*) { postFillStart = first; };

    struct Case {
        UILabel::Effect effect;
        int copies;
    };
    for (const Case& c : {Case{UILabel::None, 1}, Case{UILabel::Shadow, 2}, Case{UILabel::Outline, 5},
                          Case{UILabel::Outline8, 9}}) {
        SCOPED_TRACE(c.copies);
        label->set_effectStyle(c.effect);
        zt::UIGeometry g;
        label->OnFill(g.positions, g.texCoords, g.vertexColors);
        ASSERT_EQ(g.positions.size, 8 * c.copies);
        // The text itself is the last copy, where the printer put it.
        const int text = 8 * (c.copies - 1);
        EXPECT_EQ(g.positions[text + 1], engine::Vector3(-8.0f, 8.0f, 0.0f));
        EXPECT_EQ(g.vertexColors[text], engine::Color32(255, 0, 0, 255));
        EXPECT_EQ(postFillStart, text);
        if (c.effect != UILabel::None) {
            // The first pass is the shadow, moved by (dx, -dy) in the effect colour.
            EXPECT_EQ(g.positions[1], engine::Vector3(-6.0f, 5.0f, 0.0f));
            EXPECT_EQ(g.vertexColors[1], engine::Color32(0, 0, 255, 255));
        }
    }
}

TEST(UILabelTest, TagLookUpsAndTheColourSwap) {
    UILabel* label = Label(400, 100);
    label->set_bitmapFont(FontBuilder::Monospace(16, 8, 16));

    label->set_text("[E=a,1,2]word[/E] tail");
    for (int index : {0, 9, 12}) EXPECT_EQ(label->GetETagAtCharacterIndex(index), "a,1,2") << index;
    EXPECT_EQ(label->GetETagAtCharacterIndex(19), std::nullopt);  // after the span
    EXPECT_EQ(label->GetETagAtCharacterIndex(-1), std::nullopt);
    EXPECT_EQ(label->GetSTagAtCharacterIndex(9), std::nullopt);   // another letter

    const std::string span = "[S=v][ff0000ff]red[/S]";
    label->set_text(span);
    EXPECT_EQ(label->GetSTagAtCharacterIndex(0), "v");
    EXPECT_EQ(label->GetSTagAtCharacterIndex(static_cast<int>(span.size()) - 3), std::nullopt);  // last four
    label->SetSTagAtCharacterIndex(16, "[00ff00ff]");
    EXPECT_EQ(label->text(), "[S=v][00ff00ff]red[/S]");

    // Refusals: fewer than nine characters after the tag; ten that are no colour code.
    label->set_text("[S=v]12345678");
    label->SetSTagAtCharacterIndex(1, "[00ff00ff]");
    EXPECT_EQ(label->text(), "[S=v]12345678");
    label->set_text("[S=v]0123456789xyz");
    label->SetSTagAtCharacterIndex(1, "[00ff00ff]");
    EXPECT_EQ(label->text(), "[S=v]0123456789xyz");

    // With markup the tags print nothing; an unclosed one hides the rest.
    label->set_text("[S=v]ab[/S]cd");
    EXPECT_EQ(label->printedSize().x, 32.0f);
    label->set_text("ab[S=never closed cd");
    EXPECT_EQ(label->printedSize().x, 16.0f);
    label->set_supportEncoding(false);
    label->set_text("[S=v]ab");
    EXPECT_EQ(label->printedSize().x, 56.0f);
}

TEST(UILabelTest, CharacterWordAndLinkLookUps) {
    UILabel* label = Label(400, 100);  // top-left pivot at the origin: glyph i spans x 8i..8i+8, y -16..0
    label->set_bitmapFont(FontBuilder::Monospace(16, 8, 16));
    label->set_text("hello world");
    EXPECT_EQ(label->GetCharacterIndexAtPosition(Vector2(12.0f, -8.0f), true), 1);
    EXPECT_EQ(label->GetCharacterIndexAtPosition(Vector2(12.0f, -40.0f), true), -1);
    EXPECT_EQ(label->GetWordAtCharacterIndex(7), "world");
    EXPECT_EQ(label->GetWordAtCharacterIndex(5), std::nullopt);  // the space itself
    EXPECT_EQ(label->GetCharacterIndex(3, UILabel::Home), 0);
    EXPECT_EQ(label->GetCharacterIndex(3, UILabel::End), 10);

    label->set_text("see [url=http://a]here[/url] now");
    EXPECT_EQ(label->GetUrlAtCharacterIndex(19), "http://a");
    EXPECT_EQ(label->GetUrlAtCharacterIndex(29), std::nullopt);
}

// Old data kept the font size in the scale and the line limits in fields of
// their own; waking moves them into size and overflow. The legacy layout of
// "ab" in the 8 × 16 monospace font prints 16 × 16.
TEST(UILabelTest, OldDataMovesScaleAndLineLimitsIntoSizeAndOverflow) {
    struct Case {
        int maxLineWidth, maxLineHeight, maxLineCount;
        bool shrinkToFit;
        UILabel::Overflow overflow;
        int width, height, lineCount;
    };
    const Case cases[] = {
        {60, 0, 2, false, UILabel::ResizeHeight, 60, 16, 2},
        {60, 0, 0, false, UILabel::ShrinkContent, 60, 16, 0},
        {60, 40, 2, true, UILabel::ShrinkContent, 60, 40, 0},  // shrinking drops the line limit
        {0, 0, 0, false, UILabel::ResizeFreely, 16, 16, 0},
        {0, 8, 0, false, UILabel::ResizeFreely, 16, 16, 0},  // raised to the font's size
    };
    for (const Case& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Old");
        go->SetActive(false);
        auto* label = go->AddComponent<UILabel>();
        label->mFont = FontBuilder::Monospace(16, 8, 16);
        label->mText = "ab";
        label->mMaxLineWidth = c.maxLineWidth;
        label->mMaxLineHeight = c.maxLineHeight;
        label->mMaxLineCount = c.maxLineCount;
        label->mShrinkToFit = c.shrinkToFit;
        go->transform()->SetLocalScale(engine::Vector3(20.0f, 20.0f, 1.0f));
        go->SetActive(true);
        SCOPED_TRACE(::testing::Message() << c.maxLineWidth << "/" << c.maxLineHeight << "/" << c.maxLineCount);
        EXPECT_EQ(label->overflowMethod(), c.overflow);
        EXPECT_EQ(label->width(), c.width);
        EXPECT_EQ(label->height(), c.height);
        EXPECT_EQ(label->maxLineCount(), c.lineCount);
        EXPECT_EQ(label->fontSize(), 16);
        EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one());
        EXPECT_EQ(label->mMaxLineWidth + label->mMaxLineHeight, 0);
        EXPECT_FALSE(label->mShrinkToFit);
    }
}

TEST(UILabelTest, AnchorsThatFixTheSizeStopResizingToTheText) {
    engine::GameObject* frame = engine::GameObject::Create("Frame");
    UILabel* label = Label(100, 100);
    label->set_bitmapFont(FontBuilder::Monospace(16, 8, 16));
    label->transform()->SetParent(frame->transform());

    label->set_overflowMethod(UILabel::ResizeHeight);
    EXPECT_TRUE(label->isAnchoredVertically());
    EXPECT_FALSE(label->isAnchoredHorizontally());
    label->leftAnchor.Set(frame->transform(), 0.0f, 0.0f);
    label->rightAnchor.Set(frame->transform(), 1.0f, 0.0f);
    label->OnAnchor();
    EXPECT_EQ(label->overflowMethod(), UILabel::ResizeHeight) << "only top and bottom fix the height";
    label->topAnchor.Set(frame->transform(), 1.0f, 0.0f);
    label->bottomAnchor.Set(frame->transform(), 0.0f, 0.0f);
    label->OnAnchor();
    EXPECT_EQ(label->overflowMethod(), UILabel::ShrinkContent);

    label->set_overflowMethod(UILabel::ResizeFreely);
    EXPECT_TRUE(label->isAnchoredHorizontally());
    label->OnAnchor();
    EXPECT_EQ(label->overflowMethod(), UILabel::ShrinkContent);
}

TEST(UILabelTest, ProgressPercentAndSelectionHandlersWriteTheText) {
    UILabel* label = Label(200, 20);
    label->set_bitmapFont(FontBuilder::Monospace(16, 8, 16));
    label->set_text("kept");
    label->SetCurrentProgress();
    label->SetCurrentPercent();
    label->SetCurrentSelection();
    EXPECT_EQ(label->text(), "kept") << "nothing is current";

    auto* bar = engine::GameObject::Create("Bar")->AddComponent<zt::UIProgressBar>();
    bar->set_value(0.255f);
    zt::UIProgressBar::current = bar;
    label->SetCurrentProgress();
    EXPECT_EQ(label->text(), "0.26");
    label->SetCurrentPercent();
    EXPECT_EQ(label->text(), "26%");
    zt::UIProgressBar::current = nullptr;

    auto* list = engine::GameObject::Create("List")->AddComponent<zt::UIPopupList>();
    list->AddItem("lang.en");
    list->set_value("lang.en");
    zt::UIPopupList::current = list;
    label->SetCurrentSelection();
    EXPECT_EQ(label->text(), "lang.en");
    zt::Localization::Load("English", {{"lang.en", "English"}});
    zt::Localization::set_language("English");
    list->isLocalized = true;
    label->SetCurrentSelection();
    EXPECT_EQ(label->text(), "English");
    zt::UIPopupList::current = nullptr;
}

// Labels enabled and disabled in a long mixed run (whole objects and single
// components, gaps closing on the way): the list holds exactly the enabled
// labels in the order they were last enabled, and the font event reaches them
// in that order.
TEST(UILabelTest, TheLabelListFollowsEnablingAndDisablingInOrder) {
    engine::FontPtr font = FontBuilder::Dynamic(20);
    std::vector<UILabel*> model = UILabel::labelList.Labels();
    const std::size_t before = model.size();
    std::vector<UILabel*> labels;
    for (int i = 0; i < 60; ++i) {
        UILabel* label = Label(100, 20);
        label->set_trueTypeFont(font);
        label->set_text(std::string("L").append(std::to_string(i)));
        labels.push_back(label);
        model.push_back(label);
    }
    // A label is listed while its object is active and it is enabled.
    std::vector<bool> active(labels.size(), true), enabled(labels.size(), true);
    std::uint32_t seed = 7;
    for (int step = 0; step < 3000; ++step) {
        seed = seed * 1664525u + 1013904223u;
        const std::size_t i = (seed >> 8) % labels.size();
        UILabel* label = labels[i];
        const bool listed = active[i] && enabled[i];
        if ((seed >> 20) & 1) {
            active[i] = !active[i];
            label->gameObject()->SetActive(active[i]);
        } else {
            enabled[i] = !enabled[i];
            label->SetEnabled(enabled[i]);
        }
        if (listed && !(active[i] && enabled[i])) std::erase(model, label);
        if (!listed && active[i] && enabled[i]) model.push_back(label);
        ASSERT_EQ(UILabel::labelList.size(), model.size()) << "step " << step;
    }
    ASSERT_EQ(UILabel::labelList.Labels(), model);
    for (UILabel* label : labels)
        EXPECT_EQ(UILabel::labelList.Contains(label), std::find(model.begin(), model.end(), label) != model.end());

    font->ClearRequests();
    UILabel::OnLabelFontChanged(font.get());
    std::vector<std::string> asked;
    for (const auto& request : font->requests()) asked.push_back(runtime::Utf16::ToUtf8(request.characters));
    std::vector<std::string> expected;
    for (std::size_t i = before; i < model.size(); ++i) expected.push_back(model[i]->text());
    asked.resize(std::min(asked.size(), expected.size()));
    EXPECT_EQ(asked, expected);
}

}  // namespace
