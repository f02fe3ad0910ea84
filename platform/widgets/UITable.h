/*
 * Declares the table's settings, which take effect at the next Reposition.
 */
#pragma once

#include <vector>

#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/UIWidgetContainer.h"

namespace zt {

// Lays its children out in columns, each cell as large as its widgets.
class UITable : public UIWidgetContainer {
public:
    enum Direction { Down = 0, Up = 1 };
    enum Sorting { None = 0, Alphabetic = 1, Custom = 4 };
    using OnReposition = runtime::Delegate<void()>;

    // Cells per row; zero or less puts all children in one row.
    int columns = 0;
    Direction direction = Down;
    Sorting sorting = None;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    // Added on both sides of a cell, so neighbours lie twice this apart.
    engine::Vector2 padding;
    OnReposition onReposition;
    // Requests one layout in the next LateUpdate, however often it is set before then.
    bool repositionNow = false;

    std::vector<engine::Transform*> GetChildList() const;
    void Reposition();
    void Start() override;
    void LateUpdate() override;
};

}  // namespace zt
