/*
 * Passes the touch messages that reach a row's collider on to one scroll view; a component that is
 * disabled or on an inactive object passes nothing.
 */
#include "platform/widgets/UIDragScrollView.h"

#include "platform/engine/GameObject.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

// Searches upwards on each call unless a view is set, so a row moved to another list finds the new
// one. The handlers skip a null result.
UIScrollView* UIDragScrollView::target() const {
    return scrollView ? scrollView : gameObject()->GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnPress(bool pressed) {
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    if (UIScrollView* view = target()) view->Press(pressed);
}

void UIDragScrollView::OnDrag(engine::Vector2) {
    // The view reads the touch itself.
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    if (UIScrollView* view = target()) view->Drag();
}

void UIDragScrollView::OnScroll(float delta) {
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    if (UIScrollView* view = target()) view->Scroll(delta);
}

void UIDragScrollView::OnPan(engine::Vector2 delta) {
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    if (UIScrollView* view = target()) view->OnPan(delta);
}

}  // namespace zt
