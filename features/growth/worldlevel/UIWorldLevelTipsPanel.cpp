/*
 * Fills the tips panel from the server's data answer and counts down to the end of a break-through
 * window. Showing the panel just sends a request; the answer is stored in WorldLevelManager, whose
 * DataTipsEvent brings control back to RefreshInfo. That method writes the labels and, while
 * break_role_count is above zero, has StartTick run a repeating timer. TickTime works out the
 * remaining seconds from the clock at each tick, and TickOver ends the countdown, whether the time
 * ran out or the panel closed. Starting and cancelling the timer must name the same object and
 * method, OnTimerTick.
 */
#include "features/growth/worldlevel/UIWorldLevelTipsPanel.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "config/ConfWorldLevel.h"
#include "core/ClientCommon.h"
#include "core/TimeManager.h"
#include "features/growth/worldlevel/UIWorldLevelPanel.h"
#include "features/growth/worldlevel/WorldLevelHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/timer/vp_Timer.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIWorldLevelTipsPanel, UIPanelBase) {}

namespace {

WorldLevelManager* Manager() { return Singleton<WorldLevelManager>::GetInstance(); }

// A path without a button is skipped. The action is added to those already on the button, so
// binding twice would run it twice per click.
void BindClick(engine::GameObject* root, const char* path, std::function<void()> action) {
    if (UIButton* button = ObjectCommon::GetChildComponent<UIButton>(root, path))
        button->onClick.emplace_back(kit::EventDelegate::Callback(std::move(action)));
}

}  // namespace

std::int32_t UIWorldLevelTipsPanel::Now() { return static_cast<std::int32_t>(TimeManager::GetCurTime()); }

void UIWorldLevelTipsPanel::OnStart() { InitComponents(); }

void UIWorldLevelTipsPanel::InitComponents() {
    engine::GameObject* root = gameObject();
    curLevelLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, CurLevelPath);
    expRateLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, ExpRatePath);
    progressLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, ProgressPath);
    countDownLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, CountDownLabelPath);
    countDown_ = ObjectCommon::GetChild(root, CountDownPath);
    BindClick(root, GotoBtnPath, [this] { OnGotoWorldLevelPanel(); });
    BindClick(root, IntroduceBtnPath, [this] { OnBtnIntroduceClick(); });
}

void UIWorldLevelTipsPanel::OnRegisterEvent() {
    RegisterEvent(2, WorldLevelManager::DataTipsEvent, EventDelegate([this](const ClientEvent&) { RefreshInfo(); }));
}

// The labels keep what they showed before until the answer arrives and RefreshInfo runs.
void UIWorldLevelTipsPanel::OnShow() { WorldLevelHandler::WorldLevelDataRequest(); }

void UIWorldLevelTipsPanel::RefreshInfo() {
    const pb::PBMsgS2CWorldLevelDataResponse* response = Manager()->worldLevelResponse();
    if (!response || !response->has_world_level_data()) return;
    const pb::PBWorldLevelData& data = response->world_level_data();
    if (UILabel* label = curLevelLabel_.get()) label->set_text(std::to_string(data.cur_world_level()));
    if (UILabel* label = expRateLabel_.get()) label->set_text(UIWorldLevelPanel::ExpRateText(data.exp_rate()));
    // The progress text sets the server's count against the configured row, so without a row for
    // this level the label is left as it is.
    if (const ConfWorldLevelRankItem* row = Manager()->GetConfWorldRankListByLevel(data.cur_world_level()))
        if (UILabel* label = progressLabel_.get()) label->set_text(UIWorldLevelPanel::ProgressText(data, *row));
    if (UILabel* label = countDownLabel_.get()) label->set_text(std::string());
    // A repeated data answer must not leave the former timer running beside a new one, and an
    // answer without a running window has to stop it too.
    vp_Timer::Cancel(vp_Timer::TickCallback(this, &UIWorldLevelTipsPanel::OnTimerTick));
    if (data.break_role_count() > 0) {
        if (engine::GameObject* countDown = countDown_.get()) countDown->SetActive(true);
        StartTick();
    } else if (engine::GameObject* countDown = countDown_.get()) {
        countDown->SetActive(false);
    }
}

void UIWorldLevelTipsPanel::StartTick() {
    const pb::PBMsgS2CWorldLevelDataResponse* response = Manager()->worldLevelResponse();
    if (!response) return;
    const pb::PBWorldLevelData& data = response->world_level_data();
    const ConfWorldLevelRankItem* row = Manager()->GetConfWorldRankListByLevel(data.cur_world_level());
    if (!row) return;
    // In 64 bits: a far-off window from the server must not wrap.
    const std::int64_t end = static_cast<std::int64_t>(data.break_begin_time()) +
                             static_cast<std::int64_t>(row->break_day_count()) * SecondsPerDay;
    // The field holds 32 bits, so the sum is clamped before it is narrowed. A begin time of
    // 2147000000 with 7 days gives 2147604800, which is above INT32_MAX and becomes 2147483647;
    // 1700000000 with 3 days gives 1700259200 and stays.
    breakEndTime = static_cast<std::int32_t>(std::clamp<std::int64_t>(end, INT32_MIN, INT32_MAX));
    const float duration = static_cast<float>(static_cast<std::int64_t>(breakEndTime) - Now());
    vp_Timer::In(0.0f, vp_Timer::TickCallback(this, &UIWorldLevelTipsPanel::OnTimerTick), TickInterval, duration,
                 vp_Timer::Callback(this, &UIWorldLevelTipsPanel::TickOver));
}

// The time left comes from the clock and not from counting ticks, so a late or lost tick doesn't
// make the display drift. With an end of 1700259200, a tick at 1700259199 shows one second and a
// tick at 1700259200 ends the countdown.
void UIWorldLevelTipsPanel::TickTime() {
    // Widened first, because an end time clamped to INT32_MIN minus the present time would
    // overflow 32 bits.
    const std::int64_t left = static_cast<std::int64_t>(breakEndTime) - Now();
    if (left <= 0) {
        TickOver();
        return;
    }
    if (UILabel* label = countDownLabel_.get())
        label->set_text(ClientCommon::GetLeftTimeFormatDayHourMinuteSecond(static_cast<std::int32_t>(left)));
}

// Reached from TickTime, from the timer's own end callback and from closing or removing the panel,
// so it has to bear being run again when no countdown is active.
void UIWorldLevelTipsPanel::TickOver() {
    vp_Timer::Cancel(vp_Timer::TickCallback(this, &UIWorldLevelTipsPanel::OnTimerTick));
    if (engine::GameObject* countDown = countDown_.get()) countDown->SetActive(false);
    if (UILabel* label = countDownLabel_.get()) label->set_text(std::string());
}

// Calls ShowPanel directly, so the player-level check of OpenWorldLevelPanel is not made here.
void UIWorldLevelTipsPanel::OnGotoWorldLevelPanel() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(WorldLevelManager::WorldLevelPanelName, true,
                                                      WorldLevelManager::TipsPanelName);
}

void UIWorldLevelTipsPanel::OnClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(WorldLevelManager::TipsPanelName, false);
}

void UIWorldLevelTipsPanel::OnBtnIntroduceClick() { WorldLevelManager::ShowWorldLevelIntroduce(); }

}  // namespace zt
