#pragma once

#include <memory>
#include <string>

#include "platform/engine/Font.h"
#include "platform/engine/Vector2.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

class UIFont;

// A text widget, laid out by the kit's printer with a bitmap or a dynamic
// font: wrapping into the widget's size, shrinking, clamping with an
// ellipsis, or resizing to the text. The layout is kept, not drawn.
class UILabel : public UIWidget {
public:
    enum Overflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
    enum Alignment { Automatic = 0, Left = 1, Center = 2, Right = 3 };

    const std::string& text() const { return mText; }
    void set_text(std::string text);

    UIFont* bitmapFont() const { return mFont.get(); }
    void set_bitmapFont(std::shared_ptr<UIFont> font);
    // The dynamic font, or the bitmap font's dynamic font.
    engine::Font* trueTypeFont() const;
    void set_trueTypeFont(engine::FontPtr font);
    bool isValid() const { return mFont || mTrueTypeFont; }
    int fontSize() const { return mFontSize; }
    // Clamped to 0..256.
    void set_fontSize(int value);
    int defaultFontSize() const;
    engine::FontStyle fontStyle() const { return mFontStyle; }
    void set_fontStyle(engine::FontStyle value);
    Overflow overflowMethod() const { return mOverflow; }
    void set_overflowMethod(Overflow value);
    Alignment alignment() const { return mAlignment; }
    void set_alignment(Alignment value);
    int maxLineCount() const { return mMaxLineCount; }
    void set_maxLineCount(int value);
    bool overflowEllipsis() const { return mOverflowEllipsis; }
    void set_overflowEllipsis(bool value);
    int spacingX() const { return mSpacingX; }
    void set_spacingX(int value);
    int spacingY() const { return mSpacingY; }
    void set_spacingY(int value);
    bool supportEncoding() const { return mEncoding; }
    void set_supportEncoding(bool value);

    // The text as laid out, with the line breaks the wrap put in.
    const std::string& processedText();
    engine::Vector2 printedSize();
    // The font size the text was laid out at, after shrinking.
    int finalFontSize() const;
    bool shouldBeProcessed() const { return shouldBeProcessed_; }

    void MarkAsChanged() override;
    void ProcessText();
    // Copies the label's settings into the printer.
    void UpdateNGUIText();

    std::string mText;
    std::shared_ptr<UIFont> mFont;
    engine::FontPtr mTrueTypeFont;
    int mFontSize = 16;
    engine::FontStyle mFontStyle = engine::FontStyle::Normal;
    Alignment mAlignment = Automatic;
    bool mEncoding = true;
    int mMaxLineCount = 0;
    Overflow mOverflow = ShrinkContent;
    int mSpacingX = 0;
    int mSpacingY = 0;
    bool mOverflowEllipsis = false;

private:
    void MarkForLayout();

    std::string processedText_;
    engine::Vector2 printedSize_;
    bool shouldBeProcessed_ = true;
    int printFontSize_ = 0;
    float fontScale_ = 1.0f;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
};

}  // namespace zt
