#pragma once

#include <array>
#include <string>

#include "platform/engine/Object.h"
#include "platform/timer/vp_Timer.h"
#include "ui/hud/HudInterfaces.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;
class UIPointItem;
class UIProgressBar;

// The head-up bar of a running guild battle: both camps' names, scores and
// target, the player's score and place, up to five capture points, the bar
// of the point the player stands at, and one time line: the ready countdown,
// then the dungeon's remaining time, whose elapsed seconds this bar drives.
// The HUD's toggle calls change nothing here.
class UIGuildBattleHudPanel : public HudSubPanel {
public:
    // Blue name, blue score, blue target, red name, red score, red target.
    static constexpr std::array<const char*, 6> LabelPaths = {"Blue/Name", "Blue/Score", "Blue/Target",
                                                              "Red/Name",  "Red/Score",  "Red/Target"};
    static constexpr const char* ReadyPath = "Ready";
    static constexpr const char* TimeLabelPath = "Time";
    static constexpr const char* ScoreLabelPath = "Mine/Score";
    static constexpr const char* PositionLabelPath = "Mine/Position";
    static constexpr const char* PointPathFormat = "Points/Point{0}";
    static constexpr int PointCount = 5;
    static constexpr const char* ProgressPath = "Progress";
    static constexpr const char* DetailPath = "DetailButton";
    static constexpr const char* RulePath = "RuleButton";
    static constexpr const char* LeavePath = "LeaveButton";
    static constexpr int PromptSeconds = 10;
    // Dungeon leave texts.
    static constexpr int LeaveTextType = 10;
    static constexpr const char* LeaveTitleKey = "guildbattle_leave_title";
    static constexpr const char* LeaveMessageKey = "guildbattle_leave";
    static constexpr int EventDungeonTime = 83;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;

    void ShowBattleInfo();
    void ShowUpdateInfo();
    void ShowPointInfo();
    void ShowPointProgress();
    void SetReadyTime();
    void UpdateReadyTime(float elapsed);
    void EndReadyTime();
    void SetResidueTime();
    void UpdateTime(float elapsed);
    static void OnLeaveDungeon();

    bool readyTiming = false;
    bool residueTiming = false;
    bool readyPromptShown = false;

private:
    void OnBattleDataChange(const ClientEvent&);
    void OnReadyTimeUpdate(const ClientEvent&) { SetReadyTime(); }
    void OnCountDownTimeUpdate(const ClientEvent&);
    void OnDetailBtnClick();
    void OnRuleBtnClick();
    void OnLeaveBtnClick();
    void OnResidueEnd() {}

    std::array<engine::Ref<UILabel>, 6> labels;
    engine::Ref<engine::GameObject> readyObject;
    engine::Ref<UILabel> timeLabel;
    engine::Ref<UILabel> scoreLabel;
    engine::Ref<UILabel> positionLabel;
    std::array<engine::Ref<UIPointItem>, PointCount> points;
    engine::Ref<UIProgressBar> progress;
    vp_Timer::Handle readyTimer;
    vp_Timer::Handle residueTimer;
};

}  // namespace zt
