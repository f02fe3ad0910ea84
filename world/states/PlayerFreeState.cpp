/*
 * Chooses what a free player shows, from movement, mount, transformation, speed and the board's
 * type. Entry forgets the last values and runs the same check as each frame. That check applies a
 * waiting riding change first, then plays only on a difference, unless an NPC ride imposes its own
 * type.
 */
#include "world/states/PlayerFreeState.h"

#include "features/pets/MountAbility.h"
#include "world/entities/PlayerEntity.h"
#include "world/states/ActionStateRules.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void PlayerFreeState::Enter(float /*time*/) {
    lastRideType = -1;
    lastMovementStateId = StateConstants::NoState;
    lastCommandType = -1;
    lastTransformation = false;
    lastMovingSpeed = 0;
    npcRideOverride = false;
    npcRideType = -1;
    CheckFrame();
}

void PlayerFreeState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) { CheckFrame(); }

void PlayerFreeState::CheckFrame() {
    if (!command || !owner) return;
    if (command->pendingRide >= 1) {
        // Mounting waits for a free player; that frame does nothing else.
        owner->get_Mount()->SetRiding1(command->pendingRide);
        command->pendingRide = 0;
        return;
    }
    const int movement = MovementStateId();
    const int ride = RideIndex();
    const bool transformed = Player && Player->IsTransformation();
    const MoveAbility* movementAbility = owner->get_MoveAbility();
    const float speed = movementAbility->MovingSpeed();
    // An NPC ride with type 30 overrides a board type of 1; once the board also says 30, the
    // normal path applies.
    const bool override = owner->get_isRideNpc() && owner->get_rideNpcAnimId() != command->currentStateType;
    // During an override this test cannot return early, so the ride's type is played each frame.
    if (!override && IsAniPlayed && movement == lastMovementStateId && ride == lastRideType &&
        command->currentStateType == lastCommandType && transformed == lastTransformation && speed == lastMovingSpeed)
        return;

    lastMovementStateId = movement;
    lastRideType = ride;
    lastTransformation = transformed;
    lastMovingSpeed = speed;
    npcRideOverride = override;
    if (override) {
        npcRideType = owner->get_rideNpcAnimId();
        // Stored as the last type, so the board reaching that same type is not seen as a change.
        lastCommandType = npcRideType;
    } else {
        lastCommandType = command->currentStateType;
    }
    IsAniPlayed = false;
    const int type = override ? npcRideType
                              : ActionStateRules::FreeAnimationType(movement, movementAbility, lastCommandType);
    PlayAction(type, ride, false, 0);
}

}  // namespace zt
