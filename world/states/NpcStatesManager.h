#pragma once

#include "world/states/AbstractStateLayer.h"
#include "world/states/NpcBeHugState.h"
#include "world/states/NpcCastingSkillState.h"
#include "world/states/NpcFreeState.h"
#include "world/states/NpcHugState.h"
#include "world/states/NpcStoryState.h"
#include "world/states/SimpleStatesManager.h"

namespace zt {

// The state machine of NPCs and monsters: the live, movement and action
// layers, with the free, casting, story, hug and being-held states.
class NpcStatesManager : public BaseStatesManager {
public:
    explicit NpcStatesManager(CharacterEntity* owner);
    void InitStates() override;
    // A request served by no NPC state (using an item, gathering, talking
    // ...) would leave the action layer without a state and the NPC frozen:
    // it is dropped and the NPC stays free.
    void DoUpdate(float time) override;

private:
    // The states that are current most of the time lie together: every
    // frame reads them (and no layer).
    BaseStateSet states_;
    BaseActionLayer actionLayer_;
    NpcFreeState free_;
    NpcCastingSkillState casting_;
    NpcStoryState story_;
    NpcHugState hug_;
    NpcBeHugState beHug_;
};

}  // namespace zt
