#pragma once

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UIPanel;

// A text bubble at a world point (show parameters: the point, the text),
// drawn by the variant for the half of the panel the point lies in.
// Prefab paths: "Right", "Left", each with a "Label".
class UISmallTipsPanel : public UIPanelBase {
public:
    void OnStart() override;
    void OnShow() override;

    engine::Ref<UIPanel> ownPanel;
    engine::Ref<engine::GameObject> rightSideTip, leftSideTip;
    engine::Ref<UILabel> rightSideLabel, leftSideLabel;
};

}  // namespace zt
