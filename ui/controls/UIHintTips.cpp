/*
 * Shows a hint for a set time: SetHint stores the seconds and activates the object, then Update
 * counts them down and deactivates it.
 */
#include "ui/controls/UIHintTips.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIHintTips, UIPanelBase) {}

void UIHintTips::OnStart() {
    if (!hintLabel) hintLabel = ObjectCommon::GetChildUILabel(gameObject(), "Label");
}

void UIHintTips::SetHint(const std::string& text, float seconds) {
    remainTime = seconds;
    gameObject()->SetActive(true);
    // Looked up here as well, for a call that comes before OnStart.
    if (!hintLabel) hintLabel = ObjectCommon::GetChildUILabel(gameObject(), "Label");
    if (hintLabel) hintLabel->set_text(text);
}

void UIHintTips::Update() {
    if (remainTime <= 0.0f) {
        gameObject()->SetActive(false);
        return;
    }
    remainTime -= engine::Time::deltaTime();
}

}  // namespace zt
