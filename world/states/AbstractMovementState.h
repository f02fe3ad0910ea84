#pragma once

#include "world/states/AbstractState.h"

namespace zt {

class BaseStateCommand;
class PlayerEntity;

// Base of the movement layer's states: they rest while the entity is dead.
class AbstractMovementState : public AbstractState {
public:
    AbstractMovementState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId);
    void PrepareFrame(float time, float deltaTime, float param) override;

protected:
    BaseStateCommand* command;
    // The owner when it is a player, else none.
    PlayerEntity* Player;
};

}  // namespace zt
