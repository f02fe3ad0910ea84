/*
 * Places the children one `itemSize` apart along x, or down along y, and tells the handler, if one
 * is set, which entry each child shows.
 */
#include "platform/widgets/UIWrapContent.h"

#include <algorithm>

namespace zt {

void UIWrapContent::Place() {
    const auto& children = transform()->children();
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Transform* child = children[i];
        engine::Vector3 pos = child->localPosition();
        // With an itemSize of 100, child 2 lands at x 200, or at y -200 with entry index -2 when
        // vertical.
        const float offset = static_cast<float>(static_cast<int>(i) * itemSize);
        if (horizontal) {
            pos.x = offset;
        } else {
            pos.y = -offset;
        }
        child->SetLocalPosition(pos);
        const int realIndex = horizontal ? static_cast<int>(i) : -static_cast<int>(i);
        if (onInitializeItem) onInitializeItem(child->gameObject(), static_cast<int>(i), realIndex);
    }
}

void UIWrapContent::SortBasedOnScrollMovement() { Place(); }

void UIWrapContent::SortAlphabetically() {
    // A copy, because SetAsLastSibling below reorders the list being walked.
    std::vector<engine::Transform*> sorted = transform()->children();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](engine::Transform* a, engine::Transform* b) { return a->name() < b->name(); });
    // Moving the children to the end one by one in name order leaves the siblings sorted, and
    // Place then follows that order.
    for (engine::Transform* child : sorted) child->SetAsLastSibling();
    Place();
}

}  // namespace zt
