#include "ui/widgets/UILabel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIProgressBar.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIRoot.h"

namespace zt {

UILabel::LabelList UILabel::labelList;

std::unordered_map<engine::Font*, int>& UILabel::fontUsage() {
    static std::unordered_map<engine::Font*, int> table = [] {
        engine::StaticState::AddResetHook([] { fontUsage().clear(); });
        return std::unordered_map<engine::Font*, int>();
    }();
    return table;
}

void UILabel::LabelList::Add(UILabel* label) {
    if (Contains(label)) return;
    label->labelSlot_ = slots_.size();
    slots_.push_back(label);
}

void UILabel::LabelList::Remove(UILabel* label) {
    if (!Contains(label)) return;
    slots_[label->labelSlot_] = nullptr;
    label->labelSlot_ = static_cast<std::size_t>(-1);
    ++holes_;
    while (!slots_.empty() && !slots_.back()) {
        slots_.pop_back();
        --holes_;
    }
    if (holes_ * 2 > slots_.size()) CloseGaps();
}

void UILabel::LabelList::clear() {
    slots_.clear();
    holes_ = 0;
}

std::vector<UILabel*> UILabel::LabelList::Labels() const {
    std::vector<UILabel*> labels;
    labels.reserve(size());
    for (UILabel* label : slots_)
        if (label) labels.push_back(label);
    return labels;
}

void UILabel::LabelList::CloseGaps() {
    std::erase(slots_, nullptr);
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i]->labelSlot_ = i;
    holes_ = 0;
}

namespace {

int MakeEven(int value) { return (value & 1) == 1 ? value + 1 : value; }
float LerpF(float a, float b, float t) { return a + (b - a) * t; }

// Printer output reused between fills.
struct Scratch {
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color> cols;
    std::vector<int> indices;
    void Clear() {
        verts.clear();
        uvs.clear();
        cols.clear();
        indices.clear();
    }
};
Scratch& scratch() {
    static Scratch s;
    return s;
}

bool fontEventHooked = false;

std::u16string_view ClosingTag(char16_t letter) {
    for (int i = 0; i < 4; ++i)
        if (NGUIText::kTagLetters[i] == letter) return NGUIText::kClosingTags[i];
    return {};
}

// The last "[<letter>=" that starts at or before `index` (its three characters may reach past it).
int FindTagStart(const std::u16string& text, int index, char16_t letter) {
    const std::u16string opening = {u'[', letter, u'='};
    if (text.compare(static_cast<size_t>(index), 3, opening) == 0) return index;
    const size_t found = text.rfind(opening, static_cast<size_t>(std::max(index - 2, 0)));
    if (found == std::u16string::npos || static_cast<int>(found) + 3 > index + 1) return -1;
    return static_cast<int>(found);
}

}  // namespace

// ----- properties -----

void UILabel::set_text(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    MarkAsChanged();
    ProcessAndRequest();
    if (autoResizeCollider) ResizeCollider();
}

void UILabel::set_bitmapFont(std::shared_ptr<UIFont> font) {
    if (font == mFont) return;
    RemoveFromPanel();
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
    SetActiveFont(nullptr);
    RemoveFromPanel();
    mTrueTypeFont = std::move(font);
    mFont.reset();
    MarkForLayout();
    SetActiveFont(trueTypeFont());
    ProcessAndRequest();
    if (activeFont) UIWidget::MarkAsChanged();
}

bool UILabel::UiFont() const { return mFont && !mFont->isDynamic(); }

void UILabel::set_fontSize(int value) {
    value = std::clamp(value, 0, fontSizeLimit());
    if (value == mFontSize) return;
    mFontSize = value;
    MarkForLayout();
    ProcessAndRequest();
}

int UILabel::defaultFontSize() const {
    if (trueTypeFont()) return mFontSize;
    return mFont ? mFont->defaultSize() : 16;
}

void UILabel::set_fontStyle(engine::FontStyle value) {
    if (value == mFontStyle) return;
    mFontStyle = value;
    MarkForLayout();
    ProcessAndRequest();
}

void UILabel::set_alignment(Alignment value) {
    if (value == mAlignment) return;
    mAlignment = value;
    MarkForLayout();
    ProcessAndRequest();
}

#define ZT_LABEL_LAYOUT_SETTER(Name, Type, Field) \
    void UILabel::set_##Name(Type value) {        \
        if (value == Field) return;               \
        Field = value;                            \
        MarkForLayout();                          \
    }
ZT_LABEL_LAYOUT_SETTER(overflowMethod, Overflow, mOverflow)
ZT_LABEL_LAYOUT_SETTER(supportEncoding, bool, mEncoding)
ZT_LABEL_LAYOUT_SETTER(effectStyle, Effect, mEffectStyle)
ZT_LABEL_LAYOUT_SETTER(useFloatSpacing, bool, mUseFloatSpacing)
ZT_LABEL_LAYOUT_SETTER(effectDistance, const engine::Vector2&, mEffectDistance)
#undef ZT_LABEL_LAYOUT_SETTER

#define ZT_LABEL_CHANGE_SETTER(Name, Type, Field) \
    void UILabel::set_##Name(Type value) {        \
        if (value == Field) return;               \
        Field = value;                            \
        MarkAsChanged();                          \
    }
ZT_LABEL_CHANGE_SETTER(applyGradient, bool, mApplyGradient)
ZT_LABEL_CHANGE_SETTER(gradientTop, const engine::Color&, mGradientTop)
ZT_LABEL_CHANGE_SETTER(gradientBottom, const engine::Color&, mGradientBottom)
ZT_LABEL_CHANGE_SETTER(spacingX, int, mSpacingX)
ZT_LABEL_CHANGE_SETTER(spacingY, int, mSpacingY)
ZT_LABEL_CHANGE_SETTER(overflowEllipsis, bool, mOverflowEllipsis)
#undef ZT_LABEL_CHANGE_SETTER

void UILabel::set_effectColor(const engine::Color& value) {
    if (value == mEffectColor) return;
    mEffectColor = value;
    if (mEffectStyle != None) MarkForLayout();
}

void UILabel::set_multiLine(bool value) {
    if (multiLine() == value) return;
    mMaxLineCount = value ? 0 : 1;
    MarkForLayout();
}

void UILabel::set_maxLineCount(int value) {
    value = std::max(value, 0);
    if (value == mMaxLineCount) return;
    mMaxLineCount = value;
    MarkForLayout();
    if (mOverflow == ShrinkContent) MakePixelPerfect();
}

engine::MaterialPtr UILabel::material() const {
    if (mMaterial) return mMaterial;
    if (mFont) return mFont->material();
    return mTrueTypeFont ? mTrueTypeFont->material : nullptr;
}

void UILabel::set_material(engine::MaterialPtr value) {
    if (value == mMaterial) return;
    RemoveFromPanel();
    mMaterial = std::move(value);
    MarkAsChanged();
}

void UILabel::MarkForLayout() {
    changed = true;
    shouldBeProcessed_ = true;
}

void UILabel::MarkAsChanged() {
    MarkForLayout();
    UIWidget::MarkAsChanged();
}

void UILabel::ProcessAndRequest() {
    if (!isValid()) return;
    ProcessText();
    if (engine::Font* font = trueTypeFont()) font->RequestCharactersInTexture(mText, finalFontSize(), mFontStyle);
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
    if (shouldBeProcessed_) ProcessText();
    return printedSize_;
}

void UILabel::EnsureProcessed() const {
    if (shouldBeProcessed_) const_cast<UILabel*>(this)->ProcessText();
}

std::array<engine::Vector3, 4> UILabel::localCorners() const {
    EnsureProcessed();
    return UIWidget::localCorners();
}

std::array<engine::Vector3, 4> UILabel::worldCorners() const {
    EnsureProcessed();
    return UIWidget::worldCorners();
}

engine::Vector4 UILabel::drawingDimensions() const {
    EnsureProcessed();
    return UIWidget::drawingDimensions();
}

engine::Vector2 UILabel::localSize() const {
    EnsureProcessed();
    return UIWidget::localSize();
}

int UILabel::finalFontSize() const { return engine::Mathf::RoundToInt(printFontSize_ * fontScale_); }

// ----- layout -----

void UILabel::UpdateNGUIText() {
    const engine::Vector4 region = drawRegion();
    const float rx = region.z - region.x;
    const float ry = region.w - region.y;
    NGUIText::fontSize = printFontSize_;
    NGUIText::fontStyle = mFontStyle;
    NGUIText::rectWidth = mWidth;
    NGUIText::rectHeight = mHeight;
    NGUIText::regionWidth = rx == 1.0f ? mWidth : engine::Mathf::RoundToInt(mWidth * rx);
    NGUIText::regionHeight = ry == 1.0f ? mHeight : engine::Mathf::RoundToInt(mHeight * ry);
    NGUIText::encoding = mEncoding;
    NGUIText::premultiply = premultipliedShader;
    NGUIText::symbolStyle = static_cast<NGUIText::SymbolStyle>(mSymbols);
    NGUIText::maxLines = mMaxLineCount;
    NGUIText::spacingX = effectiveSpacingX();
    NGUIText::spacingY = effectiveSpacingY();
    NGUIText::bitmapFont = nullptr;
    NGUIText::dynamicFont = mTrueTypeFont.get();
    if (mFont) {
        const UIFont* font = mFont->finalFont();
        if (font->isDynamic())
            NGUIText::dynamicFont = font->dynamicFont();
        else
            NGUIText::bitmapFont = font;
    }
    NGUIText::gradient = mApplyGradient && !(NGUIText::bitmapFont && NGUIText::bitmapFont->packedFontShader());
    NGUIText::gradientTop = mGradientTop;
    NGUIText::gradientBottom = mGradientBottom;
    NGUIText::fontScale = NGUIText::dynamicFont || !NGUIText::bitmapFont
                              ? fontScale_
                              : static_cast<float>(mFontSize) / NGUIText::bitmapFont->defaultSize() * fontScale_;
    NGUIText::pixelDensity = 1.0f;
    if (NGUIText::dynamicFont && keepCrisp()) {
        if (UIRoot* root = gameObject() ? gameObject()->GetComponentInParent<UIRoot>() : nullptr)
            NGUIText::pixelDensity = root->pixelSizeAdjustment();
    }
    if (NGUIText::pixelDensity != pixelDensity) {
        ProcessText(false, false);
        NGUIText::rectWidth = mWidth;
        NGUIText::rectHeight = mHeight;
        NGUIText::regionWidth = rx == 1.0f ? mWidth : engine::Mathf::RoundToInt(mWidth * rx);
        NGUIText::regionHeight = ry == 1.0f ? mHeight : engine::Mathf::RoundToInt(mHeight * ry);
    }
    switch (mAlignment) {
        case Automatic: {
            const int column = static_cast<int>(mPivot) % 3;
            NGUIText::alignment = column == 0 ? NGUIText::Left : column == 2 ? NGUIText::Right : NGUIText::Center;
            break;
        }
        case Left: NGUIText::alignment = NGUIText::Left; break;
        case Center: NGUIText::alignment = NGUIText::Center; break;
        case Right: NGUIText::alignment = NGUIText::Right; break;
        default: NGUIText::alignment = static_cast<NGUIText::Alignment>(mAlignment); break;
    }
    NGUIText::Update();
}

void UILabel::ProcessText(bool legacy, bool full) {
    if (!isValid()) {
        processedText_.clear();
        return;
    }
    changed = true;
    shouldBeProcessed_ = false;
    const engine::Vector4 region = drawRegion();
    const float rx = region.z - region.x;
    const float ry = region.w - region.y;
    const int rectW = legacy ? (mMaxLineWidth != 0 ? mMaxLineWidth : 1000000) : mWidth;
    const int rectH = legacy ? (mMaxLineHeight != 0 ? mMaxLineHeight : 1000000) : mHeight;
    const int regionW = rx == 1.0f ? rectW : engine::Mathf::RoundToInt(rectW * rx);
    const int regionH = ry == 1.0f ? rectH : engine::Mathf::RoundToInt(rectH * ry);
    printFontSize_ = std::abs(legacy ? engine::Mathf::RoundToInt(transform()->localScale().x) : defaultFontSize());
    fontScale_ = 1.0f;
    if (regionW < 1 || regionH < 0) {
        processedText_.clear();
        return;
    }
    const bool dynamic = trueTypeFont() != nullptr;
    if (dynamic && keepCrisp()) {
        if (UIRoot* root = gameObject() ? gameObject()->GetComponentInParent<UIRoot>() : nullptr)
            pixelDensity = root->pixelSizeAdjustment();
    } else {
        pixelDensity = 1.0f;
    }
    if (full) UpdateNGUIText();
    auto applyRect = [&] {
        NGUIText::rectWidth = rectW;
        NGUIText::regionWidth = regionW;
        NGUIText::rectHeight = rectH;
        NGUIText::regionHeight = regionH;
        if (mOverflow == ResizeFreely) NGUIText::rectWidth = NGUIText::regionWidth = 1000000;
        if (mOverflow == ResizeFreely || mOverflow == ResizeHeight)
            NGUIText::rectHeight = NGUIText::regionHeight = 1000000;
    };
    applyRect();
    if (printFontSize_ < 1) {
        transform()->SetLocalScale(engine::Vector3::one());
        processedText_.clear();
        fontScale_ = 1.0f;
    } else {
        const int startSize = printFontSize_;
        for (int ps = startSize; ps > 0; --ps) {
            if (keepCrisp()) {
                printFontSize_ = ps;
                NGUIText::fontSize = ps;
            } else {
                fontScale_ = static_cast<float>(ps) / startSize;
                NGUIText::fontScale = dynamic || !NGUIText::bitmapFont
                                          ? fontScale_
                                          : static_cast<float>(mFontSize) / NGUIText::bitmapFont->defaultSize() *
                                                fontScale_;
            }
            NGUIText::Update(false);
            const bool fits = NGUIText::WrapText(mText, processedText_, true, false,
                                                 mOverflowEllipsis && mOverflow == ClampContent);
            if (mOverflow == ShrinkContent && !fits) {
                // The size steps down by two per try.
                if (--ps > 1) continue;
                break;
            }
            printedSize_ = NGUIText::CalculatePrintedSize(processedText_);
            if (mOverflow == ResizeFreely) {
                int w = std::max(minWidth(), engine::Mathf::RoundToInt(printedSize_.x));
                if (rx != 1.0f) w = engine::Mathf::RoundToInt(w / rx);
                int h = std::max(minHeight(), engine::Mathf::RoundToInt(printedSize_.y));
                if (ry != 1.0f) h = engine::Mathf::RoundToInt(h / ry);
                mWidth = MakeEven(w);
                mHeight = MakeEven(h);
            } else if (mOverflow == ResizeHeight) {
                int h = std::max(minHeight(), engine::Mathf::RoundToInt(printedSize_.y));
                if (ry != 1.0f) h = engine::Mathf::RoundToInt(h / ry);
                mHeight = MakeEven(h);
            }
            if (legacy) {
                mWidth = engine::Mathf::RoundToInt(printedSize_.x);
                mHeight = engine::Mathf::RoundToInt(printedSize_.y);
                transform()->SetLocalScale(engine::Vector3::one());
            }
            break;
        }
        // A text that never fit still has the size of its last try.
        if (mOverflow == ShrinkContent) printedSize_ = NGUIText::CalculatePrintedSize(processedText_);
    }
    lastWidth_ = mWidth;
    lastHeight_ = mHeight;
    if (full) NGUIText::ClearFonts();
}

void UILabel::MakePixelPerfect() {
    if (!isValid()) {
        UIWidget::MakePixelPerfect();
        return;
    }
    engine::Transform* t = transform();
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition(engine::Vector3(engine::Mathf::Round(p.x), engine::Mathf::Round(p.y), engine::Mathf::Round(p.z)));
    t->SetLocalScale(engine::Vector3::one());
    if (mOverflow == ResizeFreely) {
        AssumeNaturalSize();
        return;
    }
    const int w = mWidth, h = mHeight;
    const Overflow over = mOverflow;
    if (over != ResizeHeight) mWidth = 100000;
    mHeight = 100000;
    mOverflow = ShrinkContent;
    ProcessText();
    mOverflow = over;
    const int minX = MakeEven(std::max(engine::Mathf::RoundToInt(printedSize_.x), 2));
    const int minY = MakeEven(std::max(engine::Mathf::RoundToInt(printedSize_.y), 2));
    mWidth = std::max(w, minX);
    mHeight = std::max(h, minY);
    MarkAsChanged();
}

void UILabel::AssumeNaturalSize() {
    if (!isValid()) return;
    mWidth = 100000;
    mHeight = 100000;
    ProcessText();
    mWidth = MakeEven(engine::Mathf::RoundToInt(printedSize_.x));
    mHeight = MakeEven(engine::Mathf::RoundToInt(printedSize_.y));
    MarkAsChanged();
}

// ----- drawing -----

engine::Vector2 UILabel::TextOffset() {
    const engine::Vector2 po = pivotOffset();
    const float fx = LerpF(0.0f, static_cast<float>(-mWidth), po.x);
    const float fy = LerpF(static_cast<float>(mHeight), 0.0f, po.y) +
                     LerpF(printedSize_.y - static_cast<float>(mHeight), 0.0f, po.y);
    return {engine::Mathf::Round(fx), engine::Mathf::Round(fy)};
}

void UILabel::ApplyOffset(BetterList<engine::Vector3>& positions, int start) {
    const engine::Vector2 d = TextOffset();
    for (int i = start; i < positions.size; ++i) {
        positions[i].x += d.x;
        positions[i].y += d.y;
    }
}

void UILabel::ApplyShadow(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                          BetterList<engine::Color32>& colors, int start, int end, float x, float y) {
    engine::Color c = mEffectColor;
    c.a *= finalAlpha;
    const bool premultiply = mFont && mFont->premultipliedAlphaShader();
    if (premultiply) c = engine::Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    const engine::Color32 full = c;
    for (int i = start; i < end; ++i) {
        // Copies first: an Add may move the buffers.
        const engine::Vector3 p = positions[i];
        const engine::Vector2 uv = texCoords[i];
        const engine::Color32 col = colors[i];
        positions.Add(p);
        texCoords.Add(uv);
        colors.Add(col);
        positions[i].x += x;
        positions[i].y += y;
        const engine::Color32 own = colors[i];
        if (own.a == 255) {
            colors[i] = full;
        } else {
            engine::Color fade = mEffectColor;
            fade.a = (own.a / 255.0f) * mEffectColor.a;
            if (premultiply) fade = engine::Color(fade.r * fade.a, fade.g * fade.a, fade.b * fade.a, fade.a);
            colors[i] = fade;
        }
    }
}

void UILabel::OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                     BetterList<engine::Color32>& colors) {
    if (!isValid()) return;
    const int start = positions.size;
    engine::Color tint = mColor;
    tint.a = finalAlpha;
    if (mFont && mFont->premultipliedAlphaShader()) tint = engine::Color(tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a);
    const std::string& text = processedText();
    // The printer's colours are the markup's; the label's colour tints them here.
    NGUIText::tint = engine::Color::white();
    UpdateNGUIText();
    Scratch& s = scratch();
    s.Clear();
    NGUIText::Print(text, s.verts, s.uvs, s.cols);
    NGUIText::ClearFonts();
    for (size_t i = 0; i < s.verts.size(); ++i) {
        positions.Add(s.verts[i]);
        texCoords.Add(s.uvs[i]);
        const engine::Color g = s.cols[i];
        colors.Add(engine::Color(g.r * tint.r, g.g * tint.g, g.b * tint.b, g.a * tint.a));
    }
    s.Clear();
    ApplyOffset(positions, start);
    if (mFont && mFont->packedFontShader()) return;

    int offset = start;
    if (mEffectStyle != None) {
        const float dx = mEffectDistance.x;
        const float dy = mEffectDistance.y;
        // The shadow takes the first pass, the outline the first four, the eight-way outline all.
        const engine::Vector2 passes[] = {{dx, -dy},   {-dx, dy},   {dx, dy},   {-dx, -dy},
                                          {-dx, 0.0f}, {dx, 0.0f},  {0.0f, dy}, {0.0f, -dy}};
        const std::size_t count = mEffectStyle == Outline8 ? 8 : mEffectStyle == Outline ? 4 : 1;
        for (std::size_t i = 0; i < count; ++i) {
            const engine::Vector2& d = passes[i];
            const int end = positions.size;
            ApplyShadow(positions, texCoords, colors, offset, end, d.x, d.y);
            offset = end;
        }
    }
    RunPostFill(offset);
}

// ----- the font-texture event -----

void UILabel::OnFontChanged(engine::Font* font) {
    OnLabelFontChanged(font);
    NewUIRichLabel::OnRichLabelFontChanged(font);
}

void UILabel::OnLabelFontChanged(engine::Font* font) {
    const std::vector<UILabel*> labels = labelList.Labels();
    for (UILabel* label : labels)
        if (label->trueTypeFont() == font)
            font->RequestCharactersInTexture(label->mText, label->printFontSize_, label->mFontStyle);
    for (UILabel* label : labels) {
        if (label->trueTypeFont() != font) continue;
        label->RemoveFromPanel();
        label->CreatePanel();
    }
}

// ----- life cycle -----

void UILabel::UpgradeFrom265() {
    ProcessLegacyText();
    if (mShrinkToFit) {
        mOverflow = ShrinkContent;
        mMaxLineCount = 0;
    }
    if (mMaxLineWidth != 0) {
        set_width(mMaxLineWidth);
        mOverflow = mMaxLineCount > 0 ? ResizeHeight : ShrinkContent;
    } else {
        mOverflow = ResizeFreely;
    }
    if (mMaxLineHeight != 0) set_height(mMaxLineHeight);
    if (mFont) {
        const int least = mFont->defaultSize();
        if (mHeight < least) set_height(least);
        set_fontSize(least);
    }
    mMaxLineWidth = 0;
    mMaxLineHeight = 0;
    mShrinkToFit = false;
    UpdateWidgetCollider();
}

void UILabel::OnAnchor() {
    if ((mOverflow == ResizeHeight && topAnchor.target && bottomAnchor.target) ||
        (mOverflow == ResizeFreely && isFullyAnchored()))
        mOverflow = ShrinkContent;
    UIWidget::OnAnchor();
}

bool UILabel::isAnchoredHorizontally() const { return UIWidget::isAnchoredHorizontally() || mOverflow == ResizeFreely; }

bool UILabel::isAnchoredVertically() const {
    return UIWidget::isAnchoredVertically() || mOverflow == ResizeFreely || mOverflow == ResizeHeight;
}

void UILabel::set_shrinkToFit(bool value) {
    if (value) set_overflowMethod(ShrinkContent);
}

void UILabel::SetCurrentProgress() {
    if (UIProgressBar::current) set_text(runtime::ToString(UIProgressBar::current->value(), "F2"));
}

void UILabel::SetCurrentPercent() {
    if (UIProgressBar::current)
        set_text(std::to_string(engine::Mathf::RoundToInt(UIProgressBar::current->value() * 100.0f)) + "%");
}

void UILabel::SetCurrentSelection() {
    UIPopupList* list = UIPopupList::current;
    if (!list) return;
    set_text(list->isLocalized ? Localization::Get(list->value()) : list->value());
}

void UILabel::OnEnable() {
    UIWidget::OnEnable();
    labelList.Add(this);
    SetActiveFont(trueTypeFont());
    static const bool resetHooked = [] {
        engine::StaticState::AddResetHook([] {
            fontEventHooked = false;
            labelList.clear();
        });
        return true;
    }();
    (void)resetHooked;
    if (!fontEventHooked) {
        fontEventHooked = true;
        engine::Font::textureRebuilt += engine::Font::FontTextureRebuilt(&UILabel::OnFontChanged);
    }
}

void UILabel::Start() {
    UIWidget::Start();
    if (mLineWidth > 0.0f) {
        mMaxLineWidth = engine::Mathf::RoundToInt(mLineWidth);
        mLineWidth = 0.0f;
    }
    if (!mMultiline) {
        mMaxLineCount = 1;
        mMultiline = true;
    }
    const engine::MaterialPtr mat = material();
    premultipliedShader = mat && mat->shader() && mat->shader()->name().find("Premultiplied") != std::string::npos;
    ProcessAndRequest();
}

void UILabel::OnDisable() {
    SetActiveFont(nullptr);
    labelList.Remove(this);
    UIWidget::OnDisable();
}

void UILabel::OnApplicationPause(bool paused) {
    if (!paused && mTrueTypeFont) Invalidate(false);
}

// ----- queries -----

int UILabel::GetCharacterIndexAtPosition(const engine::Vector3& worldPosition, bool precise) {
    const engine::Vector3 local = transform()->InverseTransformPoint(worldPosition);
    return GetCharacterIndexAtPosition(engine::Vector2(local.x, local.y), precise);
}

int UILabel::GetCharacterIndexAtPosition(const engine::Vector2& localPosition, bool precise) {
    if (!isValid()) return 0;
    const std::string text = processedText();
    if (text.empty()) return 0;
    UpdateNGUIText();
    Scratch& s = scratch();
    s.Clear();
    NGUIText::PrintExactCharacterPositions(text, s.verts, s.indices);
    int result = 0;
    if (!s.verts.empty()) {
        const engine::Vector2 d = TextOffset();
        for (engine::Vector3& v : s.verts) {
            v.x += d.x;
            v.y += d.y;
        }
        result = precise ? NGUIText::GetExactCharacterIndex(s.verts, s.indices, localPosition)
                         : NGUIText::GetApproximateCharacterIndex(s.verts, s.indices, localPosition);
    }
    s.Clear();
    NGUIText::ClearFonts();
    return result;
}

int UILabel::GetCharacterIndex(int currentIndex, int key) {
    if (isValid()) {
        const std::string text = processedText();
        if (text.empty()) return 0;
        const int length = runtime::Utf16::Length(text);
        UpdateNGUIText();
        Scratch& s = scratch();
        s.Clear();
        NGUIText::PrintExactCharacterPositions(text, s.verts, s.indices);
        const engine::Vector2 d = TextOffset();
        for (engine::Vector3& v : s.verts) {
            v.x += d.x;
            v.y += d.y;
        }
        for (size_t i = 0; i < s.indices.size(); ++i) {
            if (s.indices[i] != currentIndex) continue;
            // The character's box runs from verts[2i] (bottom left) to verts[2i + 1] (top right).
            engine::Vector2 pos(s.verts[2 * i].x, (s.verts[2 * i].y + s.verts[2 * i + 1].y) * 0.5f);
            const float line = defaultFontSize() + effectiveSpacingY();
            if (key == UpArrow) pos.y += line;
            else if (key == DownArrow) pos.y -= line;
            else if (key == Home) pos.x -= 1000.0f;
            else if (key == End) pos.x += 1000.0f;
            const int moved = NGUIText::GetApproximateCharacterIndex(s.verts, s.indices, pos);
            s.Clear();
            NGUIText::ClearFonts();
            if (moved != currentIndex) return moved;
            if (key == UpArrow || key == Home) return 0;
            if (key == DownArrow || key == End) return length;
            return currentIndex;
        }
        s.Clear();
        NGUIText::ClearFonts();
        if (key == UpArrow || key == Home) return 0;
        if (key == DownArrow || key == End) return length;
    }
    return currentIndex;
}

std::optional<std::string> UILabel::GetWordAtCharacterIndex(int index) const {
    const std::u16string text = runtime::Utf16::ToUtf16(mText);
    if (index < 0 || index >= static_cast<int>(text.size())) return std::nullopt;
    // After the last space or line break at or before the index.
    size_t begin = text.find_last_of(u" \n", static_cast<size_t>(index));
    begin = begin == std::u16string::npos ? 0 : begin + 1;
    const size_t end = std::min(text.find_first_of(u" \n,.", static_cast<size_t>(index)), text.size());
    if (end <= begin) return std::nullopt;
    const std::string word = runtime::Utf16::ToUtf8(text.substr(begin, end - begin));
    return NGUIText::StripSymbols(word);
}

std::optional<std::string> UILabel::GetUrlAtCharacterIndex(int index) const {
    const std::u16string text = runtime::Utf16::ToUtf16(mText);
    if (index < 0 || index >= static_cast<int>(text.size()) - 6) return std::nullopt;
    int start = text.compare(static_cast<size_t>(index), 5, u"[url=") == 0 ? index : -1;
    if (start < 0) {
        const size_t found = text.rfind(u"[url=", static_cast<size_t>(index));
        if (found == std::u16string::npos || static_cast<int>(found) + 5 > index + 1) return std::nullopt;
        start = static_cast<int>(found);
    }
    const size_t valueStart = static_cast<size_t>(start) + 5;
    const size_t close = text.find(u']', valueStart);
    if (close == std::u16string::npos) return std::nullopt;
    const size_t closing = text.find(u"[/url]", close);
    if (closing != std::u16string::npos && static_cast<int>(closing) < index) return std::nullopt;
    return runtime::Utf16::ToUtf8(text.substr(valueStart, close - valueStart));
}

std::optional<std::string> UILabel::GetTagAtCharacterIndex(int index, char16_t letter) const {
    const std::u16string text = runtime::Utf16::ToUtf16(mText);
    if (index < 0 || index >= static_cast<int>(text.size()) - 4) return std::nullopt;
    const int start = FindTagStart(text, index, letter);
    if (start < 0) return std::nullopt;
    const size_t valueStart = static_cast<size_t>(start) + 3;
    const size_t close = text.find(u']', valueStart);
    if (close == std::u16string::npos) return std::nullopt;
    const size_t closing = text.find(ClosingTag(letter), close);
    if (closing != std::u16string::npos && static_cast<int>(closing) < index) return std::nullopt;
    return runtime::Utf16::ToUtf8(text.substr(valueStart, close - valueStart));
}

std::optional<std::string> UILabel::GetETagAtCharacterIndex(int index) const { return GetTagAtCharacterIndex(index, u'E'); }
std::optional<std::string> UILabel::GetSTagAtCharacterIndex(int index) const { return GetTagAtCharacterIndex(index, u'S'); }

void UILabel::SetSTagAtCharacterIndex(int index, const std::string& value) {
    std::u16string text = runtime::Utf16::ToUtf16(mText);
    if (index < 0 || index >= static_cast<int>(text.size()) - 4) return;
    const int start = FindTagStart(text, index, u'S');
    if (start < 0) return;
    const size_t close = text.find(u']', static_cast<size_t>(start) + 3);
    if (close == std::u16string::npos) return;
    const size_t p = close + 1;
    if (text.size() - p < 9) return;
    if (p + 10 <= text.size() && text[p] == u'[' && text[p + 9] == u']') {
        text.erase(p, 10);
        text.insert(p, runtime::Utf16::ToUtf16(value));
    }
    set_text(runtime::Utf16::ToUtf8(text));
}

namespace {
engine::Vector2 LocalOf(engine::Transform* t, const engine::Vector3& world) {
    const engine::Vector3 local = t->InverseTransformPoint(world);
    return {local.x, local.y};
}
}  // namespace

std::optional<std::string> UILabel::GetWordAtPosition(const engine::Vector3& worldPosition) {
    return GetWordAtCharacterIndex(GetCharacterIndexAtPosition(LocalOf(transform(), worldPosition), true));
}
std::optional<std::string> UILabel::GetUrlAtPosition(const engine::Vector3& worldPosition) {
    return GetUrlAtCharacterIndex(GetCharacterIndexAtPosition(LocalOf(transform(), worldPosition), true));
}
std::optional<std::string> UILabel::GetETagAtPosition(const engine::Vector3& worldPosition) {
    return GetETagAtCharacterIndex(GetCharacterIndexAtPosition(LocalOf(transform(), worldPosition), true));
}
std::optional<std::string> UILabel::GetSTagAtPosition(const engine::Vector3& worldPosition) {
    return GetSTagAtCharacterIndex(GetCharacterIndexAtPosition(LocalOf(transform(), worldPosition), true));
}
void UILabel::SetSTagAtPosition(const std::string& value, const engine::Vector3& worldPosition) {
    SetSTagAtCharacterIndex(GetCharacterIndexAtPosition(LocalOf(transform(), worldPosition), true), value);
}

void UILabel::PrintOverlay(int start, int end, UIGeometry* caret, UIGeometry* highlight,
                           const engine::Color& caretColor, const engine::Color& highlightColor) {
    if (caret) caret->Clear();
    if (highlight) highlight->Clear();
    if (!isValid() || !caret) return;
    const std::string text = processedText();
    UpdateNGUIText();
    const int n = caret->positions.size;
    const float a = finalAlpha;
    Scratch& s = scratch();
    s.Clear();
    NGUIText::PrintExactCharacterPositions(text, s.verts, s.indices);
    // The box of the character at an index, or the end of the last one.
    auto boxAt = [&](int index, bool& found) {
        for (size_t i = 0; i < s.indices.size(); ++i)
            if (s.indices[i] == index) {
                found = true;
                return std::make_pair(s.verts[2 * i], s.verts[2 * i + 1]);
            }
        found = false;
        if (s.verts.empty()) {
            const float h = static_cast<float>(defaultFontSize());
            return std::make_pair(engine::Vector3(0.0f, -h, 0.0f), engine::Vector3(0.0f, 0.0f, 0.0f));
        }
        const engine::Vector3 lo = s.verts[s.verts.size() - 2];
        const engine::Vector3 hi = s.verts.back();
        return std::make_pair(engine::Vector3(hi.x, lo.y, 0.0f), engine::Vector3(hi.x, hi.y, 0.0f));
    };
    auto quad = [](UIGeometry& g, float x0, float y0, float x1, float y1) {
        for (const engine::Vector3& v : {engine::Vector3(x0, y0, 0.0f), engine::Vector3(x0, y1, 0.0f),
                                         engine::Vector3(x1, y1, 0.0f), engine::Vector3(x1, y0, 0.0f)}) {
            g.positions.Add(v);
            g.texCoords.Add(engine::Vector2(0.5f, 0.5f));
        }
    };
    bool found = false;
    const auto caretBox = boxAt(end, found);
    const float cx = found ? caretBox.first.x : caretBox.second.x;
    quad(*caret, cx - 1.0f, caretBox.first.y, cx + 1.0f, caretBox.second.y);
    const engine::Vector2 d = TextOffset();
    if (highlight && start != end) {
        const int m = highlight->positions.size;
        for (size_t i = 0; i < s.indices.size(); ++i) {
            const int index = s.indices[i];
            if (index < std::min(start, end) || index >= std::max(start, end)) continue;
            quad(*highlight, s.verts[2 * i].x, s.verts[2 * i].y, s.verts[2 * i + 1].x, s.verts[2 * i + 1].y);
        }
        engine::Color hc = highlightColor;
        hc.a *= a;
        for (int i = m; i < highlight->positions.size; ++i) {
            highlight->positions[i].x += d.x;
            highlight->positions[i].y += d.y;
            highlight->vertexColors.Add(hc);
        }
    }
    engine::Color cc = caretColor;
    cc.a *= a;
    for (int i = n; i < caret->positions.size; ++i) {
        caret->positions[i].x += d.x;
        caret->positions[i].y += d.y;
        caret->vertexColors.Add(cc);
    }
    s.Clear();
    NGUIText::ClearFonts();
}

int UILabel::CalculateOffsetToFit(const std::string& text) {
    UpdateNGUIText();
    NGUIText::encoding = false;
    NGUIText::symbolStyle = NGUIText::None;
    const int offset = NGUIText::CalculateOffsetToFit(text);
    NGUIText::ClearFonts();
    return offset;
}

bool UILabel::Wrap(const std::string& text, std::string& final, int height) {
    UpdateNGUIText();
    NGUIText::rectHeight = height;
    NGUIText::regionHeight = height;
    const bool fits = NGUIText::WrapText(text, final, false, false);
    NGUIText::ClearFonts();
    return fits;
}

}  // namespace zt
