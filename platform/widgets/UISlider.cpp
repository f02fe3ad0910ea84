/*
 * Moves the slider by arrow keys along its fill axis, ignoring the keys of the other axis.
 */
#include "platform/widgets/UISlider.h"

namespace zt {

void UISlider::OnKey(engine::KeyCode key) {
    if (!enabled()) return;
    // Matches the intervals of value(): 5 steps move by 0.25.
    const float step = numberOfSteps > 1 ? 1.0f / (numberOfSteps - 1) : 0.125f;
    const bool horizontal = isHorizontal();
    if ((horizontal && key == engine::KeyCode::LeftArrow) || (!horizontal && key == engine::KeyCode::DownArrow))
        set_value(mValue - step);
    else if ((horizontal && key == engine::KeyCode::RightArrow) || (!horizontal && key == engine::KeyCode::UpArrow))
        set_value(mValue + step);
}

}  // namespace zt
