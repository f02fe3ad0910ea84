/*
 * Presents the stored outcome of a guild challenge and then takes the player out of the dungeon.
 * OnShow reads clearBonusData from the manager, fills the panel and starts the countdown. The
 * countdown's end and the leave button meet in OnLeaveDungeon, the one place here that clears the
 * match data and sends the leave request. The other ways to close only cancel leaveTimer_.
 */
#include "features/guild/UIkickguild_final_panel.h"

#include <cmath>

#include "core/ConfigTextFormat.h"
#include "features/activities/ActivityManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/UIKickGuildHudPanel.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/WidgetOps.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"

namespace zt {

ZT_SCRIPT(UIkickguild_final_panel, UIPanelBase) {}

namespace {
GuildChallengeManager* Challenge() { return SingleBase<GuildChallengeManager>::GetInstance(); }
GuildController* Guilds() { return Singleton<GuildController>::GetInstance(); }
ZtUIManager* Panels() { return SingleBase<ZtUIManager>::GetInstance(); }
}  // namespace

// --- UIkickguild_final_panel ------------------------------------------------------------------

void UIkickguild_final_panel::OnStart() {
    engine::GameObject* root = gameObject();
    win_ = ObjectCommon::GetChild(root, WinPath);
    lose_ = ObjectCommon::GetChild(root, LosePath);
    reward_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, RewardPath);
    leaveLabel_ = ObjectCommon::GetChildUILabel(root, LeaveLabelPath);
    widgets::OnClick(root, LeaveBtnPath, this, &UIkickguild_final_panel::OnLeaveBtnClick);
    // Opening the statistics doesn't stop the countdown, which is why OnLeaveDungeon closes the
    // member panel as well.
    widgets::OnClick(root, StatisticsBtnPath,
                     [] { Panels()->ShowPanel(UIKickGuildHudPanel::MemberPanelName, true); });
}

// The way back to login: the countdown would leave a dungeon of the next
// session and clear its match data.
void UIkickguild_final_panel::OnRegisterEvent() {
    RegisterEvent(2, EntityManager::EventAllRemoved, ZT_DELEGATE(this, &UIkickguild_final_panel::OnAllEntityRemoved));
}

void UIkickguild_final_panel::OnShow() { ShowKickGuildFinal(); }

void UIkickguild_final_panel::OnClose() { leaveTimer_.Cancel(); }

void UIkickguild_final_panel::ShowKickGuildFinal() {
    const auto& result = Challenge()->clearBonusData;
    // With no stored result the panel is left as it was and no countdown starts, so nothing here
    // leaves the dungeon until the button is pressed.
    if (!result) return;
    ShowResult(result->win());
    if (UIItemNormalScr* slot = reward_.get())
        PackItemHelpFunction::FreshUIPackNormalItem(slot, Guilds()->get_assetItemId(), result->bang_gong());
    SetCountdownText();
}

void UIkickguild_final_panel::ShowResult(bool win) {
    widgets::SetActive(win_, win);
    widgets::SetActive(lose_, !win);
    Singleton<ActivityManager>::GetInstance()->PlayResultAudio(win ? 1 : 2);
}

// The half second keeps the end between two ticks, so slight drift doesn't decide which tick is
// the last. With a finalTime of 10 the length is 9.5: the tick at 9 falls short of it and the one
// at 10 ends the countdown.
void UIkickguild_final_panel::SetCountdownText() {
    // Ends on the tick of the last second, so the leave comes `finalTime` seconds after the result.
    vp_Timer::In(0.0f, vp_Timer::TickCallback(ZT_DELEGATE(this, &UIkickguild_final_panel::OnLeaveTick)), 1.0f,
                 static_cast<float>(Guilds()->get_finalTime()) - 0.5f,
                 vp_Timer::Callback(ZT_DELEGATE(this, &UIkickguild_final_panel::OnLeaveDungeon)), &leaveTimer_);
}

// Rounds because ticks don't land exactly on whole seconds. With a finalTime of 10, an elapsed
// 2.98 or 3.02 both show 7, while cutting off the fraction would show 8 for the first.
void UIkickguild_final_panel::OnLeaveTick(float elapsed) {
    widgets::SetText(leaveLabel_,
                     FormatConfigText(StaticStringMgr::GetInstance()->GetStaticString(LeaveTextType, LeaveKey),
                                      Guilds()->get_finalTime() - static_cast<int>(std::nearbyint(elapsed))));
}

void UIkickguild_final_panel::OnLeaveBtnClick() {
    leaveTimer_.Cancel();
    OnLeaveDungeon();
}

void UIkickguild_final_panel::OnAllEntityRemoved(const ClientEvent&) {
    leaveTimer_.Cancel();
    Panels()->ShowPanel(GuildChallengeManager::FinalPanelName, false);
}

void UIkickguild_final_panel::OnLeaveDungeon() {
    // Stops the timer before anything else, so that no later callback repeats the steps below and
    // sends a second leave request.
    leaveTimer_.Cancel();
    Panels()->ShowPanel(GuildChallengeManager::FinalPanelName, false);
    Panels()->ShowPanel(UIKickGuildHudPanel::MemberPanelName, false);
    Challenge()->ClearMatachData();
    EntityMsgHandler::SendLevelDungeonRequest();
}

}  // namespace zt
