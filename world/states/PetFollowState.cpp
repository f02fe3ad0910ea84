/*
 * Moves the pet toward its owner frame by frame, testing the far distance first, then the fight,
 * then the stopping distance. The pet joins a fight while still running, without standing first.
 */
#include "world/states/PetFollowState.h"

#include "world/entities/PetEntity.h"
#include "world/movement/MoveAbility.h"
#include "world/states/PetAIConst.h"

namespace zt {

void PetFollowState::OnFrame(float /*time*/, float deltaTime, float /*param*/) {
    AutoUseMedicine();
    if (distance > PetAIConst::Teleport) {
        PlaceBesideOwner();
        return;
    }
    if (OwnerIsFighting() && distance < PetAIConst::FollowToFight && IsCanFighting()) {
        ChangeState(StateConstants::TacticFighting);
        return;
    }
    if (distance > PetAIConst::FollowToIdle) {
        const engine::Vector3 direction = (ownerPosition - petPosition).normalized();
        const float speed = Pet->get_MoveAbility()->MovingSpeed();
        // At speed 5 and a frame of 0.02 s the pet advances 0.1.
        Pet->MoveToPosition(petPosition + direction * (deltaTime * speed), direction, speed);
        return;
    }
    Pet->get_MoveAbility()->Stand();
    ChangeState(StateConstants::TacticMain);
}

}  // namespace zt
