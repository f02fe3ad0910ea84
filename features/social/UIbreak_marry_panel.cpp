/*
 * Adapts the shared MarryConfirmPanel to ending a marriage. It supplies the status, the message
 * that carries the answer, and the cost and tip texts, and it routes the break answer event to
 * AnswerNotify.
 */
#include "features/social/UIbreak_marry_panel.h"

#include "config/PBMarryConfig.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "features/social/MarryConfig.h"
#include "features/social/MarryManager.h"
#include "features/social/MarryMsgHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIbreak_marry_panel, UIPanelBase) {}

void UIbreak_marry_panel::OnStart() {
    MarryConfirmPanel::OnStart();
    tip_ = ObjectCommon::GetChildUILabel(gameObject(), TipPath);
}

void UIbreak_marry_panel::OnRegisterEvent() {
    RegisterEvent(2, MarryManager::BreakAnswerEvent, ZT_DELEGATE(this, &UIbreak_marry_panel::AnswerNotify));
}

int UIbreak_marry_panel::Status() const { return MarryManager::StatusBreak; }

void UIbreak_marry_panel::SendAnswer(int affirm) const { MarryMsgHandler::SendBreakMarryAffirmRequest(affirm); }

bool UIbreak_marry_panel::FlushCost() {
    const auto* rules = MarryConfig::get_instance()->GetBreakConfig();
    // False means nothing was written, because the rules or a cost widget are missing. The tip
    // label is optional and does not affect the result.
    if (!costGroup() || !costText() || !rules) return false;
    ShowCaptainCost(rules->break_consume());
    // friend_point is a fraction that the tip shows as a percentage: 0.5 becomes 50.
    if (tip_)
        tip_->set_text(FormatConfigText(
            Singleton<StaticStringMgr>::GetInstance()->GetStaticString(MarryManager::TextGroup, TipKey),
            rules->friend_point() * 100.0f));
    return true;
}

}  // namespace zt
