#pragma once

#include "platform/engine/Input.h"
#include "platform/widgets/UIProgressBar.h"

namespace zt {

// A progress bar the player drags: a press or drag on it moves the value.
class UISlider : public UIProgressBar {
public:
    // Where a press at this fraction of the bar's length sets the value.
    void OnPressAt(float fraction) { set_value(fraction); }
    void OnKey(engine::KeyCode key);
};

}  // namespace zt
