#pragma once

#include "world/states/AbstractMovementState.h"
#include "world/states/MoveState.h"

namespace zt {

// Standing, on the movement layer: it hands over to moving as soon as the
// movement reports a client-driven move, on entering as on any later frame.
class StandState : public AbstractMovementState {
public:
    static constexpr int Id = StateConstants::Stand;

    StandState(CharacterEntity* owner, AbstractStatesManager* manager) : AbstractMovementState(owner, manager, Id) {}
    void Enter(float /*time*/) override { CheckFrame(); }
    void OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) override { CheckFrame(); }

private:
    void CheckFrame();
};

}  // namespace zt
