/*
 * Resolves the owner to a pet once, at construction; a missing or non-pet owner leaves Pet null.
 */
#include "world/states/AbstractPetActionState.h"

#include "world/entities/PetEntity.h"

namespace zt {

AbstractPetActionState::AbstractPetActionState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId,
                                               int baseAction)
    : BaseActionState(owner, manager, stateId, baseAction), Pet(owner ? owner->AsPet() : nullptr) {}

}  // namespace zt
