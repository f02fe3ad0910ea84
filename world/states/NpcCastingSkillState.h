#pragma once

#include "world/states/AbstractNpcActionState.h"

namespace zt {

// An NPC casting: the skill state its skill ability announces, for the
// skill's duration. A new skill waiting on the board restarts the animation
// in place; its own movement never cancels the cast.
class NpcCastingSkillState : public AbstractNpcActionState {
public:
    static constexpr int Id = StateConstants::CastingSkill;

    NpcCastingSkillState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractNpcActionState(owner, manager, Id, ActionCastingSkill) {}
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;
    int get_ShownType() const { return shownType; }

private:
    void CheckFrame();

    int shownType = -1;
    int switchedFor = -1;
};

}  // namespace zt
