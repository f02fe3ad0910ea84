#pragma once

#include "platform/engine/Vector3.h"
#include "world/states/BaseAIState.h"

namespace zt {

class UserPetEntity;

// Base of the user pet's tactic states (idle, follow, fight). Each frame it
// measures the pet's distance to its owner in the horizontal plane; the
// states decide by that distance and the owner's fight status.
class AbstractPetAIState : public BaseAIState {
public:
    AbstractPetAIState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId, int baseAI);

    // Skips the frame while a live request runs or without an owner in view.
    void PrepareFrame(float time, float deltaTime, float param) override;
    void OnFrame(float time, float deltaTime, float param) override { AutoUseMedicine(); }
    // The pet's own medicine by the pet's settings, at most every 0.3 s.
    void AutoUseMedicine();
    // No fight during a break of the pet's automatic fight or while the
    // player may not act by hand (loading, gathering, a cutscene).
    bool IsCanFighting();

protected:
    // Beside the owner, at owner + (2, 0, 2), standing.
    void PlaceBesideOwner();
    // The owner's board says it fights.
    bool OwnerIsFighting() const;

    UserPetEntity* Pet;
    CharacterEntity* Owner = nullptr;
    engine::Vector3 petPosition;
    // At the pet's height while the owner flies.
    engine::Vector3 ownerPosition;
    float distance = 0;
};

}  // namespace zt
