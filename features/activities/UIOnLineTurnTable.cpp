/*
 * Runs a prize wheel whose highlight hops round a ring of slots. OnShow loads the data before it
 * builds the ring, since InitWheelView reads config_; the size of positions_ is then the slot
 * count for the spin and the highlight. A click on the start button only sends a request. The
 * reply comes in through HandleEvent, and a granted draw starts a spin that Update moves on frame
 * by frame. When the spin ends, or the page closes during it, the award is requested. animating_
 * ties these parts together and also keeps the button's state fixed during a spin.
 */
#include "features/activities/UIOnLineTurnTable.h"

#include <cmath>
#include <string>

#include "config/ConfAward.h"
#include "core/ClientEventManager.h"
#include "core/ClientTime.h"
#include "core/TimeManager.h"
#include "features/activities/OnLineTurnTableHandler.h"
#include "features/activities/OnLineTurnTableManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

ZT_SCRIPT(UIOnLineTurnTable, UIPanelBase) {}

namespace {
OnLineTurnTableManager* Wheel() { return Singleton<OnLineTurnTableManager>::GetInstance(); }
std::int32_t Now() { return Singleton<ClientTime>::GetInstance()->get_TickTime(); }
// Keeps the result within 0 to n - 1 for negative values too: Mod(-1, 8) is 7, where plain % gives
// -1. An empty ring gives 0.
int Mod(int value, int n) { return n > 0 ? ((value % n) + n) % n : 0; }
}  // namespace

// The result is one less than the moves made, as UpdateTrunAni stops on move steps + 1. With n =
// 8, current = 3 and slot = 5, steps is 5 + 24 - 2 - 3 = 24; the 25 moves lead from 3 to 28, which
// is position 4, the fifth slot.
int UIOnLineTurnTable::StepsFor(int current, int slot, int n) {
    if (n <= 0) return 0;
    int steps = slot + 3 * n - 2 - Mod(current, n);
    // For a slot of 1 or more the sum is at least 2 * n, so the extra circle is added only for a
    // slot below 1.
    if (steps < 2 * n) steps += n;
    return steps;
}

void UIOnLineTurnTable::OnStart() {
    engine::GameObject* root = gameObject();
    slotParent_ = ObjectCommon::GetChild(root, SlotParentPath);
    radius_ = ObjectCommon::GetChild(root, RadiusPath);
    slotTemplate_ = ObjectCommon::GetChild(root, SlotTemplatePath);
    highlight_ = ObjectCommon::GetChild(root, HighlightPath);
    if (highlight_) highlightWidget_ = highlight_->GetComponent<UIWidget>();
    countdown_ = ObjectCommon::GetChildUILabel(root, CountdownPath);
    turnsLeft_ = ObjectCommon::GetChildUILabel(root, TurnsLeftPath);
    used_ = ObjectCommon::GetChildUILabel(root, UsedPath);
    start_ = ObjectCommon::GetChildUIButton(root, StartBtnPath);
    if (engine::GameObject* button = ObjectCommon::GetChild(root, StartBtnPath))
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnButtonStartClick(); });
}

void UIOnLineTurnTable::OnShow() {
    InitData();
    InitWheelView();
    UpdateView();
    UpdateButton();
}

void UIOnLineTurnTable::OnRegisterEvent() {
    RegisterEvent(2, OnLineTurnTableManager::WheelEvent, ZT_DELEGATE(this, &UIOnLineTurnTable::HandleEvent));
}

void UIOnLineTurnTable::HandleEvent(const ClientEvent& event) {
    const int* kind = event.arms().empty() ? nullptr : event.arms()[0].Get<int>();
    if (!kind) return;
    switch (*kind) {
        case OnLineTurnTableManager::DrawGranted:
            UpdateView();
            // The button is left alone here: the click disabled it, and OnAniOver brings it up to
            // date.
            StartTurnAni();
            break;
        case OnLineTurnTableManager::DrawRefused:
            UpdateView();
            UpdateButton();
            break;
        case OnLineTurnTableManager::DataArrived:
            InitData();
            UpdateView();
            UpdateButton();
            break;
        default:
            break;
    }
}

void UIOnLineTurnTable::OnButtonStartClick() {
    if (start_) start_->SetDisbale(true);
    // Taken before the request, because StartTurnAni reads lastSlot() again and treats that value
    // as the drawn slot.
    index_ = Wheel()->lastSlot();
    OnLineTurnTableHandler::StartTurnRequest();
}

void UIOnLineTurnTable::InitData() {
    config_ = Wheel()->config();
    maxTimes_ = Wheel()->GetMaxTimes();
    initLastTime();
}

void UIOnLineTurnTable::initLastTime() {
    lastTick_ = Now();
    startOnlineTime_ = Wheel()->GetMyOnLineTime();
    // Widened before the multiplication, so that a long wait in seconds can't overflow 32 bits as
    // milliseconds.
    remainingMs_ = static_cast<std::int64_t>(Wheel()->GetLastTime(startOnlineTime_)) * 1000;
    countdownRunning_ = remainingMs_ != 0;
    if (!countdownRunning_) ShowLastTime(0);
}

void UIOnLineTurnTable::UpdateLastTime() {
    if (!countdownRunning_) return;
    const std::int32_t now = Now();
    // Subtracts the ticks that really passed, so the countdown doesn't depend on the frame rate.
    // The label shows whole seconds, rounded down: 1999 ms reads as 1.
    remainingMs_ -= static_cast<std::int64_t>(now) - lastTick_;
    lastTick_ = now;
    if (remainingMs_ >= 0) {
        ShowLastTime(static_cast<std::int32_t>(remainingMs_ / 1000));
        return;
    }
    // The next stage is reached.
    initLastTime();
    UpdateView();
    UpdateButton();
}

void UIOnLineTurnTable::ShowLastTime(std::int32_t seconds) {
    if (countdown_) countdown_->set_text(TimeManager::GetCountDownStr(seconds));
}

void UIOnLineTurnTable::InitWheelView() {
    ObjectCommon::SetActive(slotTemplate_.get(), false);
    const float r = radius_ ? radius_->transform()->localPosition().y : 0.0f;
    const auto* slots = config_ && config_->wheel() ? &config_->wheel()->slot() : nullptr;
    // Once positions_ is filled, later openings skip this block and keep the slots already built.
    if (positions_.empty() && slots && !slots->empty() && slotTemplate_ && slotParent_) {
        const int n = static_cast<int>(slots->size());
        // Whole degrees, as the ring was laid out: seven slots leave a wider last gap.
        const int step = 360 / n;
        for (int i = 0; i < n; ++i) {
            engine::GameObject* copy = ObjectCommon::Instantiate(slotTemplate_.get(), slotParent_.get());
            if (!copy) continue;
            copy->transform()->SetLocalScale(engine::Vector3::one());
            copy->SetActive(true);
            if (auto award = ConsumeManager::GetConsumeInfo(&(*slots)[i].award()))
                PackItemHelpFunction::FreshUIPackNormalItem(ObjectCommon::GetComponentAddIfNotExist<UIItemNormalScr>(copy),
                                                            award->itemId, award->count);
            // Angles start at the top and grow clockwise, as x takes the sine and y the cosine.
            // With 8 slots the step is 45, so index 2 sits at 90 degrees, at (r, 0).
            const float angle = static_cast<float>(i * step) * engine::Mathf::Deg2Rad;
            const engine::Vector3 position(r * engine::Mathf::Sin(angle), r * std::cos(angle), 1.0f);
            copy->transform()->SetLocalPosition(position);
            positions_.push_back(position);
        }
    }
    // lastSlot() counts from 1, so a value of 3 lights position 2; 0 hides the highlight.
    index_ = Wheel()->lastSlot();
    if (index_ == 0)
        SetEffectState(0, 0);
    else
        SetEffectState(2, Mod(index_ - 1, slotCount()));
}

// Phase 0 hides the highlight, 1 dims it and 2 shows it at full strength. phase_ is stored before
// the null check because UpdateTrunAni carries it over on a frame that makes a move.
void UIOnLineTurnTable::SetEffectState(int phase, int position) {
    phase_ = phase;
    if (!highlight_) return;
    highlight_->SetActive(phase != 0);
    if (highlightWidget_) {
        if (phase == 1) highlightWidget_->set_alpha(125.0f / 255.0f);
        if (phase == 2) highlightWidget_->set_alpha(1.0f);
    }
    // The range check also keeps an empty ring from being indexed.
    if (position >= 0 && position < slotCount()) highlight_->transform()->SetLocalPosition(positions_[position]);
}

void UIOnLineTurnTable::UpdateView() {
    lastTimes_ = Wheel()->GetLastTimes();
    if (turnsLeft_) turnsLeft_->set_text(std::to_string(lastTimes_));
    if (used_) used_->set_text(std::to_string(Wheel()->usedTurns()) + UsedSeparator + std::to_string(maxTimes_));
    Wheel()->SendUpdateRedPoint();
}

void UIOnLineTurnTable::UpdateButton() {
    // Without this, data arriving or a new stage during a spin could enable the button too early.
    if (animating_) return;
    lastTimes_ = Wheel()->GetLastTimes();
    if (start_) start_->SetDisbale(lastTimes_ <= 0);
}

void UIOnLineTurnTable::StartTurnAni() {
    const int n = slotCount();
    if (n == 0) return;
    steps_ = StepsFor(index_, Wheel()->lastSlot(), n);
    taken_ = 0;
    timer_ = 0.0f;
    slowDown_ = 1.0f;
    animating_ = true;
}

void UIOnLineTurnTable::Update() {
    UpdateLastTime();
    UpdateTrunAni();
}

// Each position is dim for FirstPhaseSeconds, then bright until StepSeconds * slowDown_, and then
// the highlight moves on. One call makes at most one move, so a long frame delays the spin but
// skips no slot.
void UIOnLineTurnTable::UpdateTrunAni() {
    if (!animating_) return;
    int phase = phase_;
    if (timer_ >= 0.0f && timer_ < FirstPhaseSeconds) {
        phase = 1;
    } else if (timer_ >= FirstPhaseSeconds && timer_ < StepSeconds * slowDown_) {
        phase = 2;
    } else {
        timer_ = 0.0f;
        ++index_;
        const int k = ++taken_;
        // With steps_ = 24, moves 20 and 21 multiply the wait by 1.4 and moves 22 to 24 by 1.6,
        // about 8.03 in all. The last wait is thus about 0.53 seconds.
        if (k > steps_ - 3)
            slowDown_ *= 1.6f;
        else if (k > steps_ * 0.8f)
            slowDown_ *= 1.4f;
        // SetEffectState below still runs after OnAniOver, and that call puts the highlight on the
        // drawn slot.
        if (k > steps_) OnAniOver();
    }
    timer_ += engine::Time::deltaTime();
    SetEffectState(phase, Mod(index_, slotCount()));
}

void UIOnLineTurnTable::OnAniOver() {
    // animating_ must be cleared first, or UpdateButton would return without doing anything.
    StopTurn();
    UpdateButton();
    OnLineTurnTableHandler::GetAwardRequest();
}

void UIOnLineTurnTable::OnClose() {
    if (!animating_) return;
    StopTurn();
    OnLineTurnTableHandler::GetAwardRequest();
}

}  // namespace zt
