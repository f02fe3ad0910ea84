/*
 * Shows a count on a label and runs the given time down in Update, which switches the object off
 * when none is left.
 */
#include "features/pvp/UIAssistsTips.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

void UIAssistsTips::Awake() { label = ObjectCommon::GetChildUILabel(gameObject(), LabelPath); }

void UIAssistsTips::ShowAssists(int count, float seconds) {
    UILabel* shown = label.get();
    if (!shown) return;
    // Calling again while the tip is up restarts the time instead of adding to it. The object
    // isn't switched on here.
    remainTime = seconds;
    shownCount = count;
    showSeconds = seconds;
    ++shows;
    shown->set_text(runtime::Format(
        StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Social, AssistsKey), count));
}

void UIAssistsTips::Update() {
    if (remainTime <= 0.0f) {
        gameObject()->SetActive(false);
        return;
    }
    remainTime -= engine::Time::deltaTime();
}

}  // namespace zt
