/*
 * Places a transform's children in fixed-size cells. Each layout collects and sorts the children,
 * computes all positions in memory, shifts them as a block for the pivot, and only then writes
 * them back and runs the callback. It happens at Start, after AddChild, on a direct call, or at
 * the next Update once repositionNow is set.
 */
#include "platform/widgets/UIGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace zt {

std::vector<engine::Transform*> UIGrid::GetChildList() const {
    std::vector<engine::Transform*> list;
    for (engine::Transform* child : transform()->children())
        if (!hideInactive || child->gameObject()->activeSelf()) list.push_back(child);
    // The sort is stable, so children that compare equal keep their order under the parent.
    auto sortBy = [&](auto less) { std::stable_sort(list.begin(), list.end(), less); };
    switch (sorting) {
        case Alphabetic:
            sortBy([](engine::Transform* a, engine::Transform* b) { return a->name() < b->name(); });
            break;
        case HorizontalSort:
            sortBy([](engine::Transform* a, engine::Transform* b) { return a->localPosition().x < b->localPosition().x; });
            break;
        case VerticalSort:
            // Larger y comes first, matching rows that are laid out towards negative y.
            sortBy([](engine::Transform* a, engine::Transform* b) { return a->localPosition().y > b->localPosition().y; });
            break;
        case Custom:
            if (onCustomSort)
                sortBy([&](engine::Transform* a, engine::Transform* b) { return onCustomSort(a, b) < 0; });
            break;
        default: break;
    }
    return list;
}

engine::Transform* UIGrid::GetChild(int index) const {
    const std::vector<engine::Transform*> list = GetChildList();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

void UIGrid::AddChild(engine::Transform* child) {
    if (!child) return;
    if (child->parent() != transform()) child->SetParent(transform(), false);
    Reposition();
}

void UIGrid::Reposition() {
    // Cleared before the work, so a request made by the onReposition handler survives until the
    // next Update.
    repositionNow = false;
    const std::vector<engine::Transform*> list = GetChildList();
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<engine::Vector3> positions;
    for (engine::Transform* child : list) {
        const float z = child->localPosition().z;
        // Here x counts along a line and y counts lines; Vertical swaps their axes. With
        // maxPerLine 3, the fifth child has x 1 and y 1. A maxPerLine of 0 never wraps. Each child
        // keeps its own z.
        positions.push_back(arrangement == Vertical ? engine::Vector3(cellWidth * y, -cellHeight * x, z)
                                                    : engine::Vector3(cellWidth * x, -cellHeight * y, z));
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    // The pivot moves the block so that its pivot point sits at the grid's origin.
    if (pivot != UIWidget::TopLeft && !positions.empty()) {
        const engine::Vector2 po = UIWidget::GetPivotOffset(pivot);
        // The extent runs from the first cell position to the last. With 3 columns, 2 rows, cells
        // of 200 and a pivot offset of (0.5, 0.5), width is 400 and height 200, so fx is 200 and
        // fy is -100: x then runs from -200 to 200 and y from 100 to -100.
        const float width = (arrangement == Vertical ? maxY : maxX) * cellWidth;
        const float height = (arrangement == Vertical ? maxX : maxY) * cellHeight;
        const float fx = width * po.x;
        const float fy = -height * (1.0f - po.y);
        for (auto& p : positions) {
            p.x -= fx;
            p.y -= fy;
        }
    }
    for (size_t i = 0; i < list.size(); ++i) list[i]->SetLocalPosition(positions[i]);
    if (onReposition) onReposition();
}

void UIGrid::Start() { Reposition(); }

void UIGrid::Update() {
    if (repositionNow) Reposition();
}

}  // namespace zt
