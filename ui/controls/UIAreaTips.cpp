/*
 * Shows an area name and counts its time down in Update, hiding the object when the time is used
 * up.
 */
#include "ui/controls/UIAreaTips.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIAreaTips, engine::MonoBehaviour) { t.Field("label", &UIAreaTips::label); }

void UIAreaTips::SetName(const std::string& name, float seconds) {
    remainTime = seconds;
    gameObject()->SetActive(true);
    if (label) label->set_text(name);
}

void UIAreaTips::Update() {
    // Checked before subtracting, so the object is hidden one Update after the time runs out.
    if (remainTime <= 0.0f) {
        gameObject()->SetActive(false);
        return;
    }
    remainTime -= engine::Time::deltaTime();
}

}  // namespace zt
