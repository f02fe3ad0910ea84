#pragma once

#include "world/states/AbstractPetActionState.h"

namespace zt {

// The user pet casting: plays the board's current skill type and switches
// in place to the next skill the board moves on to.
class PetCastingSkillState : public AbstractPetActionState {
public:
    static constexpr int Id = StateConstants::CastingSkill;

    PetCastingSkillState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPetActionState(owner, manager, Id, ActionCastingSkill) {}
    bool Transitable(int toId) override { return toId == StateConstants::Free; }
    void Enter(float /*time*/) override { shownType = -1; }
    void OnFrame(float time, float deltaTime, float param) override;
    int get_ShownType() const { return shownType; }

private:
    int shownType = -1;
};

}  // namespace zt
