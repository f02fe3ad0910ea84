/*
 * Shows a text bubble at a world point by filling and moving both variants, then switching on one
 * of them.
 */
#include "ui/controls/UISmallTipsPanel.h"

#include <string>

#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

ZT_SCRIPT(UISmallTipsPanel, UIPanelBase) {}

void UISmallTipsPanel::OnStart() {
    engine::GameObject* go = gameObject();
    ownPanel = go->GetComponent<UIPanel>();
    rightSideTip = ObjectCommon::GetChild(go, "Right");
    leftSideTip = ObjectCommon::GetChild(go, "Left");
    rightSideLabel = ObjectCommon::GetChildUILabel(go, "Right/Label");
    leftSideLabel = ObjectCommon::GetChildUILabel(go, "Left/Label");
}

void UISmallTipsPanel::OnShow() {
    if (args.size() < 2) return;
    engine::Vector3 point;
    std::string text;
    if (!args[0].TryGet(point) || !args[1].TryGet(text)) return;
    for (const auto& label : {rightSideLabel, leftSideLabel})
        if (label) label->set_text(text);
    for (const auto& tip : {rightSideTip, leftSideTip}) {
        if (!tip) continue;
        tip->transform()->SetPosition(point);
        tip->SetActive(false);
    }
    // The world position set above is read back in the panel's own space: x above 0 picks the
    // right variant, x of 0 or below the left, which also stands in when the right one is missing.
    if (rightSideTip && rightSideTip->transform()->localPosition().x > 0.0f) rightSideTip->SetActive(true);
    else if (leftSideTip) leftSideTip->SetActive(true);
}

}  // namespace zt
