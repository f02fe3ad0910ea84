#pragma once

#include "world/states/AbstractState.h"

namespace zt {

class BaseStateCommand;

// Base of the TeamFollow layer's states: each serves one follow kind, and
// entering a state writes its kind into the board's requestedFollow.
class BaseTeamFollowState : public AbstractState {
public:
    static constexpr int KindIdle = 0;
    static constexpr int KindNearDisMove = 1;
    static constexpr int KindFarDisMove = 2;
    static constexpr int KindAutoFight = 3;

    BaseTeamFollowState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId, int baseAI);

    int get_StateBaseAI() const { return StateBaseAI; }
    BaseStateCommand* get_Command() const { return command; }

    void PrepareEnter(float time) override;
    // Forced change to the state of the board's requestedFollow.
    void TransferState(bool ignoreFrame);
    // Kinds outside 0 to 3 go to idle.
    static int StateIdOf(int kind);

protected:
    int StateBaseAI;
    BaseStateCommand* command;
};

}  // namespace zt
