/*
 * Clamps the handle size to 0..1 and calls ForceUpdate only when it changed.
 */
#include "platform/widgets/UIScrollBar.h"

#include <algorithm>

namespace zt {

void UIScrollBar::set_barSize(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == mSize) return;
    mSize = clamped;
    ForceUpdate();
}

}  // namespace zt
