#pragma once

#include "platform/engine/Object.h"
#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIItemNormalScr;
class UILabel;

// The result of a finished guild challenge: won or lost with its sound, the
// guild contribution won, and a leave countdown of the configured seconds;
// the countdown's end or the leave button leaves the dungeon once and
// clears the match data; the way back to login closes it and leaves nothing.
class UIkickguild_final_panel : public UIPanelBase {
public:
    static constexpr const char* WinPath = "Win";
    static constexpr const char* LosePath = "Lose";
    static constexpr const char* RewardPath = "Reward";
    static constexpr const char* LeaveBtnPath = "BtnLeave";
    static constexpr const char* LeaveLabelPath = "BtnLeave/Label";
    static constexpr const char* StatisticsBtnPath = "BtnStatistics";
    static constexpr int LeaveTextType = 10;
    static constexpr const char* LeaveKey = "kickguild_final_leave";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;

    void ShowKickGuildFinal();
    void ShowResult(bool win);
    void SetCountdownText();
    void OnLeaveBtnClick();
    void OnLeaveDungeon();

private:
    void OnLeaveTick(float elapsed);
    void OnAllEntityRemoved(const ClientEvent&);

    engine::Ref<engine::GameObject> win_, lose_;
    engine::Ref<UIItemNormalScr> reward_;
    engine::Ref<UILabel> leaveLabel_;
    vp_Timer::Handle leaveTimer_;
};

}  // namespace zt
