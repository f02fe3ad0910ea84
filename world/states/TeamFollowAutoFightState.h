#pragma once

#include "world/states/AbstractTeamFollowState.h"

namespace zt {

// Fighting automatically beside an auto-fighting captain, until he stops or
// is left behind.
class TeamFollowAutoFightState : public AbstractTeamFollowState {
public:
    TeamFollowAutoFightState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractTeamFollowState(owner, manager, StateConstants::TeamFollowAutoFight, KindAutoFight) {}
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;
};

}  // namespace zt
