#pragma once

#include "world/states/AbstractTeamFollowState.h"

namespace zt {

// Travelling to a captain far off or in another scene or line: decides at
// most once a second, and at once when the captain has just left the
// player's scene or line.
class TeamFollowFarDisMoveState : public AbstractTeamFollowState {
public:
    static constexpr int NeedCampCode = -11548;

    TeamFollowFarDisMoveState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractTeamFollowState(owner, manager, StateConstants::TeamFollowFarDisMove, KindFarDisMove) {}
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;
    bool IsCDOK(float time);

private:
    float nextDecisionTime = 0;
    bool lastSameScene = false;
};

}  // namespace zt
