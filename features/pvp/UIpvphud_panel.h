#pragma once

#include "platform/engine/Object.h"
#include "platform/timer/vp_Timer.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

class ClientEvent;
class UILabel;

// The battlefield's battle HUD: both camps' names and scores, the own score
// and place, the dungeon's remaining time, and the score table, rule and
// leave buttons. It derives from the HUD's recording sub-panel only so the
// HUD's toggles stay observable; it does nothing with them.
class UIpvphud_panel : public HudSubPanel {
public:
    static constexpr const char* BlueNamePath = "Blue/Name";
    static constexpr const char* BlueScorePath = "Blue/Score";
    static constexpr const char* RedNamePath = "Red/Name";
    static constexpr const char* RedScorePath = "Red/Score";
    static constexpr const char* TimePath = "Time";
    static constexpr const char* SelfScorePath = "Self/Score";
    static constexpr const char* SelfRankPath = "Self/Rank";
    static constexpr const char* DetailBtnPath = "BtnDetail";
    static constexpr const char* RuleBtnPath = "BtnRule";
    static constexpr const char* LeaveBtnPath = "BtnLeave";
    // Type-14 text once the dungeon's time has run out.
    static constexpr const char* TimePastKey = "BattlefieldTimePast";
    // Type-10 texts of the leave question.
    static constexpr int LeaveTextType = 10;
    static constexpr const char* LeaveMessageKey = "BattlefieldLeaveMessage";
    static constexpr const char* LeaveTitleKey = "BattlefieldLeaveTitle";

    ~UIpvphud_panel() override;
    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;

    void ShowUpdateInfo();
    void UpdateLeftTime(float elapsed);
    void OnDetailBtnClick();
    void OnRuleBtnClick();
    void OnLeaveBtnClick();
    static void OnLeaveConfirm();

    engine::Ref<UILabel> blueNameLabel, blueScoreLabel, redNameLabel, redScoreLabel, timeLabel, selfScoreLabel,
        selfRankLabel;

private:
    void OnBattleDataChange(const ClientEvent&) { ShowUpdateInfo(); }
    vp_Timer::Handle leftTimer;
};

}  // namespace zt
