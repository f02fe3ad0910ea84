#include "ui/widgets/UIButton.h"

#include "platform/engine/StaticState.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

UIButton* UIButton::current = nullptr;

void UIButton::set_isEnabled(bool value) {
    if (value == isEnabled_) return;
    isEnabled_ = value;
    SetState(value ? Normal : Disabled, false);
}

void UIButton::SetGray(bool gray) {
    gray_ = gray;
    if (UIWidget* widget = gameObject()->GetComponent<UIWidget>()) widget->SetGray(gray);
}

void UIButton::OnClick() {
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { current = nullptr; });
        return true;
    }();
    (void)hooked;
    if (current || !isEnabled()) return;
    current = this;
    kit::EventDelegate::Execute(onClick);
    current = nullptr;
}

}  // namespace zt
