#pragma once

#include "platform/engine/Object.h"
#include "platform/timer/vp_Timer.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

class ClientEvent;
class UILabel;

// The dungeon HUD: the time left, the dungeon's goal on demand and leave
// after confirmation. It derives from the HUD's recording sub-panel only so
// the HUD's toggles stay observable; it does nothing with them.
class UIDungeonHudPanel : public HudSubPanel {
public:
    static constexpr const char* HideGoalBtnPath = "Goal/BtnHide";
    static constexpr const char* GoalBtnPath = "BtnGoal";
    static constexpr const char* LeaveBtnPath = "BtnLeave";
    static constexpr const char* GoalLabelPath = "Goal/BtnHide/Label";
    static constexpr const char* TimeNodePath = "Time";
    static constexpr const char* TimeLabelPath = "Time/Label";
    // Type-10 texts of the leave question.
    static constexpr int LeaveTextType = 10;
    static constexpr const char* LeaveMessageKey = "DungeonLeaveMessage";
    static constexpr const char* LeaveTitleKey = "DungeonLeaveTitle";

    ~UIDungeonHudPanel() override;
    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;

    void SetGoalState(bool shown);
    void OnGoalBtnClick() { SetGoalState(true); }
    void OnHideDungeonGoal() { SetGoalState(false); }
    void OnLeaveBtnClick();
    void OnClickOkBtn();
    void SetResidueTime();

    engine::Ref<engine::GameObject> hideGoalBtn, timeNode;
    engine::Ref<UILabel> goalLabel, timeLabel;

private:
    void OnCountDownTimeUpdate(const ClientEvent&) { SetResidueTime(); }
    void Callback(float elapsed);
    void FinalCallback();
    vp_Timer::Handle countdown;
};

}  // namespace zt
