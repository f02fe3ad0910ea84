/*
 * Drives the colour of the UIWidget on the same object from the tween's factor.
 */
#include "platform/widgets/TweenColor.h"

#include "platform/engine/GameObject.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

engine::Color TweenColor::value() const {
    const UIWidget* widget = GetComponent<UIWidget>();
    return widget ? widget->color() : color_;
}

void TweenColor::set_value(const engine::Color& v) {
    // Kept even when the widget is missing or grey. Without a widget, value() returns this copy;
    // with a grey one, it returns the widget's own colour.
    color_ = v;
    UIWidget* widget = GetComponent<UIWidget>();
    // The grey marker colour wins over any tint.
    if (widget && !widget->GrayState()) widget->set_color(v);
}

void TweenColor::OnUpdate(float factor, bool) { set_value(engine::Color::LerpUnclamped(from, to, factor)); }

TweenColor* TweenColor::Begin(engine::GameObject* go, float duration, const engine::Color& color) {
    return BeginFromCurrent<TweenColor>(go, duration, color);
}

}  // namespace zt
