#pragma once

#include "core/Singleton.h"
#include "features/team/TeamOperationTable.h"
#include "platform/engine/Vector3.h"

namespace zt {

// The actions offered for a tapped team member (the shortcut menu). Which
// actions apply, and what a tap on one does, are its named check and click
// operations; the configured button list names them (resolved through
// `Operations`). An assist member is tapped under his negative role id.
class TeamQuickActionManager : public Singleton<TeamQuickActionManager> {
public:
    static constexpr const char* ShortcutMenuPanelName = "UITeamShortcutMenuPanel";

    // The operations the shortcut menu's buttons may name.
    static const TeamOperationTable<TeamQuickActionManager>& Operations();

    // Keeps the tapped member and where his card's anchor is, and opens the menu.
    void ShowQuickActionPanel(int roleId, float x, float y, float z);

    // --- building blocks --------------------------------------------------------------------
    bool CheckBaseInfo() const;
    bool CheckIsMySelf() const;
    bool CheckIsCaptain() const;
    bool CheckSelectCaptain() const;
    bool CheckIsFollowMode() const;
    bool CheckIsAssistMode() const { return RoleId < 0; }

    // --- checks ---------------------------------------------------------------------------
    bool CheckTeamFollow() const;
    bool CheckSendPosition() const;
    bool CheckLeaveTeam() const;
    bool CheckInviteFollow() const;
    bool CheckGotoSomePlace() const;
    bool CheckChangeCaptain() const;
    bool CheckCheckPlayerInfo() const;
    bool CheckKickoutPlayer() const;
    bool CheckFollowCaptain() const;
    bool CheckCancelAllFollow() const { return false; }
    bool CheckCancelFollow() const;
    bool CheckChangeFriend() const;
    bool CheckApplyCaptain() const;
    bool CheckNotInFirend() const;

    // --- clicks ---------------------------------------------------------------------------
    void ClickTeamFollow();
    void ClickSendPosition() {}
    void ClickLeaveTeam();
    void ClickInviteFollow();
    void ClickGotoSomePlace() {}
    void ClickChangeCaptain();
    void ClickCheckPlayerInfo();
    void ClickKickoutPlayer();
    void ClickFollowCaptain();
    void ClickCancelAllFollow() {}
    void ClickCancelFollow();
    void ClickChangeFriend();
    void ClickApplyCaptain();
    void ClickAddFriend();
    void ClickKickoutAssist();
    void ClickAllFollow() {}

    // The tapped member; negative for an assist member.
    int RoleId = 0;
    // The local position of the tapped card's anchor.
    engine::Vector3 ClickTrans;

private:
    // A tapped member with a real role id, while the player has a team.
    bool TargetInTeam() const { return RoleId >= 0 && CheckBaseInfo(); }
};

}  // namespace zt
