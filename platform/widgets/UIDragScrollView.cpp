#include "platform/widgets/UIDragScrollView.h"

#include "platform/engine/GameObject.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

UIScrollView* UIDragScrollView::target() const {
    return scrollView ? scrollView : gameObject()->GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnPress(bool pressed) {
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    if (UIScrollView* view = target()) view->Press(pressed);
}

}  // namespace zt
