#pragma once

#include "world/states/AbstractNpcActionState.h"

namespace zt {

// An NPC's story action: the board's current type, once; it ends as soon
// as the server moves the NPC.
class NpcStoryState : public AbstractNpcActionState {
public:
    static constexpr int Id = StateConstants::Story;

    NpcStoryState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractNpcActionState(owner, manager, Id, ActionStory) {}
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;

private:
    void CheckFrame();
};

}  // namespace zt
