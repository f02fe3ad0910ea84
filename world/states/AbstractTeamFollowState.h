#pragma once

#include "world/states/BaseTeamFollowState.h"

namespace zt {

class UserEntity;

// Base of the player's team-follow states: a frame runs only while the
// living user follows the captain, is not controlled, no blocking progress
// bar runs and manual operation is possible.
class AbstractTeamFollowState : public BaseTeamFollowState {
public:
    using BaseTeamFollowState::BaseTeamFollowState;

    UserEntity* get_User() const;
    void PrepareFrame(float time, float deltaTime, float param) override;
};

}  // namespace zt
