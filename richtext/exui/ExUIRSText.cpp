/*
 * Keeps a kit label in step with the look of a text piece: normal, hover or press, taken from the
 * current frame of the style. OnRichNodeChange picks frame 0, FixedUpdate moves styles of two or
 * more frames on, and the pointer handlers switch looks. set_currentFontInfo then writes font,
 * colour, alpha, gradient, outline and size to the widget, partly through setters that skip a
 * value equal to the cached one.
 */
#include "richtext/exui/ExUIRSText.h"

#include "platform/widgets/UIFont.h"
#include "richtext/exui/ExUIRichFontStyle.h"
#include "richtext/exui/ExUIRichLabel.h"
#include "richtext/exui/ExUIRichTextNode.h"
#include "ui/widgets/ExUIFont.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {
constexpr std::string_view UnderlineOpen = "[u]";
constexpr std::string_view UnderlineClose = "[/u]";
}  // namespace

void ExUIRSText::OnExUIRSDestroy() {
    ExUIRSBase::OnExUIRSDestroy();
    widget = nullptr;
    fontObject_.reset();
    currentFrame_ = nullptr;
    currentFontInfo_.reset();
}

void ExUIRSText::Clear() {
    ExUIRSBase::Clear();
    if (widget) widget->set_text("");
    color_ = engine::Color::white();
    currentFontInfo_.reset();
    fontObject_.reset();
    currentFrame_ = nullptr;
    animating_ = pressed_ = hovered_ = false;
    frameIndex_ = tick_ = 0;
    alphaFollowsOwner_ = true;
    alpha_ = 1.0f;
}

// Writes the widget alone; alpha_ keeps its value.
void ExUIRSText::SetAlpha(float a) {
    if (widget) widget->set_alpha(a);
}

void ExUIRSText::OnMouseDown() {
    pressed_ = true;
    if (currentFrame_ && currentFrame_->GetPressFontInfo()) set_currentFontInfo(currentFrame_->GetPressFontInfo());
}

void ExUIRSText::ShowNormal() {
    if (!currentFrame_) return;
    if (richFont)
        set_color(richFont->color);
    else if (currentFrame_->GetFontInfo())
        set_currentFontInfo(currentFrame_->GetFontInfo());
}

void ExUIRSText::OnMouseUp() {
    pressed_ = false;
    ShowNormal();
}

void ExUIRSText::SetHover(bool hovered) {
    hovered_ = hovered;
    if (!currentFrame_) return;
    if (hovered)
        set_currentFontInfo(currentFrame_->GetHoverFontInfo());
    else
        ShowNormal();
}

void ExUIRSText::UpdateDepth() {
    if (widget) widget->set_depth(widget->depth() + 1);
}

void ExUIRSText::OnHover(bool hovered) {
    SetHover(hovered);
    ExUIRichLabel* label = owner.get();
    // A piece without an event hovers alone; the pieces of a link change together.
    if (!label || !richNode_ || !richNode_->event) return;
    for (ExUIRSBase* span : label->GetRSListAtEvent(richNode_->event.get()))
        if (span) span->SetHover(hovered);
}

void ExUIRSText::OnRichNodeChange() {
    animating_ = false;
    const int frames = style ? style->GetCount() : 0;
    if (frames > 0) {
        if (frames >= 2) {
            animating_ = true;
            tick_ = 0;
        }
        frameIndex_ = 0;
        currentFrame_ = style->GetFontStyle(0);
        if (currentFrame_ && currentFrame_->GetFontInfo()) set_currentFontInfo(currentFrame_->GetFontInfo());
    }
    // A font element's colour wins over the style's.
    if (richFont) set_color(richFont->color);
}

void ExUIRSText::FixedUpdate() {
    if (!animating_ || !style) return;
    // The count is tested before this step is added, so a frame lasts one step longer than the
    // interval: with interval 3 the steps see 0, 1, 2 and 3, and the fourth moves on.
    const int old = tick_++;
    if (old < style->GetFrameInterval()) return;
    tick_ = 0;
    frameIndex_ = frameIndex_ >= style->GetCount() - 1 ? 0 : frameIndex_ + 1;
    currentFrame_ = style->GetFontStyle(frameIndex_);
    // The frame advances even while hovered or pressed and only its look is held back, so
    // ShowNormal later starts from the frame reached.
    if (currentFrame_ && currentFrame_->GetFontInfo() && !hovered_ && !pressed_)
        set_currentFontInfo(currentFrame_->GetFontInfo());
}

void ExUIRSText::set_font(std::shared_ptr<UIFont> value) {
    if (!widget || value == fontObject_) return;
    fontObject_ = std::move(value);
    widget->set_bitmapFont(fontObject_);
}

void ExUIRSText::set_alpha(float value) {
    if (value == alpha_) return;
    alpha_ = value;
    if (widget) widget->set_alpha(value);
}

void ExUIRSText::set_color(engine::Color c) {
    ExUIRichLabel* label = owner.get();
    if (!label || !widget || c == color_) return;
    color_ = c;
    float a = c.a;
    // While the look follows the owner, an opaque colour takes the label's alpha: with label alpha
    // 0.5, 1.0 becomes 0.5, yet a colour with alpha 0.3 keeps 0.3. Otherwise alpha_ is used
    // whatever the colour says.
    if (alphaFollowsOwner_) {
        if (c.a == 1.0f && label->alpha() != 1.0f) a = label->alpha();
    } else {
        a = alpha_;
    }
    color_.a = a;
    widget->set_color(engine::Color(c.r, c.g, c.b, a));
}

void ExUIRSText::set_currentFontInfo(std::shared_ptr<ExUIFont> look) {
    if (look == currentFontInfo_) return;
    // Stored first because ResetUnderLabel reads the underline flag from it. A null look is
    // remembered but leaves the widget as it was.
    currentFontInfo_ = std::move(look);
    ExUIRichLabel* label = owner.get();
    if (!label || !currentFontInfo_) return;
    const ExUIFont& f = *currentFontInfo_;
    ResetUnderLabel();
    set_font(f.font);
    if (!f.useDefaultColor) set_color(f.color);
    float a = label->alpha();
    if (f.useDefaultAlpha) {
        alphaFollowsOwner_ = true;
    } else {
        alphaFollowsOwner_ = false;
        a = f.alpha;
    }
    set_alpha(a);
    if (!widget) return;
    if (f.gradient) {
        widget->set_gradientTop(f.gradientTop);
        widget->set_gradientBottom(f.gradientBottom);
        widget->set_applyGradient(true);
    } else {
        // Turned off explicitly, as the widget may still hold the setting of the previous look.
        widget->set_applyGradient(false);
    }
    if (f.outline) {
        widget->set_effectStyle(UILabel::Outline);
        widget->set_effectColor(f.outlineColor);
        widget->set_effectDistance(engine::Vector2(f.outlineDistance, f.outlineDistance));
    } else {
        widget->set_effectStyle(UILabel::None);
    }
    widget->set_fontSize(f.fontSize > 0 ? f.fontSize : widget->defaultFontSize());
}

void ExUIRSText::ResetUnderLabel() {
    if (!widget) return;
    std::string text = widget->text();
    const bool underline = currentFontInfo_ && currentFontInfo_->markupStyle;
    if (underline && !text.empty()) {
        // Tags already present are not added twice; encoding must be on for the label to read them
        // as markup.
        if (text.find(UnderlineOpen) == std::string::npos) widget->set_text(std::string(UnderlineOpen) + text + std::string(UnderlineClose));
        if (!widget->supportEncoding()) widget->set_supportEncoding(true);
    } else if (!underline && text.find(UnderlineOpen) != std::string::npos && text.size() > 6) {
        // Drops three characters in front and four behind: "[u]Go[/u]" has 9, so 2 are kept from
        // index 3. The test for more than 6 keeps size() - 7 from wrapping below zero.
        widget->set_text(text.substr(3, text.size() - 7));
    }
}

void ExUIRSText::Awake() {
    ExUIRSBase::Awake();
    RegisterMessage("OnHover", [this](const runtime::Box& argument) {
        if (const bool* hovered = argument.Get<bool>()) OnHover(*hovered);
    });
}

}  // namespace zt
