/*
 * Drives the height of the UIWidget on the same object; without one the height reads as 0 and
 * writes do nothing.
 */
#include "platform/widgets/TweenHeight.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

int TweenHeight::value() const {
    const UIWidget* widget = GetComponent<UIWidget>();
    return widget ? widget->height() : 0;
}

void TweenHeight::set_value(int v) {
    if (UIWidget* widget = GetComponent<UIWidget>()) widget->set_height(v);
}

// Blended as float, then rounded: 100 to 110 at 0.26 gives 102.6, so 103.
void TweenHeight::OnUpdate(float factor, bool) { set_value(engine::Mathf::RoundToInt(from * (1.0f - factor) + to * factor)); }

TweenHeight* TweenHeight::Begin(engine::GameObject* go, float duration, int height) {
    return BeginFromCurrent<TweenHeight>(go, duration, height);
}

}  // namespace zt
