#pragma once

#include "world/states/AbstractState.h"

namespace zt {

class BaseStateCommand;
class PetEntity;

// Base of the user pet's live states: a pet has no dying phase, and comes
// back at its owner's side.
class AbstractPetAliveState : public AbstractState {
public:
    AbstractPetAliveState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId);

protected:
    PetEntity* Pet;
    BaseStateCommand* command;
};

// Alive; a dead or die request makes it dead, a rebirth means nothing.
class PetAliveState : public AbstractPetAliveState {
public:
    PetAliveState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPetAliveState(owner, manager, StateConstants::Alive) {}
    bool Transitable(int toId) override { return toId == StateConstants::Dead; }
    void OnFrame(float time, float deltaTime, float param) override;
};

// Dead for as long as the dead request lasts, then rebirth.
class Pet_DeadState : public AbstractPetAliveState {
public:
    Pet_DeadState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPetAliveState(owner, manager, StateConstants::Dead) {}
    bool Transitable(int toId) override { return toId == StateConstants::Rebirth; }
    void OnFrame(float time, float deltaTime, float param) override;
};

// Placed at the owner, alive again 0.5 s later.
class PetRebirthState : public AbstractPetAliveState {
public:
    PetRebirthState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPetAliveState(owner, manager, StateConstants::Rebirth) {}
    bool Transitable(int toId) override { return toId == StateConstants::Alive; }
    void PrepareEnter(float time) override;
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;

private:
    float rebirthEnd = 0;
};

}  // namespace zt
