/*
 * Drives the queue indicator on the HUD. ShowMatchState picks the queue, ShowQueue writes title
 * and player count and starts a one-second countdown, and each tick reads the remaining time from
 * HudSources again and puts it in the time label. ShowQueue starts a timer only while the object
 * is hidden, so a repeated call refreshes the texts without a second countdown. Timers are
 * cancelled by naming the same object and method they were started with.
 */
#include "ui/hud/UIHudActivityState.h"

#include "core/TimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/timer/vp_Timer.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/hud/HudSources.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIHudActivityState, engine::MonoBehaviour) {}

namespace {
constexpr int BattlefieldTitleTable = 14;
// The match states that are queues, as the sources name them.
constexpr int BattlefieldQueue = 1;
constexpr int TangledQueue = 3;
}

bool UIHudActivityState::get_show() const { return gameObject()->activeSelf(); }

void UIHudActivityState::set_show(bool show) {
    if (get_show() != show) gameObject()->SetActive(show);
}

void UIHudActivityState::Awake() {
    // The click is wired only when a UIButton sits on this same object. The labels are looked up
    // by child path, and later code tests each one before writing to it.
    button = gameObject()->GetComponent<UIButton>();
    if (button) ZtUIEventListener::Get(gameObject())->onClick = [this](engine::GameObject*) { OnMatchStateBtnClick(); };
    titleLabel = ObjectCommon::GetChildUILabel(gameObject(), TitlePath);
    timeLabel = ObjectCommon::GetChildUILabel(gameObject(), TimePath);
    countLabel = ObjectCommon::GetChildUILabel(gameObject(), CountPath);
}

void UIHudActivityState::OnDestroy() {
    // Both ticks are cancelled whatever matchState holds, since it may have changed after the
    // timer was started.
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UIHudActivityState::OnMatchTick));
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UIHudActivityState::OnTangledTick));
}

void UIHudActivityState::ShowMatchState(int state) {
    matchState = state;
    if (state == 0) set_show(false);
    if (state == 1) ShowBattlefiedState();
    if (state == 3) ShowTangledFightState();
}

void UIHudActivityState::ShowQueue(int kind, const char* titleKey, void (UIHudActivityState::*tick)(float),
                                   void (UIHudActivityState::*final)()) {
    const HudMatchQueue queue = HudSources().matchQueue(kind);
    // Title and count are written before the early return below, so a new player count shows while
    // the countdown is already running.
    if (UILabel* label = titleLabel.get())
        label->set_text(StaticStringMgr::GetInstance()->GetStaticString(BattlefieldTitleTable, titleKey));
    if (UILabel* label = countLabel.get()) label->set_text(runtime::Format(CountFormat, queue.current, queue.max));
    if (queue.leftSeconds <= 0 || get_show()) return;
    // The first tick comes without delay, the others one second apart: 30 seconds left gives 30
    // ticks. The final callback hides the indicator.
    vp_Timer::In(0.0f, vp_Timer::TickCallback(this, tick), vp_Timer::Callback(this, final), queue.leftSeconds, 1.0f);
    set_show(true);
}

void UIHudActivityState::ShowBattlefiedState() {
    ShowQueue(BattlefieldQueue, BattlefieldTitleKey, &UIHudActivityState::OnMatchTick,
              &UIHudActivityState::FinalCallback);
}

void UIHudActivityState::ShowTangledFightState() {
    ShowQueue(TangledQueue, TangledTitleKey, &UIHudActivityState::OnTangledTick,
              &UIHudActivityState::FinalTangledCallback);
}

void UIHudActivityState::UpdateMatchTime() {
    // The manager counts the matching time; a view only shows it.
    const int left = HudSources().matchQueue(BattlefieldQueue).leftSeconds;
    if (UILabel* label = timeLabel.get()) label->set_text(TimeManager::GetResidueTimeFormat(left));
}

void UIHudActivityState::UpdateTangledTime() {
    const int left = HudSources().matchQueue(TangledQueue).leftSeconds;
    if (UILabel* label = timeLabel.get()) label->set_text(TimeManager::GetResidueTimeFormat(left));
}

void UIHudActivityState::Reset() {
    set_show(false);
    // Picks the tick by matchState, so the state must still name the queue whose timer was
    // started.
    if (matchState == 1) vp_Timer::Cancel(vp_Timer::TickCallback(this, &UIHudActivityState::OnMatchTick));
    if (matchState == 3) vp_Timer::Cancel(vp_Timer::TickCallback(this, &UIHudActivityState::OnTangledTick));
}

void UIHudActivityState::OnMatchStateBtnClick() {
    if (matchState != TangledQueue && matchState != BattlefieldQueue) return;
    // A null panel name opens nothing.
    if (const char* panel = HudSources().matchPanelName(matchState))
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(panel, true);
}

}  // namespace zt
