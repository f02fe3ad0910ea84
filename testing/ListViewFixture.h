#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector4.h"
#include "testing/FrameStepper.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt::testing {

// A list view made from a prefab: a clipping panel with a fixed clip region,
// a scroll view, the list, a content parent and an inactive template row.
// Rows are 100 × 100 cells; the default clip region (centre (0, -450),
// 400 × 900) shows the first rows with the view's centre between the fifth
// and the sixth, so that scrolling one row moves the first row out of range.
class ListViewFixture {
public:
    struct Options {
        int maxInstance = 10;
        int maxPerLine = 1;
        UIScrollView::Movement movement = UIScrollView::Vertical;
        engine::Vector4 clip{0.0f, -450.0f, 400.0f, 900.0f};
    };

    // Registers the interface scripts, instantiates the list and runs one
    // frame, so its Awake and Start have run.
    ListViewFixture() : ListViewFixture(Options()) {}
    explicit ListViewFixture(const Options& options);

    // Drags the content by `distance` along the scroll axis (positive: toward
    // the end), as the scroll view does: the object one way, the clip offset
    // the other.
    void Scroll(float distance);

    engine::GameObject* root = nullptr;
    UIListView* list = nullptr;
    UIPanel* panel = nullptr;
    UIScrollView* scrollView = nullptr;
    FrameStepper stepper;
};

}  // namespace zt::testing
