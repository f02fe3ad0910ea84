#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIFont.h"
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

}  // namespace
