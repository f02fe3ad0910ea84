/*
 * Draws the guild battle's on-screen display: camp names, scores, points and one time label.
 * GuildBattleManager holds the battle data, and the panel reads it again when shown and on each
 * battle data event. The time label serves two phases in turn, first the ready countdown from the
 * manager's leafTime and then the remaining time from the scene manager. The flags readyTiming and
 * residueTiming keep the two timers from running over each other. Closing cancels both timers, and
 * showing the panel starts the time line again.
 */
#include "features/guild/UIGuildBattleHudPanel.h"

#include <cmath>
#include <string>

#include "core/TimeManager.h"
#include "features/guild/GuildBattleManager.h"
#include "features/guild/GuildBattleWidgets.h"
#include "features/guild/UIPointItem.h"
#include "features/pvp/ScreenPromptManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIProgressBar.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIGuildBattleHudPanel, UIPanelBase) {}

using namespace guildbattle;

namespace {

GuildBattleManager* Battles() { return SingleBase<GuildBattleManager>::GetInstance(); }
ZtSceneManager* Scenes() { return Singleton<ZtSceneManager>::GetInstance(); }

}  // namespace

void UIGuildBattleHudPanel::OnStart() {
    engine::GameObject* root = gameObject();
    // The order of LabelPaths is fixed by the indexes used later: 0 to 2 are blue's name, score
    // and target, and 3 to 5 are the same for red.
    for (std::size_t i = 0; i < LabelPaths.size(); ++i) labels[i] = ObjectCommon::GetChildUILabel(root, LabelPaths[i]);
    readyObject = ObjectCommon::GetChild(root, ReadyPath);
    timeLabel = ObjectCommon::GetChildUILabel(root, TimeLabelPath);
    scoreLabel = ObjectCommon::GetChildUILabel(root, ScoreLabelPath);
    positionLabel = ObjectCommon::GetChildUILabel(root, PositionLabelPath);
    // Child names are built from the index, starting at 0, so slot i matches entry i of the
    // manager's point list.
    for (int i = 0; i < PointCount; ++i)
        points[i] = ObjectCommon::GetChildComponent<UIPointItem>(root, runtime::Format(PointPathFormat, i));
    progress = ObjectCommon::GetChildComponent<UIProgressBar>(root, ProgressPath);
    // The bar starts hidden because showing the panel does not update it; only a battle data event
    // does.
    if (UIProgressBar* bar = progress.get()) bar->gameObject()->SetActive(false);
    OnClick(root, DetailPath, this, &UIGuildBattleHudPanel::OnDetailBtnClick);
    OnClick(root, RulePath, this, &UIGuildBattleHudPanel::OnRuleBtnClick);
    OnClick(root, LeavePath, this, &UIGuildBattleHudPanel::OnLeaveBtnClick);
}

void UIGuildBattleHudPanel::OnRegisterEvent() {
    RegisterEvent(2, GuildBattleManager::EventBattleData, ZT_DELEGATE(this, &UIGuildBattleHudPanel::OnBattleDataChange));
    RegisterEvent(2, GuildBattleManager::EventReadyTime, ZT_DELEGATE(this, &UIGuildBattleHudPanel::OnReadyTimeUpdate));
    RegisterEvent(2, EventDungeonTime, ZT_DELEGATE(this, &UIGuildBattleHudPanel::OnCountDownTimeUpdate));
}

void UIGuildBattleHudPanel::OnShow() { ShowBattleInfo(); }

// The flags must be cleared along with the timers. If residueTiming stayed true, SetResidueTime
// would return early on the next show and the clock would not start.
void UIGuildBattleHudPanel::OnClose() {
    readyTimer.Cancel();
    residueTimer.Cancel();
    readyTiming = false;
    residueTiming = false;
}

// Reset here and not in OnClose, so closing and reopening the panel during the countdown does not
// play the prompt again.
void UIGuildBattleHudPanel::OnRemove() { readyPromptShown = false; }

// Camp names and the winning score are written only here; data events refresh just the scores and
// points. Both camps share one target.
void UIGuildBattleHudPanel::ShowBattleInfo() {
    SetText(labels[0], Battles()->blueCampName());
    SetText(labels[3], Battles()->redCampName());
    const std::string target = std::to_string(Battles()->winPoint());
    SetText(labels[2], target);
    SetText(labels[5], target);
    ShowUpdateInfo();
    ShowPointInfo();
    SetReadyTime();
}

void UIGuildBattleHudPanel::OnBattleDataChange(const ClientEvent&) {
    ShowUpdateInfo();
    ShowPointInfo();
    ShowPointProgress();
}

void UIGuildBattleHudPanel::ShowUpdateInfo() {
    SetText(labels[1], std::to_string(Battles()->blueScoreTotal()));
    SetText(labels[4], std::to_string(Battles()->redScoreTotal()));
    const pb::PBGuildBattleRoleData* mine = nullptr;
    const std::int32_t position = Battles()->GetMyGuildBatttleRoleData(mine);
    // Without an own entry the camp totals above are still updated, while the personal score and
    // position keep their last text.
    if (position == 0 || !mine) return;
    SetText(scoreLabel, runtime::Format("{0}", mine->score()));
    SetText(positionLabel, std::to_string(position));
}

void UIGuildBattleHudPanel::ShowPointInfo() {
    const auto* list = Battles()->GetGuildBattlePointData();
    if (!list) return;
    // Stops at the shorter of the two: extra entries have no widget, and widgets beyond the list
    // keep their old content.
    for (int i = 0; i < list->size() && i < PointCount; ++i)
        if (UIPointItem* item = points[i].get()) item->SetPointData(list->Get(i));
}

void UIGuildBattleHudPanel::ShowPointProgress() {
    UIProgressBar* bar = progress.get();
    if (!bar) return;
    const pb::PBGuildBattlePointData* point = Battles()->GetCurPointData();
    if (!point) {
        bar->gameObject()->SetActive(false);
        return;
    }
    bar->gameObject()->SetActive(true);
    // GetPointPorgress needs a place to write the state, but the bar uses only the returned value.
    std::int32_t state = 0;
    bar->set_value(Battles()->GetPointPorgress(point->point_value(), state));
}

// --- the time line ------------------------------------------------------------------------------

void UIGuildBattleHudPanel::SetReadyTime() {
    const std::int32_t seconds = Battles()->leafTime;
    // With no ready time left, the panel goes straight to the remaining battle time, for example
    // when it is reopened after EndReadyTime has set leafTime to 0.
    if (seconds <= 0) {
        readyTiming = false;
        SetResidueTime();
        return;
    }
    readyTiming = true;
    SetActive(readyObject, true);
    // Ticks start without delay at an interval of 1 and run for the ready time, after which
    // EndReadyTime takes over. The handle lets OnClose or an early dungeon time event cancel it.
    vp_Timer::In(0.0f, vp_Timer::TickCallback(ZT_DELEGATE(this, &UIGuildBattleHudPanel::UpdateReadyTime)), 1.0f,
                 static_cast<float>(seconds), vp_Timer::Callback(ZT_DELEGATE(this, &UIGuildBattleHudPanel::EndReadyTime)),
                 &readyTimer);
}

void UIGuildBattleHudPanel::UpdateReadyTime(float elapsed) {
    // leafTime stays unchanged during the countdown and the elapsed time is subtracted on each
    // tick. Rounding absorbs uneven ticks: with leafTime 30 and 4.98 elapsed, 5 is taken off and
    // 25 is shown, where truncation would show 26.
    const std::int32_t left = Battles()->leafTime - static_cast<std::int32_t>(std::lround(elapsed));
    // The test is "at most", not "equal", so a panel opened late in the countdown still plays the
    // prompt, with the seconds that are really left.
    if (left <= PromptSeconds && !readyPromptShown) {
        readyPromptShown = true;
        ScreenPromptManager::GetInstance()->PlayReadyTime(left, ECountDownEffect::Ready, {});
    }
    SetText(timeLabel, std::to_string(left));
}

void UIGuildBattleHudPanel::EndReadyTime() {
    Battles()->leafTime = 0;
    // Must be cleared before SetResidueTime, which does nothing while the ready phase is marked as
    // running.
    readyTiming = false;
    SetActive(readyObject, false);
    SetResidueTime();
}

void UIGuildBattleHudPanel::SetResidueTime() {
    // Called from several places, so it must not start a second timer: each tick adds to the
    // scene's cost time, and two timers would count it twice as fast.
    if (readyTiming || residueTiming) return;
    const int seconds = Scenes()->get_leafTime();
    // The flag is still false here, so a later dungeon time event can start the clock once the
    // time is known.
    if (seconds <= 0) return;
    residueTiming = true;
    vp_Timer::In(0.0f, vp_Timer::TickCallback(ZT_DELEGATE(this, &UIGuildBattleHudPanel::UpdateTime)), 1.0f,
                 static_cast<float>(seconds), vp_Timer::Callback(ZT_DELEGATE(this, &UIGuildBattleHudPanel::OnResidueEnd)),
                 &residueTimer);
}

void UIGuildBattleHudPanel::UpdateTime(float) {
    // This tick moves the scene manager's own count forward, so the cost time is raised before the
    // remaining time is read for the label.
    Scenes()->set_costTime(Scenes()->get_costTime() + 1);
    SetText(timeLabel, TimeManager::GetResidueTimeFormat(Scenes()->get_leafTime()));
}

void UIGuildBattleHudPanel::OnCountDownTimeUpdate(const ClientEvent&) {
    if (!readyTiming) {
        SetResidueTime();
        return;
    }
    // Dungeon time arriving during the ready phase ends that phase early. The timer is cancelled
    // first so it can't tick or end a second time, then the normal ending runs.
    readyTimer.Cancel();
    EndReadyTime();
}

// --- buttons ------------------------------------------------------------------------------------

void UIGuildBattleHudPanel::OnDetailBtnClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GuildBattleManager::DataPanelName, true);
}

void UIGuildBattleHudPanel::OnRuleBtnClick() {
    Singleton<CommonRuleManager>::GetInstance()->ShowImageRule(Battles()->get_ruleId(), false);
}

void UIGuildBattleHudPanel::OnLeaveBtnClick() {
    auto* texts = StaticStringMgr::GetInstance();
    // Leaving waits for the dialog's confirmation. The delegate captures nothing and calls a
    // static method, so it stays valid even if the panel is gone by then.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, texts->GetStaticString(LeaveTextType, LeaveMessageKey), texts->GetStaticString(LeaveTextType, LeaveTitleKey), {},
        DialogBoxManager::ParamDelegate([](const runtime::Box&) { OnLeaveDungeon(); }));
}

void UIGuildBattleHudPanel::OnLeaveDungeon() {
    // The countdown prompt belongs to ScreenPromptManager and OnClose does not stop it, so it is
    // stopped here before the request to leave is sent.
    ScreenPromptManager::GetInstance()->StopReadyTime();
    EntityMsgHandler::SendLevelDungeonRequest();
}

}  // namespace zt
