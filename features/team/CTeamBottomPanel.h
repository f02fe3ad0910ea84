#pragma once

#include <array>
#include <string>
#include <vector>

#include "features/team/TeamOperationTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace zt {

class ConfTeamPanelButtonInfo;
class UIGrid;
class UIHudButton;
class UILabel;
class UIToggle;

// Carries no behaviour; prefabs mark their button kinds with it.
class CTeamButtonType : public engine::MonoBehaviour {};

// The strip at the bottom of the team window: the configured buttons (the
// rows of the team function list whose named check answers true), the
// right-hand button whose meaning follows the player's situation, the
// automatic-matching button, the captain's auto-accept and the member's
// auto-follow toggles, the matching texts and one of four situation hints.
// The team window redraws it through OnShow.
class CTeamBottomPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* GridPath = "Buttons";
    static constexpr const char* TemplatePath = "ButtonTemplate";
    static constexpr const char* LeaderPath = "Leader";
    static constexpr const char* RightBtnPath = "RightBtn";
    static constexpr const char* RightLabelPath = "RightBtn/Label";
    static constexpr const char* AutoMatchBtnPath = "AutoMatchBtn";
    static constexpr const char* MatchingLabelPath = "MatchingLabel";
    static constexpr const char* AutoAcceptPath = "AutoAccept";
    static constexpr const char* AutoFollowPath = "AutoFollow";
    // Every label under it shows the matching text.
    static constexpr const char* MatchingTextsPath = "MatchingTexts";
    // The situation hints: no team, captain on the team's target, member on
    // the team's target, another or no target selected.
    static constexpr std::array<const char*, 4> HintPaths = {"Hints/NoTeam", "Hints/Captain", "Hints/Member",
                                                             "Hints/Other"};
    static constexpr float LeaderHintX = 342.0f;
    static constexpr float MemberHintX = 510.0f;
    // Team texts (group 11).
    static constexpr const char* CreateKey = "TeamBottomCreate";
    static constexpr const char* EnterKey = "TeamBottomEnter";
    static constexpr const char* SetTargetKey = "TeamBottomSetTarget";
    static constexpr const char* MatchingKey = "TeamBottomMatching";
    static constexpr const char* NotMatchingKey = "TeamBottomNotMatching";
    static constexpr const char* NoTargetKey = "TeamBottomNoTarget";
    static constexpr int EventNotice = 107;

    // The checks and clicks the configured rows may name.
    static const TeamOperationTable<CTeamBottomPanel>& Operations();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnShow();
    std::string GetRightBtnLabel() const;
    void ShowButtons();
    std::vector<const ConfTeamPanelButtonInfo*>& GetTeamButtonInfos();

    // Named checks.
    bool CheckInviteTeam() const;
    bool CheckRefresh() const { return false; }
    bool CheckLeaveTeam() const { return false; }
    bool CheckTeamApply() const;
    bool CheckExitTarget() const;
    bool CheckStartMatch() const { return false; }
    bool CheckCancelMatch() const { return false; }
    bool CheckStartMatchInfo() const;
    bool CheckCancelMatchInfo() const;
    bool ShowTeamApplyRedPoint() const;
    // Named actions.
    void ClickInviteTeam();
    void ClickRefresh();
    void ClickLeaveTeam();
    void ClickTeamApply();
    void ClickExitTarget();
    void ClickStartMatch();
    void ClickCancelMatch();
    // Fixed controls.
    void ClickRightBtn();
    void ClickAutoMatchBtn();
    void OnToggleStateChangeBtn();
    void OnToggleAutoFollowBtn();

    const std::vector<engine::Ref<UIHudButton>>& Buttons() const { return buttons; }

    engine::Ref<UIGrid> grid;
    engine::Ref<UIHudButton> buttonTemplate;
    engine::Ref<engine::GameObject> leaderGroup;
    engine::Ref<UILabel> rightLabel;
    engine::Ref<UILabel> matchingLabel;
    engine::Ref<UIToggle> autoAcceptToggle;
    engine::Ref<UIToggle> autoFollowToggle;
    std::array<engine::Ref<engine::GameObject>, 4> hints;
    std::vector<engine::Ref<UILabel>> matchingTexts;

private:
    std::vector<engine::Ref<UIHudButton>> buttons;
    std::vector<const ConfTeamPanelButtonInfo*> rows;
};

}  // namespace zt
