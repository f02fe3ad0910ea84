#include "ui/widgets/UIScrollView.h"

#include "platform/engine/GameObject.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

UIPanel* UIScrollView::panel() const { return GetComponent<UIPanel>(); }

bool UIScrollView::canMoveHorizontally() const {
    return movement == Horizontal || movement == Free || (movement == Custom && customAxes.x != 0.0f);
}

bool UIScrollView::canMoveVertically() const {
    return movement == Vertical || movement == Free || (movement == Custom && customAxes.y != 0.0f);
}

void UIScrollView::Awake() { originPosition_ = transform()->localPosition(); }

void UIScrollView::Press(bool pressed) {
    pressed_ = pressed;
    if (!pressed) dragStarted_ = false;
}

void UIScrollView::UpdateScrollbars(bool) {}

void UIScrollView::ResetPosition() {
    const engine::Vector3 offset = originPosition_ - transform()->localPosition();
    MoveRelative(offset);
}

void UIScrollView::MoveRelative(const engine::Vector3& relative) {
    transform()->SetLocalPosition(transform()->localPosition() + relative);
    if (UIPanel* owner = panel()) {
        const engine::Vector2 offset = owner->clipOffset();
        owner->set_clipOffset({offset.x - relative.x, offset.y - relative.y});
    }
    UpdateScrollbars(false);
}

}  // namespace zt
