/*
 * Runs a countdown on one repeating timer and ends it with an effect, a sound and a callback.
 * OnShow starts the timer through SetReadyTime; each tick redraws the number, and the timer's end
 * leads through EndCallback to ClosePanel. OnClose undoes the state of a show, so a countdown
 * closed early leaves no ticking timer behind.
 */
#include "features/pvp/UICommonReadyPanel.h"

#include "core/services/Sound.h"
#include "features/pvp/ScreenPromptManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/timer/vp_Timer.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UICommonReadyPanel, UIPanelBase) {}

void UICommonReadyPanel::OnStart() { InitComponents(); }

void UICommonReadyPanel::InitComponents() {
    timeLabel = ObjectCommon::AddChildComponent<UILabel>(gameObject(), TimeLabelPath);
    ShowTimeNode(true);
}

void UICommonReadyPanel::ShowTimeNode(bool show) {
    if (UILabel* label = timeLabel.get()) label->gameObject()->SetActive(show);
}

void UICommonReadyPanel::OnShow() {
    if (args.size() >= 1) SetReadyTime(args[0].Get<std::int32_t>() ? *args[0].Get<std::int32_t>() : 0);
    if (args.size() >= 2) effectId = args[1].Get<std::string>() ? *args[1].Get<std::string>() : std::string();
    if (args.size() >= 3) {
        const auto* callback = args[2].Get<CommonDelegate::ParamDelegate>();
        endCallback = callback ? *callback : CommonDelegate::ParamDelegate();
    }
}

void UICommonReadyPanel::OnClose() {
    // The timer is found by its callback, so this must name the same object and method as
    // SetReadyTime does.
    vp_Timer::Cancel(vp_Timer::TickCallback(this, &UICommonReadyPanel::UpdateCallback));
    readyTime = 0;
    endCallback = nullptr;
    // EndCallback hides the number; it is turned back on here for the next show.
    ShowTimeNode(true);
}

void UICommonReadyPanel::SetReadyTime(std::int32_t seconds) {
    readyTime = seconds;
    ShowTimeNode(true);
    // No delay, then a tick each second for the given length: with 3 seconds the label starts at 3
    // at once.
    vp_Timer::In(0.0f, vp_Timer::TickCallback(this, &UICommonReadyPanel::UpdateCallback), 1.0f,
                 static_cast<float>(seconds), vp_Timer::Callback(this, &UICommonReadyPanel::EndCallback));
}

void UICommonReadyPanel::UpdateCallback(float elapsed) {
    UILabel* label = timeLabel.get();
    if (!label) return;
    // Ticks may come slightly late, hence the rounding: with readyTime 3 and 1.02 elapsed, 1.98
    // shows as 2.
    label->set_text(std::to_string(engine::Mathf::RoundToInt(static_cast<float>(readyTime) - elapsed)));
    services::Sound().playSound(TickSound);
}

void UICommonReadyPanel::EndCallback() {
    ShowTimeNode(false);
    PlayEffect();
    ClosePanel();
}

void UICommonReadyPanel::PlayEffect() {
    ClientEventManager::GetInstance()->PushEvent(ScreenEffectEvent, true, 0.0f, effectId, static_cast<std::int32_t>(ScreenUIEffectPos_Default));
    services::Sound().playSound(EndSound);
}

void UICommonReadyPanel::ClosePanel() {
    // Copied: closing drops the field.
    const CommonDelegate::ParamDelegate callback = endCallback;
    if (!callback.IsEmpty()) callback(runtime::BoxArray());
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ScreenPromptManager::ReadyPanelName, false);
}

}  // namespace zt
