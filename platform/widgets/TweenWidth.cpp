/*
 * Drives the width of the UIWidget on the same object; without one the width reads as 0 and writes
 * do nothing.
 */
#include "platform/widgets/TweenWidth.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

int TweenWidth::value() const {
    const UIWidget* widget = GetComponent<UIWidget>();
    return widget ? widget->width() : 0;
}

void TweenWidth::set_value(int v) {
    if (UIWidget* widget = GetComponent<UIWidget>()) widget->set_width(v);
}

// Blended as float, then rounded: 100 to 110 at 0.26 gives 102.6, so 103.
void TweenWidth::OnUpdate(float factor, bool) { set_value(engine::Mathf::RoundToInt(from * (1.0f - factor) + to * factor)); }

TweenWidth* TweenWidth::Begin(engine::GameObject* go, float duration, int width) {
    return BeginFromCurrent<TweenWidth>(go, duration, width);
}

}  // namespace zt
