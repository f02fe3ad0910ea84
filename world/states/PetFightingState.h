#pragma once

#include <memory>
#include <vector>

#include "world/states/AbstractPetAIState.h"

namespace zt {

class SkillData;

// The pet in its owner's fight: every 0.25 s it casts its best ready skill
// at the top of its hatred list, while the owner fights and a hated target
// lives; else it goes idle. Leaving the fight empties the hatred list.
class PetFightingState : public AbstractPetAIState {
public:
    PetFightingState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPetAIState(owner, manager, StateConstants::TacticFighting, KindFighting) {}
    void Enter(float time) override;
    void Exit(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;
    // Of the skills of type 0 or 1 out of cooldown, the highest cast rank; a
    // tie goes to the later one on a coin toss. None when none qualifies.
    std::shared_ptr<SkillData> GetSelectSkill();

private:
    float nextAttackTime = 0;
    std::vector<std::shared_ptr<SkillData>> petSkills;
};

}  // namespace zt
