#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"
#include "ui/widgets/UIWidget.h"
#include "platform/widgets/UIWidgetContainer.h"

namespace zt {

// Lays its children out in cells of a fixed size, in rows or columns.
class UIGrid : public UIWidgetContainer {
public:
    enum Arrangement { Horizontal = 0, Vertical = 1, CellSnap = 2 };
    enum Sorting { None = 0, Alphabetic = 1, HorizontalSort = 2, VerticalSort = 3, Custom = 4 };
    using OnReposition = runtime::Delegate<void()>;
    // Negative when a goes first.
    using Comparison = std::function<int(engine::Transform*, engine::Transform*)>;

    Arrangement arrangement = Horizontal;
    Sorting sorting = None;
    UIWidget::Pivot pivot = UIWidget::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool animateSmoothly = false;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    OnReposition onReposition;
    Comparison onCustomSort;
    // Set to lay out at the next frame.
    bool repositionNow = false;

    // The children laid out, sorted as `sorting` says.
    std::vector<engine::Transform*> GetChildList() const;
    // Child `index` of that list; null past its end.
    engine::Transform* GetChild(int index) const;
    // Moves `child` under the grid and lays the grid out again.
    void AddChild(engine::Transform* child);
    void Reposition();
    void Start() override;
    void Update() override;
};

}  // namespace zt
