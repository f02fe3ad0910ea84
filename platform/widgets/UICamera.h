#pragma once

namespace zt {

// The widget kit's event camera; only its is-over-interface test exists.
class UICamera {
public:
    // True while the touch or pointer is over a widget.
    static bool isOverUI();
    static void SetOverUI(bool over);
};

}  // namespace zt
