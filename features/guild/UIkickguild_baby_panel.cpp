/*
 * Fills two labels and starts a timer that closes the panel again. OnStart finds the labels that
 * ShowBabyName writes to, so it has to come before the first OnShow. The handle closeTimer_ joins
 * the rest: ShowBabyName arms it and OnClose cancels it.
 */
#include "features/guild/UIkickguild_baby_panel.h"

#include "features/guild/GuildChallengeManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/UIKickGuildHudPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/WidgetOps.h"

namespace zt {

ZT_SCRIPT(UIkickguild_baby_panel, UIPanelBase) {}

namespace {
GuildChallengeManager* Challenge() { return SingleBase<GuildChallengeManager>::GetInstance(); }
GuildController* Guilds() { return Singleton<GuildController>::GetInstance(); }
ZtUIManager* Panels() { return SingleBase<ZtUIManager>::GetInstance(); }
}  // namespace

void UIkickguild_baby_panel::OnStart() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    side_ = ObjectCommon::GetChildUILabel(root, SidePath);
}

void UIkickguild_baby_panel::OnShow() { ShowBabyName(); }

// Without this, a panel closed early would still get its DelayClosePanel call, which could shut a
// later showing too soon.
void UIkickguild_baby_panel::OnClose() { closeTimer_.Cancel(); }

void UIkickguild_baby_panel::ShowBabyName() {
    const GuildChallengeManager* challenge = Challenge();
    widgets::SetText(name_, challenge->babyName());
    widgets::SetText(side_, StaticStringMgr::GetInstance()->GetStaticString(
                                TextType, challenge->isAttacker() ? AttackerKey : DefenderKey));
    // Handing over closeTimer_ is what lets OnClose stop the pending call. The seconds are read
    // afresh at each showing.
    vp_Timer::In(static_cast<float>(Guilds()->get_babyShowTime()),
                 vp_Timer::Callback(ZT_DELEGATE(this, &UIkickguild_baby_panel::DelayClosePanel)), &closeTimer_);
}

void UIkickguild_baby_panel::DelayClosePanel() { Panels()->ShowPanel(UIKickGuildHudPanel::BabyPanelName, false); }

}  // namespace zt
