#pragma once

#include "platform/engine/Component.h"

namespace zt {

class UIButton;
class UILabel;

// The matching indicator while the player waits in a battlefield (state 1)
// or melee (state 3) queue: title, matched players and a countdown.
class UIHudActivityState : public engine::MonoBehaviour {
public:
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* TimePath = "Time";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* BattlefieldTitleKey = "hud_match_battlefield";
    static constexpr const char* TangledTitleKey = "hud_match_tangled";
    static constexpr const char* CountFormat = "{0}/{1}";

    bool get_show() const;
    void set_show(bool show);

    void Awake() override;
    // The countdown timers name this part: none may outlive it.
    void OnDestroy() override;
    void ShowMatchState(int state);
    void ShowBattlefiedState();
    void ShowTangledFightState();
    void ShowNoMatchState() { set_show(false); }
    void Reset();
    void UpdateMatchTime();
    void UpdateTangledTime();
    void FinalCallback() { set_show(false); }
    void FinalTangledCallback() { set_show(false); }
    void OnMatchStateBtnClick();

    engine::Ref<UILabel> titleLabel;
    engine::Ref<UILabel> timeLabel;
    engine::Ref<UILabel> countLabel;
    engine::Ref<UIButton> button;
    int matchState = 0;

private:
    // The timer's ticks hand over the time elapsed, which the countdown does not need.
    void OnMatchTick(float) { UpdateMatchTime(); }
    void OnTangledTick(float) { UpdateTangledTime(); }
    void ShowQueue(int kind, const char* titleKey, void (UIHudActivityState::*tick)(float),
                   void (UIHudActivityState::*final)());
};

}  // namespace zt
