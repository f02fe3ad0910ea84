#pragma once

#include <map>

#include "core/Singleton.h"
#include "features/team/TeamOperationTable.h"

namespace zt {

// One member of the player's team.
struct TeamPlayerInfo {
    int roleId = 0;
};

// The player's team. So far only the members by role id (robot players
// under their negated role id), as the team messages will fill them.
class TeamManager : public Singleton<TeamManager> {
public:
    // The player belongs to a team.
    bool CheckInTeam() const { return !members_.empty(); }
    // Null without a team.
    const std::map<int, TeamPlayerInfo>* GetTeamMemberInfo() const { return members_.empty() ? nullptr : &members_; }
    const TeamPlayerInfo* GetTeamPlayerByRoleId(int roleId) const {
        auto found = members_.find(roleId);
        return found == members_.end() ? nullptr : &found->second;
    }
    void AddMember(int roleId) { members_[roleId] = TeamPlayerInfo{roleId}; }

    // The operations the team HUD's entries may name.
    static const TeamOperationTable<TeamManager>& Operations();

private:
    std::map<int, TeamPlayerInfo> members_;
};

// Team following; only the local player creates one.
class TeamFollowAbility {};

}  // namespace zt
