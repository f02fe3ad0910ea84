#pragma once

#include "world/states/AbstractTeamFollowState.h"

namespace zt {

// Closing in on the member ahead (or the captain when the player leads):
// steered step by step within sight and reach, path-found beyond.
class TeamFollowNearDisMoveState : public AbstractTeamFollowState {
public:
    TeamFollowNearDisMoveState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractTeamFollowState(owner, manager, StateConstants::TeamFollowNearDisMove, KindNearDisMove) {}
    void OnFrame(float time, float deltaTime, float param) override;
};

}  // namespace zt
