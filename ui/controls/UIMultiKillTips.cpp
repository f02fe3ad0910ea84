/*
 * Counts the banner down: ShowKill stores the time and writes the text, and Update uses that time
 * up frame by frame, then switches the object off.
 */
#include "ui/controls/UIMultiKillTips.h"

#include <string>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIMultiKillTips, engine::MonoBehaviour) {}

void UIMultiKillTips::Awake() { label = ObjectCommon::GetChildUILabel(gameObject(), "Label"); }

void UIMultiKillTips::ShowKill(int count, float seconds) {
    // An equal count is dropped too, so a repeated 3 neither rewrites the text nor restarts the
    // time.
    if (!label || count <= shownCount) return;
    remaining = seconds;
    shownCount = count;
    label->set_text(std::to_string(count) + " " + StaticStringMgr::GetInstance()->GetStaticString(TextTable, TextKey));
}

void UIMultiKillTips::Update() {
    if (remaining <= 0.0f) {
        gameObject()->SetActive(false);
        return;
    }
    remaining -= engine::Time::deltaTime();
}

}  // namespace zt
