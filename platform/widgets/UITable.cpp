/*
 * Places the children in a grid whose column widths and row heights come from the widget bounds of
 * the cells. Reposition measures all the children first and then moves them, since a cell's place
 * depends on the sizes of whole columns and rows. It runs at Start, on a direct call, or in
 * LateUpdate when `repositionNow` is set.
 */
#include "platform/widgets/UITable.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/widgets/NGUIMath.h"

namespace zt {

std::vector<engine::Transform*> UITable::GetChildList() const {
    std::vector<engine::Transform*> list;
    for (engine::Transform* child : transform()->children())
        if (!hideInactive || child->gameObject()->activeSelf()) list.push_back(child);
    if (sorting == Alphabetic)
        std::stable_sort(list.begin(), list.end(),
                         [](engine::Transform* a, engine::Transform* b) { return a->name() < b->name(); });
    return list;
}

void UITable::Reposition() {
    // Cleared first, so a request made by the onReposition handler survives until the next
    // LateUpdate.
    repositionNow = false;
    const std::vector<engine::Transform*> children = GetChildList();
    if (children.empty()) return;
    const int perRow = columns > 0 ? columns : static_cast<int>(children.size());
    // Rounds up to count a partly filled last row: 7 children, 3 per row, give 3 rows.
    const int rows = (static_cast<int>(children.size()) + perRow - 1) / perRow;
    std::vector<engine::Bounds> bounds;
    for (engine::Transform* child : children) bounds.push_back(NGUIMath::CalculateRelativeWidgetBounds(child, child));
    // Each column as wide as its widest cell, each row as high as its highest.
    std::vector<float> widths(static_cast<size_t>(perRow), 0.0f), heights(static_cast<size_t>(rows), 0.0f);
    for (size_t i = 0; i < children.size(); ++i) {
        const engine::Vector3 size = bounds[i].size();
        widths[i % perRow] = std::max(widths[i % perRow], size.x);
        heights[i / perRow] = std::max(heights[i / perRow], size.y);
    }
    float y = 0.0f;
    for (int row = 0; row < rows; ++row) {
        float x = 0.0f;
        for (int column = 0; column < perRow; ++column) {
            const size_t i = static_cast<size_t>(row * perRow + column);
            if (i >= children.size()) break;
            const engine::Bounds& b = bounds[i];
            engine::Vector3 pos = children[i]->localPosition();
            // Subtracting the bounds' edge makes up for the pivot: with x 0, padding 5 and min.x
            // -20, the child goes to 25 and its left edge, unscaled, to 5.
            pos.x = x + padding.x - b.min().x;
            pos.y = direction == Down ? -(y + padding.y) - b.max().y : y + padding.y - b.min().y;
            children[i]->SetLocalPosition(pos);
            x += widths[static_cast<size_t>(column)] + padding.x * 2.0f;
        }
        y += heights[static_cast<size_t>(row)] + padding.y * 2.0f;
    }
    if (onReposition) onReposition();
}

void UITable::Start() { Reposition(); }

void UITable::LateUpdate() {
    if (repositionNow) Reposition();
}

}  // namespace zt
