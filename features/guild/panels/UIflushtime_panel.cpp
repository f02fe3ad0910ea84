/*
 * Counts down once a second on the HUD, from seconds that come either from the guild controller
 * when the strip is shown or from the flush-time event. Both ways meet in OnUpdateTime, which
 * shows or hides the root and starts the timer. Each tick works out the time left and stores it in
 * the controller, and running_ keeps a second show from restarting a count under way.
 */
#include "features/guild/panels/UIflushtime_panel.h"

#include "core/TimeManager.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/timer/vp_Timer.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"

namespace zt {

ZT_SCRIPT(UIflushtime_panel, UIPanelBase) {}

void UIflushtime_panel::OnStart() { InitComponents(); }

void UIflushtime_panel::InitComponents() {
    root_ = ObjectCommon::GetChild(gameObject(), RootPath);
    describe_ = ObjectCommon::GetChildUILabel(gameObject(), DescribePath);
    time_ = ObjectCommon::GetChildUILabel(gameObject(), TimePath);
}

void UIflushtime_panel::OnShow() {
    if (running_) return;
    ShowDescribe();
    OnUpdateTime(guildpanel::Guilds()->get_ruqinFlushTime());
}

void UIflushtime_panel::OnRegisterEvent() {
    RegisterEvent(2, EventFlushTime, ZT_DELEGATE(this, &UIflushtime_panel::OnUpdateFlushTime));
    RegisterEvent(1, EntityManager::EventAllRemoved, ZT_DELEGATE(this, &UIflushtime_panel::OnAllEntityRemoved));
}

// A destroyed strip must get no late tick.
void UIflushtime_panel::OnDestroy() {
    StopTimer();
    HudSubPanel::OnDestroy();
}

void UIflushtime_panel::StopTimer() {
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UIflushtime_panel::TimeCountdown));
}

void UIflushtime_panel::ShowDescribe() {
    if (describe_) describe_->set_text(guildpanel::Text(TextGroup, DescribeKey));
}

void UIflushtime_panel::OnUpdateTime(int seconds) {
    remaining_ = seconds;
    guildpanel::SetActive(root_.get(), seconds > 0);
    if (seconds > 0) UpdateTime();
}

void UIflushtime_panel::UpdateTime() {
    if (remaining_ == -1) return;
    // Drops an earlier count first, or two timers would write different times to the same label.
    StopTimer();
    vp_Timer::In(0.0f, vp_Timer::TickCallback(this, &UIflushtime_panel::TimeCountdown), 1.0f,
                 static_cast<float>(remaining_), vp_Timer::Callback(this, &UIflushtime_panel::TimeEnd));
    running_ = true;
}

void UIflushtime_panel::TimeCountdown(float elapsed) {
    // remaining_ keeps the starting value for the whole count, so the elapsed time is taken from
    // the start: 90 with 30 elapsed leaves 60.
    const int left = remaining_ - engine::Mathf::RoundToInt(elapsed);
    if (time_) {
        time_->gameObject()->SetActive(true);
        time_->set_text(TimeManager::GetResidueTimeFormat(left));
    }
    guildpanel::Guilds()->set_ruqinFlushTime(left);
}

void UIflushtime_panel::TimeEnd() {
    guildpanel::SetActive(root_.get(), false);
    running_ = false;
}

void UIflushtime_panel::OnUpdateFlushTime(const ClientEvent& e) {
    int seconds = 0;
    e.GetParameter(0, seconds);
    // Zero seconds hide the strip without starting a count, so the flag must already be down for
    // the next OnShow to act.
    running_ = false;
    OnUpdateTime(seconds);
}

void UIflushtime_panel::OnAllEntityRemoved(const ClientEvent&) {
    StopTimer();
    running_ = false;
    remaining_ = -1;
    guildpanel::SetActive(root_.get(), false);
}

}  // namespace zt
