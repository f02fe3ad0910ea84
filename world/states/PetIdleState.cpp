/*
 * Lets the pet stroll near its owner until distance or a fight calls for another tactic. Each
 * frame checks those changes first, then picks a new wander point if the delay has run out, and
 * last takes one step toward the current point.
 */
#include "world/states/PetIdleState.h"

#include "core/MathfUtils.h"
#include "world/ai/AIRandom.h"
#include "world/entities/PetEntity.h"
#include "world/movement/MoveAbility.h"
#include "world/states/PetAIConst.h"

namespace zt {

namespace {
// A uniform point in the unit ball.
engine::Vector3 InsideUnitSphere() {
    // Points outside the ball are drawn again; about 52% of the cube's points pass, so two draws
    // are usual.
    for (;;) {
        const engine::Vector3 p(AIRandom::Range(-1.0f, 1.0f), AIRandom::Range(-1.0f, 1.0f),
                                AIRandom::Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}
}  // namespace

float PetIdleState::NextWanderDelay() { return AIRandom::Range(PetAIConst::WanderDelayMin, PetAIConst::WanderDelayMax); }

void PetIdleState::Enter(float time) {
    // Starting with its own position as target keeps the pet still until the first delay ends.
    if (Pet) wanderTarget = Pet->get_position();
    nextWanderTime = time + NextWanderDelay();
}

void PetIdleState::OnFrame(float time, float deltaTime, float /*param*/) {
    AutoUseMedicine();
    if (distance > PetAIConst::IdleToFollow) {
        ChangeState(StateConstants::TacticFollow);
        return;
    }
    // At exactly 6 from the owner the pet neither follows nor joins the fight.
    if (OwnerIsFighting() && distance < PetAIConst::IdleToFight && IsCanFighting()) {
        ChangeState(StateConstants::TacticFighting);
        return;
    }
    if (time > nextWanderTime) {
        wanderTarget = ownerPosition + InsideUnitSphere() * PetAIConst::WanderRadius;
        nextWanderTime = time + NextWanderDelay();
    }
    const float d = MathfUtils::GetDistanceEx(petPosition, wanderTarget);
    if (d < PetAIConst::MinimalStep) return;
    wanderTarget.y = petPosition.y;
    const engine::Vector3 direction = (wanderTarget - petPosition).normalized();
    const float speed = Pet->get_MoveAbility()->MovingSpeed();
    const float step = speed * deltaTime;
    // The last step lands on the target instead of passing it: with a step of 0.3 and 0.2 left,
    // the pet moves 0.2.
    const engine::Vector3 next = d <= step ? wanderTarget : petPosition + direction * step;
    Pet->MoveToPosition(next, direction, speed);
}

}  // namespace zt
