#pragma once

#include "world/states/AbstractMovementState.h"

namespace zt {

// Moving, on the movement layer: it goes back to standing as soon as the
// movement ability has no move running, on entering as on any later frame.
class MoveState : public AbstractMovementState {
public:
    static constexpr int Id = StateConstants::Move;

    MoveState(CharacterEntity* owner, AbstractStatesManager* manager) : AbstractMovementState(owner, manager, Id) {}
    bool Transitable(int /*toId*/) override { return true; }
    void Enter(float /*time*/) override { CheckFrame(); }
    void OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) override { CheckFrame(); }

private:
    void CheckFrame();
};

}  // namespace zt
