#include "ui/widgets/UILabel.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/Mathf.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UIFont.h"

namespace zt {

namespace {
int MakeEven(int value) { return (value & 1) == 1 ? value + 1 : value; }
}  // namespace

void UILabel::set_text(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    MarkAsChanged();
}

void UILabel::set_bitmapFont(std::shared_ptr<UIFont> font) {
    if (font == mFont) return;
    mTrueTypeFont.reset();
    mFont = std::move(font);
    MarkAsChanged();
}

engine::Font* UILabel::trueTypeFont() const {
    if (mTrueTypeFont) return mTrueTypeFont.get();
    return mFont ? mFont->dynamicFont() : nullptr;
}

void UILabel::set_trueTypeFont(engine::FontPtr font) {
    if (font == mTrueTypeFont) return;
    mTrueTypeFont = std::move(font);
    mFont.reset();
    MarkAsChanged();
}

void UILabel::set_fontSize(int value) {
    value = std::clamp(value, 0, 256);
    if (value == mFontSize) return;
    mFontSize = value;
    MarkForLayout();
}

int UILabel::defaultFontSize() const {
    if (trueTypeFont()) return mFontSize;
    return mFont ? mFont->defaultSize() : 16;
}

#define ZT_LABEL_SETTER(Name, Type, Field)  \
    void UILabel::set_##Name(Type value) {  \
        if (value == Field) return;         \
        Field = value;                      \
        MarkForLayout();                    \
    }
ZT_LABEL_SETTER(fontStyle, engine::FontStyle, mFontStyle)
ZT_LABEL_SETTER(overflowMethod, Overflow, mOverflow)
ZT_LABEL_SETTER(alignment, Alignment, mAlignment)
ZT_LABEL_SETTER(overflowEllipsis, bool, mOverflowEllipsis)
ZT_LABEL_SETTER(spacingX, int, mSpacingX)
ZT_LABEL_SETTER(spacingY, int, mSpacingY)
ZT_LABEL_SETTER(supportEncoding, bool, mEncoding)
#undef ZT_LABEL_SETTER

void UILabel::set_maxLineCount(int value) {
    value = std::max(value, 0);
    if (value == mMaxLineCount) return;
    mMaxLineCount = value;
    MarkForLayout();
}

void UILabel::MarkForLayout() {
    changed = true;
    shouldBeProcessed_ = true;
}

void UILabel::MarkAsChanged() {
    MarkForLayout();
    UIWidget::MarkAsChanged();
}

const std::string& UILabel::processedText() {
    if (mWidth != lastWidth_ || mHeight != lastHeight_) {
        lastWidth_ = mWidth;
        lastHeight_ = mHeight;
        shouldBeProcessed_ = true;
    }
    if (shouldBeProcessed_) ProcessText();
    return processedText_;
}

engine::Vector2 UILabel::printedSize() {
    processedText();
    return printedSize_;
}

int UILabel::finalFontSize() const { return engine::Mathf::RoundToInt(printFontSize_ * fontScale_); }

void UILabel::UpdateNGUIText() {
    NGUIText::fontSize = printFontSize_;
    NGUIText::fontStyle = mFontStyle;
    NGUIText::rectWidth = NGUIText::regionWidth = mWidth;
    NGUIText::rectHeight = NGUIText::regionHeight = mHeight;
    NGUIText::encoding = mEncoding;
    NGUIText::maxLines = mMaxLineCount;
    NGUIText::spacingX = static_cast<float>(mSpacingX);
    NGUIText::spacingY = static_cast<float>(mSpacingY);
    NGUIText::pixelDensity = 1.0f;
    NGUIText::bitmapFont = nullptr;
    NGUIText::dynamicFont = mTrueTypeFont.get();
    if (mFont) {
        const UIFont* font = mFont->finalFont();
        if (font->isDynamic())
            NGUIText::dynamicFont = font->dynamicFont();
        else
            NGUIText::bitmapFont = font;
    }
    NGUIText::fontScale = NGUIText::dynamicFont || !NGUIText::bitmapFont
                              ? fontScale_
                              : static_cast<float>(mFontSize) / NGUIText::bitmapFont->defaultSize() * fontScale_;
    switch (mAlignment) {
        case Automatic: {
            const int column = static_cast<int>(mPivot) % 3;
            NGUIText::alignment = column == 0 ? NGUIText::Left : column == 2 ? NGUIText::Right : NGUIText::Center;
            break;
        }
        case Left: NGUIText::alignment = NGUIText::Left; break;
        case Center: NGUIText::alignment = NGUIText::Center; break;
        case Right: NGUIText::alignment = NGUIText::Right; break;
    }
    NGUIText::Update();
}

void UILabel::ProcessText() {
    if (!isValid()) {
        processedText_.clear();
        printedSize_ = {};
        return;
    }
    changed = true;
    shouldBeProcessed_ = false;
    printFontSize_ = std::abs(defaultFontSize());
    fontScale_ = 1.0f;
    if (mWidth < 1 || mHeight < 0) {
        processedText_.clear();
        return;
    }
    if (printFontSize_ < 1) {
        processedText_.clear();
        printedSize_ = {};
        return;
    }
    for (int ps = printFontSize_; ps > 0; --ps) {
        fontScale_ = static_cast<float>(ps) / printFontSize_;
        UpdateNGUIText();
        if (mOverflow == ResizeFreely) NGUIText::rectWidth = NGUIText::regionWidth = 1000000;
        if (mOverflow == ResizeFreely || mOverflow == ResizeHeight)
            NGUIText::rectHeight = NGUIText::regionHeight = 1000000;
        NGUIText::Update(false);
        const bool fits = NGUIText::WrapText(mText, processedText_, true, false,
                                             mOverflowEllipsis && mOverflow == ClampContent);
        printedSize_ = NGUIText::CalculatePrintedSize(processedText_);
        if (mOverflow == ShrinkContent && !fits) {
            // The size steps down by two per try, as the kit's did.
            if (--ps > 1) continue;
            break;
        }
        if (mOverflow == ResizeFreely) {
            mWidth = MakeEven(std::max(minWidth(), engine::Mathf::RoundToInt(printedSize_.x)));
            mHeight = MakeEven(std::max(minHeight(), engine::Mathf::RoundToInt(printedSize_.y)));
        } else if (mOverflow == ResizeHeight) {
            mHeight = MakeEven(std::max(minHeight(), engine::Mathf::RoundToInt(printedSize_.y)));
        }
        break;
    }
    lastWidth_ = mWidth;
    lastHeight_ = mHeight;
    NGUIText::ClearFonts();
}

}  // namespace zt
