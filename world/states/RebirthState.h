#pragma once

#include "world/states/AbstractAliveState.h"

namespace zt {

// Rebirth: the revival animation for at most 1.5 seconds, cut short by a
// move or a ride, then alive.
class RebirthState : public AbstractAliveState {
public:
    static constexpr float MaxSeconds = 1.5f;

    RebirthState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractAliveState(owner, manager, StateConstants::Rebirth) {}
    void OnFrame(float time, float deltaTime, float param) override;

private:
    // Ready to be alive: not moving, and not riding when mounted.
    bool CheckActionState() const;
};

}  // namespace zt
