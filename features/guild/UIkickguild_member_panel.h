#pragma once

#include "platform/engine/Object.h"
#include "protocol/records/guild_challenge.pb.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIHeadIcon;
class UILabel;
class UIListView;

// One fighter of the own guild in the challenge statistics: head, kills,
// holds of the baby and deaths. Its kick button stays hidden.
class UIKickGuildMember : public UIListItem {
public:
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* KillPath = "Kill";
    static constexpr const char* HoldPath = "Hold";
    static constexpr const char* DeathPath = "Death";
    static constexpr const char* KickBtnPath = "BtnKick";

    void Awake() override;
    void OnInitItem() override;
    void SetBattleRoleInfo(const pb::PBGuildChallengeRoleData& entry);

private:
    engine::Ref<UIHeadIcon> head_;
    engine::Ref<UILabel> kill_, hold_, death_;
};

// The statistics of the own guild's fighters in the running challenge: the
// side, the fighters against the side's maximum and one row per fighter.
class UIkickguild_member_panel : public UIPanelBase {
public:
    static constexpr const char* ExitBtnPath = "BtnExit";
    static constexpr const char* SidePath = "Side";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* ListPath = "List";
    static constexpr const char* CountFormat = "{0}/{1}";
    static constexpr int TextType = 14;
    static constexpr const char* AttackerSideKey = "kickguild_member_attacker";
    static constexpr const char* DefenderSideKey = "kickguild_member_defender";

    void OnStart() override;
    void OnShow() override;
    void ShowGuildMemberData();

private:
    engine::Ref<UILabel> side_, count_;
    engine::Ref<UIListView> list_;
};

}  // namespace zt
