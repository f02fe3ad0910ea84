/*
 * Animates the alpha, colour and size of UI objects. To and By take a tweener from Begin, record
 * the value shown now as startValue, set endValue and then let a tween without duration apply its
 * end. For each later step, onProgress turns the progress into a linear blend of the two and
 * writes it through the same setter other code can call. The widget and panel are looked up on
 * first use and kept, so those reads and writes share one cached reference.
 */
#include "ui/tween/TweenerUIWidget.h"

#include <climits>
#include <cmath>

#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// The range is tested before the cast because converting a double that does not fit an int is
// undefined in C++. NaN fails both comparisons and so needs its own test. The lower bound lies one
// below INT_MIN because truncation goes toward zero: -2147483648.5 passes and gives -2147483648.
int TruncateToInt(double value) {
    if (std::isnan(value) || value >= 2147483648.0 || value <= -2147483649.0) return INT_MIN;
    return static_cast<int>(value);
}

// While the reference is empty the lookup runs again on each call, so a widget added after the
// tweener is still found.
UIWidget* TweenerUIWidgetBase::GetWidget() {
    if (!widget_) widget_ = engine::Ref<UIWidget>(GetComponent<UIWidget>());
    return widget_.get();
}

UIPanel* TweenerUIAlpha::GetPanel() {
    if (!uiPanel_) uiPanel_ = engine::Ref<UIPanel>(GetComponent<UIPanel>());
    return uiPanel_.get();
}

// The target is resolved on each call, in the same order as in set_alpha, so that a read gives
// back what a write changed.
float TweenerUIAlpha::alpha() {
    if (UIPanel* panel = GetPanel()) return panel->alpha();
    if (UIWidget* widget = GetWidget()) return widget->alpha();
    return 0.0f;
}

void TweenerUIAlpha::set_alpha(float value) {
    if (UIPanel* panel = GetPanel())
        panel->set_alpha(value);
    else if (UIWidget* widget = GetWidget())
        widget->set_alpha(value);
}

TweenerUIAlpha* TweenerUIAlpha::To(engine::GameObject* gameObject, float duration, float alpha) {
    auto* tweener = Begin<TweenerUIAlpha>(gameObject, duration);
    // Read before anything is applied: a restart in the middle of a pass goes on from the alpha
    // now shown.
    tweener->startValue = tweener->alpha();
    tweener->endValue = alpha;
    // Both ends must be set by now, because a tween without duration writes endValue here.
    tweener->ApplyAtOnceWithoutDuration();
    return tweener;
}

TweenerUIAlpha* TweenerUIAlpha::By(engine::GameObject* gameObject, float duration, float delta) {
    auto* tweener = Begin<TweenerUIAlpha>(gameObject, duration);
    tweener->startValue = tweener->alpha();
    // The end is relative to the present alpha and not clamped here: from 1 a delta of -0.5 ends
    // at 0.5.
    tweener->endValue = tweener->startValue + delta;
    tweener->ApplyAtOnceWithoutDuration();
    return tweener;
}

// Progress 0 gives startValue and 1 gives endValue; from 0.2 to 0.6 a progress of 0.25 writes 0.3.
void TweenerUIAlpha::onProgress(float value) { set_alpha(startValue + (endValue - startValue) * value); }

engine::Color TweenerUIWidgetColor::color() {
    if (UIWidget* widget = GetWidget()) return widget->color();
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

void TweenerUIWidgetColor::set_color(const engine::Color& value) {
    if (UIWidget* widget = GetWidget()) widget->set_color(value);
}

TweenerUIWidgetColor* TweenerUIWidgetColor::To(engine::GameObject* gameObject, float duration,
                                               const engine::Color& colour) {
    auto* tweener = Begin<TweenerUIWidgetColor>(gameObject, duration);
    tweener->startValue = tweener->color();
    tweener->endValue = colour;
    tweener->ApplyAtOnceWithoutDuration();
    return tweener;
}

TweenerUIWidgetColor* TweenerUIWidgetColor::By(engine::GameObject* gameObject, float duration,
                                               const engine::Color& delta) {
    auto* tweener = Begin<TweenerUIWidgetColor>(gameObject, duration);
    tweener->startValue = tweener->color();
    // Without a widget the start is all zeros, so the end equals the delta.
    tweener->endValue = tweener->startValue + delta;
    tweener->ApplyAtOnceWithoutDuration();
    return tweener;
}

void TweenerUIWidgetColor::onProgress(float value) { set_color(startValue + (endValue - startValue) * value); }

engine::Vector2 TweenerUIWidgetSize::size() {
    if (UIWidget* widget = GetWidget())
        return {static_cast<float>(widget->width()), static_cast<float>(widget->height())};
    return {0.0f, 0.0f};
}

void TweenerUIWidgetSize::set_size(const engine::Vector2& value) {
    UIWidget* widget = GetWidget();
    if (!widget) return;
    // The fraction is dropped at each write: a width going from 10 to 20 is 15.5 at progress 0.55
    // and is written as 15.
    widget->set_width(TruncateToInt(value.x));
    widget->set_height(TruncateToInt(value.y));
}

TweenerUIWidgetSize* TweenerUIWidgetSize::To(engine::GameObject* gameObject, float duration,
                                             const engine::Vector2& size) {
    auto* tweener = Begin<TweenerUIWidgetSize>(gameObject, duration);
    // The start comes from the widget's whole units, so a restart does not carry over the fraction
    // cut off by the last write.
    tweener->startValue = tweener->size();
    tweener->endValue = size;
    tweener->ApplyAtOnceWithoutDuration();
    return tweener;
}

TweenerUIWidgetSize* TweenerUIWidgetSize::By(engine::GameObject* gameObject, float duration,
                                             const engine::Vector2& delta) {
    auto* tweener = Begin<TweenerUIWidgetSize>(gameObject, duration);
    tweener->startValue = tweener->size();
    tweener->endValue = tweener->startValue + delta;
    tweener->ApplyAtOnceWithoutDuration();
    return tweener;
}

void TweenerUIWidgetSize::onProgress(float value) { set_size(startValue + (endValue - startValue) * value); }

}  // namespace zt
