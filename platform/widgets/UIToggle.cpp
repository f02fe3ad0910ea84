#include "platform/widgets/UIToggle.h"

#include <algorithm>

namespace zt {

namespace {
template <class List>
void RunAll(const List& handlers) {
    auto copy = handlers;
    for (auto& handler : copy)
        if (handler) handler();
}
}  // namespace

void UIToggle::set_value(bool value) {
    if (value_ == value) return;
    value_ = value;
    RunAll(onChange);
}

void UIToggle::Tap() {
    if (clickAction) {
        if (!value_) clickAction();
        return;
    }
    set_value(!value_);
}

void UISlider::set_value(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value_ == value) return;
    value_ = value;
    RunAll(onChange);
}

}  // namespace zt
