#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// Keeps the one shared mask panel of the older manager one depth step under
// the topmost shown panel whose configuration asks for the mask, and hidden
// when there is none.
class UIMainMaskManager : public Singleton<UIMainMaskManager> {
public:
    static constexpr const char* MaskPanelName = "UIMainMaskPanel";

    // Called by GameUIManager whenever one of its panels is shown or hidden.
    void SetMaskWindow(const std::string& name, bool open);
    void PreLoadMaskPanel();
    bool get_isOverUI() const { return isOverUI_; }
    void set_isOverUI(bool value) {
        if (isOverUI_ != value) isOverUI_ = value;
    }

    // Shown masked panels, the topmost last; never cleared.
    std::vector<std::string> maskWindows;

private:
    bool isOverUI_ = false;
};

}  // namespace zt
