#pragma once

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;

// The treasure's story, opened with one argument, the text. An empty text
// leaves the label as it was. Children: "Story", "CloseBtn".
class UITreasureStoryPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UITreasureStoryPanel";

    void OnStart() override;
    void OnShow() override;
    void OnCloseButtonClicked();

    UILabel* story = nullptr;
};

}  // namespace zt
