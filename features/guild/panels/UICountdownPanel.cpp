/*
 * Runs the guild boss countdown on a HUD strip. The seconds come from the guild controller when
 * the strip is shown, or from one of two boss events, and are kept in remaining_. UpdateTime then
 * starts a vp_Timer whose ticks write the time label and whose end hides both labels. running_
 * records that this timer is live, so showing the strip again does not start a second one.
 */
#include "features/guild/panels/UICountdownPanel.h"

#include "features/guild/panels/GuildPanelCommon.h"
#include "core/TimeManager.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/timer/vp_Timer.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UICountdownPanel, UIPanelBase) {}

namespace {
void ShowLabel(UILabel* label, bool show) {
    if (label) label->gameObject()->SetActive(show);
}
}  // namespace

void UICountdownPanel::OnStart() { InitComponents(); }

void UICountdownPanel::InitComponents() {
    describe_ = ObjectCommon::GetChildUILabel(gameObject(), DescribePath);
    time_ = ObjectCommon::GetChildUILabel(gameObject(), TimePath);
}

void UICountdownPanel::ClearData() {
    ShowLabel(describe_, false);
    ShowLabel(time_, false);
}

void UICountdownPanel::OnShow() {
    ClearData();
    GuildController* guilds = guildpanel::Guilds();
    remaining_ = guilds->get_GuildBossTime();
    ShowDescribe(guilds->get_DescribeType());
    UpdateTime();
}

void UICountdownPanel::OnRegisterEvent() {
    RegisterEvent(2, GuildController::EventBossEscapeTime, ZT_DELEGATE(this, &UICountdownPanel::OnUpdateEscapeTime));
    RegisterEvent(2, GuildController::EventBossAllotTime, ZT_DELEGATE(this, &UICountdownPanel::OnUpdateAllotTime));
}

void UICountdownPanel::OnClose() {
    // In any other status the flag falls together with the timer, so the next OnShow starts a
    // fresh countdown.
    if (guildpanel::Guilds()->GetBossStatus() == GuildController::BossAppear) return;
    running_ = false;
    StopTimer();
}

// A destroyed strip must get no late tick, whatever the boss does.
void UICountdownPanel::OnDestroy() {
    StopTimer();
    HudSubPanel::OnDestroy();
}

// Cancels by callback, as no timer handle is kept. The callback has to name the same object and
// method that UpdateTime passes to the timer.
void UICountdownPanel::StopTimer() { vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UICountdownPanel::TimeCountdown)); }

// Kind 1 takes the allot text and kind 0 the escape text; another kind shows the label with no
// text.
void UICountdownPanel::ShowDescribe(int kind) {
    std::string text;
    if (kind == 1) text = guildpanel::Text(TextGroup, AllotKey);
    else if (kind == 0) text = guildpanel::Text(TextGroup, EscapeKey);
    if (describe_) {
        describe_->set_text(text);
        ShowLabel(describe_, true);
    }
}

void UICountdownPanel::UpdateTime() {
    // -1 is the value before any time is known: no timer starts and the time label is left as it
    // was.
    if (remaining_ == -1) return;
    if (running_) {
        // ClearData in OnShow has hidden the label, so it is brought back now and not at the next
        // tick.
        ShowLabel(time_, true);
        return;
    }
    vp_Timer::In(0.0f, vp_Timer::TickCallback(this, &UICountdownPanel::TimeCountdown), 1.0f,
                 static_cast<float>(remaining_), vp_Timer::Callback(this, &UICountdownPanel::TimeEnd));
    running_ = true;
}

void UICountdownPanel::TimeCountdown(float elapsed) {
    if (!time_) return;
    ShowLabel(time_, true);
    // remaining_ stays the starting total and is not counted down itself: with 90 seconds and 30.2
    // elapsed, the elapsed time rounds to 30 and the label shows 60.
    time_->set_text(TimeManager::GetResidueTimeFormat(remaining_ - engine::Mathf::RoundToInt(elapsed)));
}

void UICountdownPanel::TimeEnd() {
    ClearData();
    running_ = false;
}

void UICountdownPanel::OnUpdateTime(int seconds, int kind) {
    remaining_ = seconds;
    ShowDescribe(kind);
    UpdateTime();
}

void UICountdownPanel::Restart(const ClientEvent& e, int kind) {
    int seconds = 0;
    e.GetParameter(0, seconds);
    remaining_ = seconds;
    ShowDescribe(kind);
    StopTimer();
    // UpdateTime returns early while the flag is set, so without this reset the old timer would be
    // gone and no new one started.
    running_ = false;
    UpdateTime();
}

void UICountdownPanel::OnUpdateEscapeTime(const ClientEvent& e) { Restart(e, 0); }

void UICountdownPanel::OnUpdateAllotTime(const ClientEvent& e) { Restart(e, 1); }

}  // namespace zt
