/*
 * Shows the battlefield activity and lets the player start or cancel matching. The matching state,
 * the player counts and the remaining time belong to BattlefiledManager; the panel reads them when
 * shown and again on two events. A click on the match button only sends a request, and the display
 * follows when an event reports the change. A one-second timer refreshes the remaining time, and
 * it is cancelled before every restart, on close and on destruction, because its callbacks point
 * at this panel.
 */
#include "features/pvp/UIpvp_panel.h"

#include <string>

#include "core/ClientEventManager.h"
#include "core/TimeManager.h"
#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/tasks/OpenFunctionManager.h"
#include "features/team/TeamManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/WidgetOps.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIpvp_panel, UIPanelBase) {}

namespace {

using widgets::OnClick;
using widgets::SetActive;
using widgets::SetText;

BattlefiledManager* Field() { return Singleton<BattlefiledManager>::GetInstance(); }

std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Social, key); }

}  // namespace

// Last stop for the timer, whose callbacks would otherwise reach a destroyed panel.
UIpvp_panel::~UIpvp_panel() { countdown.Cancel(); }

void UIpvp_panel::OnStart() {
    engine::GameObject* root = gameObject();
    countdownGroup = ObjectCommon::GetChild(root, CountdownPath);
    matcherGroup = ObjectCommon::GetChild(root, MatcherPath);
    progress = ObjectCommon::GetChildComponent<UISprite>(root, ProgressPath);
    timeLabel = ObjectCommon::GetChildUILabel(root, TimePath);
    matchLabel = ObjectCommon::GetChildUILabel(root, MatchLabelPath);
    matcherLabel = ObjectCommon::GetChildUILabel(root, MatcherLabelPath);
    joinLabel = ObjectCommon::GetChildUILabel(root, JoinLabelPath);
    avatar = ObjectCommon::GetChildComponent<ZtUIAvatar>(root, AvatarPath);
    // Emptied first so that a repeated start does not append a second set. Entry 0 belongs to
    // Slot1 and entry 3 to Slot4.
    awardSlots.clear();
    for (int i = 1; i <= Slots; ++i)
        awardSlots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(SlotPathFormat, i)));
    OnClick(root, ExitPath, this, &UIpvp_panel::OnExitBtnClick);
    OnClick(root, MatchPath, this, &UIpvp_panel::OnMatchBtnClick);
    OnClick(root, RulePath, this, &UIpvp_panel::OnRuleBtnClick);
    OnClick(root, ShopPath, this, &UIpvp_panel::OnShopBtnClick);
}

// The first event redraws the button text as well as count and time; the second leaves the button
// text alone.
void UIpvp_panel::OnRegisterEvent() {
    RegisterEvent(2, ActivityManager::MatchTypeEvent, EventDelegate(this, &UIpvp_panel::OnMatchStateChange));
    RegisterEvent(2, BattlefiledManager::MatchPlayerEvent, EventDelegate(this, &UIpvp_panel::OnMatchDataChange));
}

void UIpvp_panel::OnShow() {
    ShowPVP();
    ShowMatchInfo();
}

// Without the activity or its awards the method stops early, and the parts after that point keep
// their state.
void UIpvp_panel::ShowPVP() {
    if (ZtUIAvatar* model = avatar.get()) model->ShowAvatarByUser({});
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(BattlefiledManager::ActivityId);
    if (!activity) return;
    SetText(joinLabel, runtime::Format(CountFormat, activity->get_canJoinNum(), activity->get_maxJoinNum()));
    const std::optional<std::vector<ConsumeInfo>> awards = activity->get_awards();
    if (!awards) return;
    // Slots beyond the awards are hidden: two awards fill the first two slots and hide the other
    // two. Awards beyond the last slot are not shown.
    for (std::size_t i = 0; i < awardSlots.size(); ++i) {
        UIItemNormalScr* slot = awardSlots[i].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(i < awards->size());
        if (i < awards->size())
            PackItemHelpFunction::FreshUIPackNormalItem(slot, (*awards)[i].itemId, (*awards)[i].count, (*awards)[i].itemId);
    }
}

// Reads the state once, so that button, count and time agree with each other.
void UIpvp_panel::ShowMatchInfo() {
    const bool matching = Field()->get_matchState();
    ShowMatchState(matching);
    ShowMatchNum(matching);
    ShowMatchTime(matching);
}

void UIpvp_panel::OnMatchDataChange(const ClientEvent&) {
    const bool matching = Field()->get_matchState();
    ShowMatchNum(matching);
    ShowMatchTime(matching);
}

void UIpvp_panel::ShowMatchState(bool matching) { SetText(matchLabel, Text(matching ? MatchingKey : IdleKey)); }

// The count is written only while matching, as its group is hidden otherwise. With 3 of 10 players
// found it reads 3/10.
void UIpvp_panel::ShowMatchNum(bool matching) {
    SetActive(matcherGroup.get(), matching);
    if (matching) SetText(matcherLabel, runtime::Format(CountFormat, Field()->CurMatcherCount, Field()->maxMatcherCount));
}

// Stops the old timer in every case, which ends the display when matching is over and keeps
// repeated events from stacking timers. A new one then starts from the manager's remaining
// seconds, so a reopened panel continues at the right time.
void UIpvp_panel::ShowMatchTime(bool matching) {
    SetActive(countdownGroup.get(), matching);
    UpdateFinalTime();
    if (!matching) return;
    const int seconds = Field()->leafMatchTime;
    // Nothing left: the countdown ends before its first tick.
    if (seconds <= 0) return;
    vp_Timer::In(0.0f, vp_Timer::TickCallback(this, &UIpvp_panel::UpdateMatchTime),
                 vp_Timer::Callback(this, &UIpvp_panel::UpdateFinalTime), seconds, 1.0f, &countdown);
}

// The elapsed argument is ignored. The bar fills as time runs out: 300 seconds left give 0, 75
// left give (300 - 75) / 300 = 0.75.
void UIpvp_panel::UpdateMatchTime(float) {
    // The manager counts the matching time; the panel only shows it.
    const int left = Field()->leafMatchTime;
    SetText(timeLabel, TimeManager::GetResidueTimeFormat(left));
    if (UISprite* bar = progress.get()) bar->set_fillAmount((FullMatchSeconds - static_cast<float>(left)) / FullMatchSeconds);
}

// Sends no cancel request, so closing the panel is not the same as giving up the match.
void UIpvp_panel::OnExitBtnClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(BattlefiledManager::MatchPanelName, false); }

void UIpvp_panel::OnRuleBtnClick() { Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(BattlefiledManager::ActivityId); }

void UIpvp_panel::OnShopBtnClick() { OpenFunctionManager::GetInstance()->OpenFunctionById(ShopFunctionId); }

// While matching, the same button cancels. Otherwise a finished activity asks for confirmation
// first, and the dialog's callback goes on to Join.
void UIpvp_panel::OnMatchBtnClick() {
    if (Field()->get_matchState()) {
        Field()->SendMatchCancelRequest();
        return;
    }
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(BattlefiledManager::ActivityId);
    if (!activity) return;
    if (activity->get_state() == ActivityInfo::StateFinished) {
        Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
            0, Text(FinishedKey), {}, {}, DialogBoxManager::ParamDelegate([](const runtime::Box&) { Join(); }));
        return;
    }
    Join();
}

// In a team the request waits for another confirmation, so a finished activity and a team together
// mean two dialogs in a row. Being static, it lets the dialog callbacks work without a pointer to
// the panel, which may be closed by then.
void UIpvp_panel::Join() {
    if (!Singleton<TeamManager>::GetInstance()->CheckInTeam()) {
        Field()->SendMatchRequest();
        return;
    }
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, Text(InTeamKey), Text(InTeamTitleKey), {},
        DialogBoxManager::ParamDelegate([](const runtime::Box&) { Field()->SendMatchRequest(); }));
}

}  // namespace zt
