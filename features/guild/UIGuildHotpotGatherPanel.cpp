/*
 * Runs the gathering bar as a client-side timer and reports where the player stopped it. The first
 * click moves the controller to Gathering, draws a sweep time and starts a repeating tick;
 * UpdateProgress turns the elapsed time into a value from 0 to 1, and the second click sends it.
 * Flush derives the button and slider from the controller's step, while the sweep state lives in
 * the panel and its timer is cancelled on close and destroy.
 */
#include "features/guild/UIGuildHotpotGatherPanel.h"

#include <cmath>

#include "features/guild/GuildHotpotController.h"
#include "features/guild/GuildHotpotMsgHandler.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIGuildHotpotGatherPanel, UIPanelBase) {}

namespace {
GuildHotpotController* Hotpot() { return Singleton<GuildHotpotController>::GetInstance(); }
std::string Text(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(GuildHotpotController::TextGroup, key);
}
}  // namespace

void UIGuildHotpotGatherPanel::OnStart() {
    sprite_ = ObjectCommon::GetChildUISprite(gameObject(), SpritePath);
    button_ = ObjectCommon::GetChildUIButton(gameObject(), ButtonPath);
    buttonLabel_ = ObjectCommon::GetChildUILabel(gameObject(), ButtonLabelPath);
    slider_ = ObjectCommon::GetChildUISlider(gameObject(), SliderPath);
    if (button_)
        ZtUIEventListener::Get(button_->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnButtonClick(); });
}

void UIGuildHotpotGatherPanel::OnShow() {
    GuildHotpotController* hotpot = Hotpot();
    // The area message is raised only in the guild scene during the activity, though the panel
    // itself can be shown at other times.
    if (hotpot->get_IsInGuildScene() && hotpot->get_IsActivityOpen())
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(GuildHotpotController::CodeEnterArea, runtime::BoxArray());
    Flush();
}

void UIGuildHotpotGatherPanel::OnClose() {
    progressValue_ = 0.0f;
    StopSweep();
}

// A destroyed panel gets no late tick.
void UIGuildHotpotGatherPanel::OnDestroy() {
    StopSweep();
    UIPanelBase::OnDestroy();
}

// Finds the timer by its tick callback, which must be the same one OnButtonClick passes to
// vp_Timer::In.
void UIGuildHotpotGatherPanel::StopSweep() {
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UIGuildHotpotGatherPanel::UpdateProgress));
}

void UIGuildHotpotGatherPanel::Flush() {
    FlushBtnGather();
    FlushProgress();
}

void UIGuildHotpotGatherPanel::FlushBtnGather() {
    const int step = Hotpot()->get_hotpotState();
    if (sprite_) {
        // Other steps keep the last sprite; the button is hidden then.
        if (step == GuildHotpotController::Gathering) sprite_->set_spriteName(RunningSprite);
        else if (step == GuildHotpotController::Idle) sprite_->set_spriteName(IdleSprite);
    }
    if (!button_) return;
    // Hidden first and shown again only for Idle and Gathering, so each other step leaves it
    // hidden.
    button_->gameObject()->SetActive(false);
    if (step != GuildHotpotController::Idle && step != GuildHotpotController::Gathering) return;
    button_->gameObject()->SetActive(true);
    if (buttonLabel_) buttonLabel_->set_text(Text(step == GuildHotpotController::Idle ? StartKey : StopKey));
}

void UIGuildHotpotGatherPanel::FlushProgress() {
    if (!slider_) return;
    slider_->gameObject()->SetActive(Hotpot()->get_hotpotState() == GuildHotpotController::Gathering);
}

void UIGuildHotpotGatherPanel::OnButtonClick() {
    GuildHotpotController* hotpot = Hotpot();
    if (hotpot->get_hotpotState() != GuildHotpotController::Gathering) {
        // The step has to change before the sweep starts, because UpdateProgress ignores ticks
        // outside Gathering.
        hotpot->UpdatePanel(GuildHotpotController::Gathering);
        const auto [low, high] = hotpot->get_progressTimeRange();
        const float drawn = engine::Random::Range(low, high);
        // A drawn 0 falls back to the lower bound, since a sweep time of 0 would leave the bar
        // standing still.
        sweepTime_ = drawn == 0.0f ? low : drawn;
        progressValue_ = 0.0f;
        // Clears a sweep still running from before, so one timer alone moves the bar.
        StopSweep();
        // About once a frame, at the frame length of the click.
        vp_Timer::In(0.0f, vp_Timer::TickCallback(this, &UIGuildHotpotGatherPanel::UpdateProgress),
                     engine::Time::deltaTime(), 0.0f);
    } else {
        // The fraction is cut, not rounded, after scaling: 0.25 sends 25 and 0.999 sends 99. The
        // step is not changed here.
        GuildHotpotMsgHandler::HotpotSearchRequest(static_cast<int>(progressValue_ * 100.0f));
        StopSweep();
    }
    Flush();
}

void UIGuildHotpotGatherPanel::UpdateProgress(float elapsed) {
    // The second test also keeps the division below from a zero sweep time.
    if (Hotpot()->get_hotpotState() != GuildHotpotController::Gathering || sweepTime_ <= 0.0f) return;
    const float x = elapsed / sweepTime_;
    // Whole sweeps done so far; an even count rises and an odd one falls. With a sweep time of 2
    // s, 3.5 s gives x = 1.75, count 1 and value 1 - 0.75 = 0.25, while 5 s gives x = 2.5, count 2
    // and value 0.5.
    sweepCount_ = static_cast<int>(x);
    const float fraction = x - static_cast<float>(sweepCount_);
    progressValue_ = sweepCount_ % 2 == 0 ? fraction : 1.0f - fraction;
    if (slider_) slider_->set_value(progressValue_);
}

}  // namespace zt
