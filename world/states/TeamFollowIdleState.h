#pragma once

#include "world/states/AbstractTeamFollowState.h"

namespace zt {

// Standing behind the member ahead; watches for a captain gone far, an
// auto-fighting captain close by, or the member ahead walking off.
class TeamFollowIdleState : public AbstractTeamFollowState {
public:
    TeamFollowIdleState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractTeamFollowState(owner, manager, StateConstants::TeamFollowIdle, KindIdle) {}
    void OnFrame(float time, float deltaTime, float param) override;
};

}  // namespace zt
