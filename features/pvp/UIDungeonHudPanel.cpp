/*
 * Runs a dungeon's countdown, goal text and leave request from values that ZtSceneManager holds.
 * OnShow and the dungeon-time event both lead to SetResidueTime, which restarts the one timer
 * behind the countdown handle; Callback then redraws the label each second and adds to the scene's
 * cost time, and FinalCallback hides the time node. The panel stores no remaining time itself, so
 * a restart picks up wherever the scene's figures stand. Leaving takes two steps: the button opens
 * a dialog, and its OK cancels the timer before the request goes out.
 */
#include "features/pvp/UIDungeonHudPanel.h"

#include "core/TimeManager.h"
#include "features/pvp/ScreenPromptManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/WidgetOps.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIDungeonHudPanel, UIPanelBase) {}

namespace {

using widgets::OnClick;
using widgets::SetActive;
using widgets::SetText;

ZtSceneManager* Scene() { return Singleton<ZtSceneManager>::GetInstance(); }

}  // namespace

// The timer's callbacks point at this object, so it has to be cancelled before the object goes
// away.
UIDungeonHudPanel::~UIDungeonHudPanel() { countdown.Cancel(); }

void UIDungeonHudPanel::OnStart() {
    engine::GameObject* root = gameObject();
    hideGoalBtn = ObjectCommon::GetChild(root, HideGoalBtnPath);
    timeNode = ObjectCommon::GetChild(root, TimeNodePath);
    goalLabel = ObjectCommon::GetChildUILabel(root, GoalLabelPath);
    timeLabel = ObjectCommon::GetChildUILabel(root, TimeLabelPath);
    OnClick(root, HideGoalBtnPath, this, &UIDungeonHudPanel::OnHideDungeonGoal);
    OnClick(root, GoalBtnPath, this, &UIDungeonHudPanel::OnGoalBtnClick);
    OnClick(root, LeaveBtnPath, this, &UIDungeonHudPanel::OnLeaveBtnClick);
}

void UIDungeonHudPanel::OnRegisterEvent() {
    RegisterEvent(2, ZtSceneManager::EventDungeonTime, EventDelegate(this, &UIDungeonHudPanel::OnCountDownTimeUpdate));
}

void UIDungeonHudPanel::OnShow() {
    // FinalCallback switches the node off when the time runs out, so a later showing has to switch
    // it back on.
    if (engine::GameObject* node = timeNode.get(); node && !node->activeSelf()) node->SetActive(true);
    SetResidueTime();
    SetGoalState(false);
}

void UIDungeonHudPanel::SetGoalState(bool shown) {
    SetActive(hideGoalBtn, shown);
    if (shown) SetText(goalLabel, Scene()->get_DungeonTarget());
}

void UIDungeonHudPanel::SetResidueTime() {
    // The old run must end first, or two timers would both add to the cost time each second. With
    // 90 seconds left, the new run ticks without delay, then every second, and ends after 90
    // seconds.
    countdown.Cancel();
    const float duration = static_cast<float>(Scene()->get_leafTime());
    vp_Timer::In(0.0f, vp_Timer::TickCallback(this, &UIDungeonHudPanel::Callback), 1.0f, duration,
                 vp_Timer::Callback(this, &UIDungeonHudPanel::FinalCallback), &countdown);
}

void UIDungeonHudPanel::Callback(float) {
    if (!timeLabel) return;
    ZtSceneManager* scene = Scene();
    // Shown before this second is counted, so the first tick reads the full time.
    SetText(timeLabel, TimeManager::GetResidueTimeFormat(scene->get_leafTime()));
    scene->set_costTime(scene->get_costTime() + 1);
}

void UIDungeonHudPanel::FinalCallback() {
    countdown.Cancel();
    if (engine::GameObject* node = timeNode.get(); node && node->activeSelf()) node->SetActive(false);
}

void UIDungeonHudPanel::OnLeaveBtnClick() {
    auto* texts = StaticStringMgr::GetInstance();
    // The dialog may outlive the HUD.
    engine::Ref<UIDungeonHudPanel> self(this);
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, texts->GetStaticString(LeaveTextType, LeaveMessageKey), texts->GetStaticString(LeaveTextType, LeaveTitleKey), {},
        DialogBoxManager::ParamDelegate([self](const runtime::Box&) {
            if (UIDungeonHudPanel* hud = self.get()) hud->OnClickOkBtn();
        }));
}

void UIDungeonHudPanel::OnClickOkBtn() {
    countdown.Cancel();
    ScreenPromptManager::GetInstance()->StopReadyTime();
    EntityMsgHandler::SendLevelDungeonRequest();
}

}  // namespace zt
