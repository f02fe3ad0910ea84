#pragma once

#include "world/states/AbstractPlayerActionState.h"

namespace zt {

// Casting a skill: the board's current type, with the ride form while
// riding. A new skill waiting on the board restarts the animation in place;
// moving cancels the cast once the skill's client show time is over.
class PlayerCastingSkillState : public AbstractPlayerActionState {
public:
    static constexpr int Id = StateConstants::CastingSkill;

    PlayerCastingSkillState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPlayerActionState(owner, manager, Id, ActionCastingSkill) {}
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;
    int get_ShownType() const { return shownType; }

private:
    void CheckFrame();

    int shownType = -1;
    int switchedFor = -1;
};

}  // namespace zt
