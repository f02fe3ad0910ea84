/*
 * Looks up the wait panel's widgets once at start and then copies the countdown's current values
 * into those that were found.
 */
#include "ui/manager/UIWaitPanel.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "ui/manager/WaitTimeManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIWaitPanel, UIPanelBase) {}

void UIWaitPanel::OnStart() {
    fill = ObjectCommon::GetChildComponent<UISprite>(gameObject(), FillPath);
    timeLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), TimePath);
    contentLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), ContentPath);
}

void UIWaitPanel::SetData() {
    // Until OnStart has run the widgets are not looked up, so there is nothing to draw on yet.
    if (!isStarted()) return;
    WaitTimeManager* wait = WaitTimeManager::instance();
    if (fill) fill->set_fillAmount(wait->FillAmount());
    if (timeLabel) timeLabel->set_text(wait->LastTime());
    if (contentLabel) contentLabel->set_text(wait->Content());
}

}  // namespace zt
