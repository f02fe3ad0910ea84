#pragma once

#include "world/states/AbstractState.h"

namespace zt {

class BaseStateCommand;

// Base of the Tactic layer's states. Each state serves one tactic kind; the
// board's requestedAI names the kind that should run, and entering a state
// claims the layer for its kind.
class BaseAIState : public AbstractState {
public:
    // The kinds; state id = TacticMain + kind for kinds 0 to 4.
    static constexpr int KindMain = 0;
    static constexpr int KindFollow = 2;
    static constexpr int KindFighting = 3;
    static constexpr int KindReturnOrigin = 5;
    static constexpr int KindMove2Target = 6;
    static constexpr int KindClose2Target = 7;
    static constexpr int KindAlongPathPoints = 8;

    BaseAIState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId, int baseAI);

    int get_StateBaseAI() const { return StateBaseAI; }
    BaseStateCommand* get_Command() const { return command; }

    void PrepareEnter(float time) override;
    // Forced change to the state of the board's requestedAI; kinds outside
    // 0 to 4 have no state of their own and go to the main one.
    void TransferState(bool ignoreFrame);
    static int StateIdOf(int baseAI);

protected:
    // The state now current in this layer skips its OnFrame in this frame.
    void IgnoreLayerFrame();

    int StateBaseAI;
    BaseStateCommand* command;
};

}  // namespace zt
