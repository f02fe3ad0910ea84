#pragma once

#include "world/states/BaseTeamFollowState.h"

namespace zt {

class TeamFollowAbility;
struct TeamFollowPosData;
class UserEntity;

// Base of the player's team-follow states: a frame runs only while the
// living user follows the captain, no scene change paused following, he is
// not controlled, no blocking progress bar runs and manual operation is
// possible.
class AbstractTeamFollowState : public BaseTeamFollowState {
public:
    using BaseTeamFollowState::BaseTeamFollowState;

    UserEntity* get_User() const;
    TeamFollowAbility* get_Follow() const;
    void PrepareFrame(float time, float deltaTime, float param) override;

protected:
    // Forced change to the state serving that follow kind.
    void SwitchTo(int kind);
    // The rules idle and near share: another scene or line goes far, a close
    // auto-fighting captain auto-fights, a far captain goes far. True when
    // the state changed; d is the ground distance to the follow target.
    bool LeaveForFarOrAutoFight(float& d);
    // To the member ahead, or d when the player leads the line.
    float PreMemberDistance(float d) const;
    static TeamFollowPosData& PosData();
};

}  // namespace zt
