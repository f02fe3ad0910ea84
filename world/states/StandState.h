#pragma once

#include "world/states/AbstractState.h"

namespace zt {

// Standing, on the movement layer: it hands over to moving as soon as the
// movement reports a client-driven move, on entering as on any later frame.
class StandState : public AbstractMovementState {
public:
    static constexpr int Id = 4;

    StandState(CharacterEntity* owner, AbstractStatesManager* manager) : AbstractMovementState(owner, manager, Id) {}
    bool Transitable() override { return true; }
    void Enter() override { CheckFrame(); }
    void OnFrame() override { CheckFrame(); }
    void Exit() override {}

private:
    void CheckFrame();
};

}  // namespace zt
