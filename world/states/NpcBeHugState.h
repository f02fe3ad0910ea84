#pragma once

#include "world/states/AbstractNpcActionState.h"

namespace zt {

// An NPC being held: its type, once.
class NpcBeHugState : public AbstractNpcActionState {
public:
    static constexpr int Id = StateConstants::BeHug;

    NpcBeHugState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractNpcActionState(owner, manager, Id, ActionBeHug) {}
    void Enter(float /*time*/) override { PlayOnce(); }
    void OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) override { PlayOnce(); }

private:
    void PlayOnce() {
        if (!IsAniPlayed) PlayAction(112, -1, true, 0);
    }
};

}  // namespace zt
