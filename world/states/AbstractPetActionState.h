#pragma once

#include "world/states/BaseActionState.h"

namespace zt {

class PetEntity;

// Base of the user pet's action states: each keeps its owner as a pet.
class AbstractPetActionState : public BaseActionState {
public:
    AbstractPetActionState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId, int baseAction);

    PetEntity* get_Pet() const { return Pet; }

protected:
    // The owner when it is a pet, else none.
    PetEntity* Pet;
};

}  // namespace zt
