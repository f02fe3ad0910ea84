#pragma once

#include "platform/engine/Object.h"
#include "protocol/records/guild_challenge.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;

// The detail of one competition, opened from a match row: the challenger,
// the date and whose helper speaks for the player's side.
class UIkickguild_match_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIkickguild_match_panel";
    static constexpr const char* AttackerNamePath = "AttackerName";
    static constexpr const char* DatePath = "Date";
    static constexpr const char* SideTextPath = "SideText";
    static constexpr const char* ExitBtnPath = "BtnExit";
    static constexpr int TextType = 14;
    static constexpr const char* AttackerSideKey = "kickguild_side_attacker";
    static constexpr const char* DefenderSideKey = "kickguild_side_defender";

    void OnStart() override;
    void OnShow() override;
    void ShowMatchInfo(const pb::PBGuildChallengeCompetition* competition);

private:
    engine::Ref<UILabel> attackerName_, date_, sideText_;
};

}  // namespace zt
