#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/SessionEndPanel.h"

namespace zt {

class ClientEvent;
class ConfOnLineWheel;
class UIButton;
class UILabel;
class UIWidget;

// The online wheel page of the welfare window: the ring of prize slots, the
// countdown to the next stage on the client tick, the turns left and used,
// and the start button. A granted draw spins the highlight at least two
// full circles, slowing over the last fifth and the last three moves, and
// stops it on the drawn slot; only then (or when the page closes mid-spin)
// is the prize claimed.
class UIOnLineTurnTable : public UIPanelBase, public SessionEndPanel {
public:
    static constexpr const char* SlotParentPath = "Slots";
    static constexpr const char* RadiusPath = "Slots/Radius";
    static constexpr const char* SlotTemplatePath = "SlotTemplate";
    static constexpr const char* HighlightPath = "Slots/Highlight";
    static constexpr const char* CountdownPath = "Countdown";
    static constexpr const char* TurnsLeftPath = "TurnsLeft";
    static constexpr const char* UsedPath = "Used";
    static constexpr const char* StartBtnPath = "BtnStart";
    static constexpr const char* UsedSeparator = "/";
    static constexpr float FirstPhaseSeconds = 0.033f;
    static constexpr float StepSeconds = 0.066f;

    // Moves of a spin from position index `current` to the drawn slot
    // `slot` (counted from 1) on `n` positions: at least two circles.
    static int StepsFor(int current, int slot, int n);

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override;
    // A spin under way stops and claims its prize now; the close then finds none.
    void OnSessionEnd() override { OnClose(); }
    void OnRemove() override {}
    void Update() override;

    void HandleEvent(const ClientEvent& event);
    void OnButtonStartClick();
    void InitData();
    void InitWheelView();
    void UpdateView();
    void UpdateButton();
    void StartTurnAni();
    void OnAniOver();

    bool isTurning() const { return animating_; }
    int targetSteps() const { return steps_; }
    int stepsTaken() const { return taken_; }
    int positionIndex() const { return index_; }
    int phase() const { return phase_; }
    int slotCount() const { return static_cast<int>(positions_.size()); }
    const std::vector<engine::Vector3>& slotPositions() const { return positions_; }
    engine::GameObject* highlight() const { return highlight_.get(); }
    UIButton* startButton() const { return start_.get(); }
    bool countdownRunning() const { return countdownRunning_; }

private:
    void initLastTime();
    void UpdateLastTime();
    void ShowLastTime(std::int32_t seconds);
    void UpdateTrunAni();
    void SetEffectState(int phase, int position);
    void StopTurn() { animating_ = false; }

    engine::Ref<engine::GameObject> slotParent_, radius_, slotTemplate_, highlight_;
    engine::Ref<UIWidget> highlightWidget_;
    engine::Ref<UILabel> countdown_, turnsLeft_, used_;
    engine::Ref<UIButton> start_;
    const ConfOnLineWheel* config_ = nullptr;
    std::vector<engine::Vector3> positions_;
    std::int32_t lastTimes_ = 0;
    std::int32_t maxTimes_ = 0;
    std::int32_t startOnlineTime_ = 0;
    std::int64_t remainingMs_ = 0;
    std::int32_t lastTick_ = 0;
    bool countdownRunning_ = true;
    bool animating_ = false;
    int steps_ = 25;
    int taken_ = 0;
    int index_ = 0;
    float timer_ = 0.0f;
    float slowDown_ = 1.0f;
    int phase_ = 0;
};

}  // namespace zt
