#pragma once

#include <utility>
#include <vector>

#include "features/team/TeamManager.h"
#include "platform/engine/Component.h"

namespace zt {

// The HUD's team list beside the tracked tasks (least form: the member
// cards and function entries are the team feature's; this keeps what the
// box asked of it).
class CTeamHudPanel : public engine::MonoBehaviour {
public:
    // Rebuilds the list.
    void OnShow() { ++shows; }
    // Refreshes every member's health (and head), or only that member's;
    // nothing while the player has no team.
    void OnFreshPlayerHp(bool refreshHead, int roleId) {
        if (!Singleton<TeamManager>::GetInstance()->CheckInTeam()) return;
        refreshes.emplace_back(refreshHead, roleId);
    }

    int shows = 0;
    std::vector<std::pair<bool, int>> refreshes;
};

}  // namespace zt
