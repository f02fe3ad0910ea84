/*
 * Keeps a bar's raw value and shows it, rounded to the steps, on the foreground sprite. Value
 * changes pass through set_value, which redraws with ForceUpdate and then runs the handlers. The
 * static `current` is shared by all bars and also blocks nested notifications.
 */
#include "platform/widgets/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/StaticState.h"
#include "platform/widgets/UIBasicSprite.h"

namespace zt {

UIProgressBar* UIProgressBar::current = nullptr;

float UIProgressBar::value() const {
    // N steps give N - 1 intervals: with 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
    if (numberOfSteps > 1) return std::round(mValue * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return mValue;
}

void UIProgressBar::set_value(float value) {
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { current = nullptr; });
        return true;
    }();
    (void)hooked;
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (mValue == clamped) return;
    const float before = this->value();
    mValue = clamped;
    // The raw value is already stored, but a move within the same step neither redraws nor
    // notifies.
    if (before == this->value()) return;
    ForceUpdate();
    // While one bar's handlers run, a value set on a bar is shown but runs no further handlers,
    // which stops bars that set each other from recursing.
    if (current) return;
    kit::EventDelegate::ExecuteAs(current, this, onChange);
}

float UIProgressBar::alpha() const {
    if (mFG) return mFG->alpha();
    if (mBG) return mBG->alpha();
    return 1.0f;
}

void UIProgressBar::set_alpha(float value) {
    if (mFG) mFG->set_alpha(value);
    if (mBG) mBG->set_alpha(value);
}

void UIProgressBar::set_fillDirection(FillDirection value) {
    if (value == mFill) return;
    mFill = value;
    ForceUpdate();
}

void UIProgressBar::ForceUpdate() {
    const float shown = value();
    // A filled sprite shows the value by its fill amount; others are not resized here.
    if (auto* sprite = dynamic_cast<UIBasicSprite*>(mFG); sprite && sprite->type() == UIBasicSprite::Filled) {
        sprite->set_fillDirection(isHorizontal() ? UIBasicSprite::Horizontal : UIBasicSprite::Vertical);
        sprite->set_invert(isInverted());
        sprite->set_fillAmount(shown);
    }
}

// Adds to the raw value, so small pans build up until they cross a step.
void UIProgressBar::OnPan(const engine::Vector2& delta) {
    if (!enabled()) return;
    switch (mFill) {
        case LeftToRight: set_value(mValue + delta.x); break;
        case RightToLeft: set_value(mValue - delta.x); break;
        case BottomToTop: set_value(mValue + delta.y); break;
        case TopToBottom: set_value(mValue - delta.y); break;
    }
}

}  // namespace zt
