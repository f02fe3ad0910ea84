/*
 * Writes the clock, battery level, signal bars and current line to their widgets. Clock, battery
 * and signal are polled: Flush runs at once on show and then from FixedUpdate at the set interval.
 * The line text goes through FreshServer instead, on show and whenever LineChangedEvent arrives.
 */
#include "ui/hud/CHudTopLeftPanel.h"

#include <algorithm>

#include "core/TimeManager.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIProgressBar.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/hud/HudSources.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(CHudTopLeftPanel, UIPanelBase) {
    t.Field("timeLabel", &CHudTopLeftPanel::timeLabel);
    t.Field("batteryBar", &CHudTopLeftPanel::batteryBar);
    t.Field("serverLabel", &CHudTopLeftPanel::serverLabel);
}

std::string CHudTopLeftPanel::GetTime() {
    // Hour and minute are what is passed, in that order, although the format's name speaks of
    // minute and second.
    const runtime::DateTime now = TimeManager::get_CurrenTime();
    return runtime::Format(TimeManager::MinuteSecondFormat, runtime::ToString(now.Hour(), TimeManager::NumberFormat),
                           runtime::ToString(now.Minute(), TimeManager::NumberFormat));
}

// Keeps the reading within the bar's range: -1 becomes 0, an empty bar.
float CHudTopLeftPanel::GetBatteryVal() { return std::clamp(engine::SystemInfo::batteryLevel, 0.0f, 1.0f); }

std::string CHudTopLeftPanel::GetServer() {
    const std::string format = StaticStringMgr::GetInstance()->GetStaticString(0, LineFormatKey);
    return runtime::Format(format, HudSources().currentLine());
}

void CHudTopLeftPanel::Flush(float) {
    if (UILabel* label = timeLabel.get()) label->set_text(GetTime());
    if (UIProgressBar* bar = batteryBar.get()) bar->set_value(GetBatteryVal());
    if (signalBars.empty()) return;
    const int state = HudSources().netState();
    // A state of -1 lights every bar; otherwise the state is the number of lit bars, so 2 lights
    // elements 0 and 1, and 0 lights none.
    for (size_t i = 0; i < signalBars.size(); ++i)
        if (engine::GameObject* go = signalBars[i].get()) go->SetActive(state == -1 || static_cast<int>(i) < state);
}

void CHudTopLeftPanel::FixedUpdate() {
    const float now = engine::Time::time();
    // Measured from the last periodic flush. The one in OnShow does not move this time, so another
    // may follow soon after opening.
    if (now - lastFlushTime < FlushInterval) return;
    Flush(now);
    lastFlushTime = now;
}

void CHudTopLeftPanel::OnShow() {
    FreshServer();
    Flush(engine::Time::time());
}

void CHudTopLeftPanel::FreshServer() {
    if (UILabel* label = serverLabel.get()) label->set_text(GetServer());
}

void CHudTopLeftPanel::OnChangeLine() { HudSources().showLinePanel(); }

void CHudTopLeftPanel::OnClose() { vp_Timer::Cancel(timerHandle); }

void CHudTopLeftPanel::OnRegisterEvent() {
    RegisterEvent(2, LineChangedEvent, EventDelegate([this](const ClientEvent&) { FreshServer(); }));
}

}  // namespace zt
