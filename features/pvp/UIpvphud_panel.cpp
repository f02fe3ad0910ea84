/*
 * Runs the battlefield's battle HUD, reading camp names, scores and the own row from
 * BattlefiledManager and the clock from ZtSceneManager, and keeping no battle data itself. OnStart
 * looks up the labels and buttons, and OnShow fills them and starts a one-second timer. After that
 * the battle data event redraws the scores, while the timer advances the scene's spent time and
 * redraws what is left. The timer handle is a member, so closing or destroying the panel can stop
 * the tick.
 */
#include "features/pvp/UIpvphud_panel.h"

#include <string>

#include "core/TimeManager.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/ScreenPromptManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/ZtUIEventListener.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/WidgetOps.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIpvphud_panel, UIPanelBase) {}

namespace {

using widgets::OnClick;
using widgets::SetActive;
using widgets::SetText;

BattlefiledManager* Field() { return Singleton<BattlefiledManager>::GetInstance(); }

}  // namespace

// Covers a panel destroyed without OnClose, because the tick is bound to this object and must not
// outlive it.
UIpvphud_panel::~UIpvphud_panel() { leftTimer.Cancel(); }

void UIpvphud_panel::OnStart() {
    engine::GameObject* root = gameObject();
    blueNameLabel = ObjectCommon::GetChildUILabel(root, BlueNamePath);
    blueScoreLabel = ObjectCommon::GetChildUILabel(root, BlueScorePath);
    redNameLabel = ObjectCommon::GetChildUILabel(root, RedNamePath);
    redScoreLabel = ObjectCommon::GetChildUILabel(root, RedScorePath);
    timeLabel = ObjectCommon::GetChildUILabel(root, TimePath);
    selfScoreLabel = ObjectCommon::GetChildUILabel(root, SelfScorePath);
    selfRankLabel = ObjectCommon::GetChildUILabel(root, SelfRankPath);
    OnClick(root, DetailBtnPath, this, &UIpvphud_panel::OnDetailBtnClick);
    OnClick(root, RuleBtnPath, this, &UIpvphud_panel::OnRuleBtnClick);
    OnClick(root, LeaveBtnPath, this, &UIpvphud_panel::OnLeaveBtnClick);
}

void UIpvphud_panel::OnRegisterEvent() {
    // Later battle data reaches only the scores and the own row; the camp names are written in
    // OnShow alone.
    RegisterEvent(2, BattlefiledManager::BattleDataEvent, EventDelegate(this, &UIpvphud_panel::OnBattleDataChange));
}

void UIpvphud_panel::OnShow() {
    SetText(blueNameLabel, BattlefiledManager::blueCampName());
    SetText(redNameLabel, BattlefiledManager::redCampName());
    ShowUpdateInfo();
    // Showing the HUD again without a close would otherwise leave the older tick running, and the
    // spent time would grow by two each second.
    leftTimer.Cancel();
    // No final callback: the duration ends nothing and the tick runs until
    // the HUD closes, counting the scene's time past its end too.
    const float duration = static_cast<float>(Singleton<ZtSceneManager>::GetInstance()->get_leafTime());
    vp_Timer::In(0.0f, vp_Timer::TickCallback(this, &UIpvphud_panel::UpdateLeftTime), 1.0f, duration, {}, &leftTimer);
}

void UIpvphud_panel::OnClose() { leftTimer.Cancel(); }

void UIpvphud_panel::ShowUpdateInfo() {
    BattlefiledManager* field = Field();
    SetText(blueScoreLabel, std::to_string(field->blueScoreTotal));
    SetText(redScoreLabel, std::to_string(field->redScoreTotal));
    const std::optional<pb::PBBattleFiledRoleData> self = field->get_selfRoleData();
    // Without an own row the camp totals are still updated, and the own score and place keep their
    // last text.
    if (!self) return;
    SetText(selfScoreLabel, std::to_string(self->score()));
    SetText(selfRankLabel, std::to_string(field->GetRoleRank(self->role_id())));
}

void UIpvphud_panel::UpdateLeftTime(float) {
    // Leaving here also skips the count below, so the scene's time advances from this tick only
    // while the label exists.
    if (!timeLabel) return;
    ZtSceneManager* scene = Singleton<ZtSceneManager>::GetInstance();
    scene->set_costTime(scene->get_costTime() + 1);
    // Read after the advance above. Zero is still formatted as a time; the text for a finished
    // battle starts at -1.
    const int left = scene->get_leafTime();
    SetText(timeLabel, left < 0 ? StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Social, TimePastKey)
                                : TimeManager::GetResidueTimeFormat(left));
}

void UIpvphud_panel::OnDetailBtnClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(BattlefiledManager::DataPanelName, true);
}

void UIpvphud_panel::OnRuleBtnClick() {
    Singleton<CommonRuleManager>::GetInstance()->ShowImageRule(BattlefiledManager::ActivityId, false);
}

void UIpvphud_panel::OnLeaveBtnClick() {
    auto* texts = StaticStringMgr::GetInstance();
    // The callback captures nothing and calls a static method, so answering the dialog does not
    // depend on this HUD still being there.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, texts->GetStaticString(LeaveTextType, LeaveMessageKey), texts->GetStaticString(LeaveTextType, LeaveTitleKey), {},
        DialogBoxManager::ParamDelegate([](const runtime::Box&) { OnLeaveConfirm(); }));
}

void UIpvphud_panel::OnLeaveConfirm() {
    EntityMsgHandler::SendLevelDungeonRequest();
    ScreenPromptManager::GetInstance()->StopReadyTime();
    // The HUD part is no panel of its own; the score table is the one that may still be open.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(BattlefiledManager::DataPanelName, false);
}

}  // namespace zt
