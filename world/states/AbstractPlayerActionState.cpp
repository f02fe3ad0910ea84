/*
 * Gives player action states their typed owner, fixed at construction, and the current ride type.
 */
#include "world/states/AbstractPlayerActionState.h"

#include "features/pets/MountAbility.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

AbstractPlayerActionState::AbstractPlayerActionState(CharacterEntity* owner, AbstractStatesManager* manager,
                                                     int stateId, int baseAction)
    : BaseActionState(owner, manager, stateId, baseAction), Player(owner ? owner->AsPlayer() : nullptr) {}

int AbstractPlayerActionState::RideIndex() const {
    const MountAbility* mount = owner ? owner->get_Mount() : nullptr;
    // No owner, no mount and a mount not being ridden all give -1, so callers need no separate
    // null check.
    return mount && mount->get_riding() ? mount->get_rideType() : -1;
}

}  // namespace zt
