#pragma once

#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;

// The brief notice of a newly obtained title on the screen prompts: the
// node's name in its title's quality colour, hidden one second after the
// latest new title. Child: "Label".
class UITitleHubPanel : public UIPanelBase {
public:
    static constexpr const char* LabelPath = "Label";
    static constexpr float ShowSeconds = 1.0f;

    void Awake() override;
    void OnClose() override { hideTimer.Cancel(); }
    void ShowTitleHub(int nodeId);
    void OnTitleHubCallBack();

    UILabel* label = nullptr;
    vp_Timer::Handle hideTimer;
    // The node last asked for, shown or not.
    int shownNodeId = 0;
};

}  // namespace zt
