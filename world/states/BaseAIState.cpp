/*
 * Ties the tactic layer's states to the command board in both directions: entering a state writes
 * its kind to requestedAI, and TransferState turns requestedAI into a forced change of state.
 */
#include "world/states/BaseAIState.h"

#include "world/states/AbstractStatesManager.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/BaseStatesManager.h"

namespace zt {

BaseAIState::BaseAIState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId, int baseAI)
    : AbstractState(owner, manager, StateConstants::TacticLayer, stateId),
      StateBaseAI(baseAI),
      command(BaseStatesManager::CommandOf(manager)) {}

void BaseAIState::PrepareEnter(float time) {
    AbstractState::PrepareEnter(time);
    if (command) command->requestedAI = StateBaseAI;
}

int BaseAIState::StateIdOf(int baseAI) {
    return baseAI >= 0 && baseAI <= 4 ? StateConstants::TacticMain + baseAI : StateConstants::TacticMain;
}

void BaseAIState::TransferState(bool ignoreFrame) {
    ChangeState(StateIdOf(command ? command->requestedAI : KindMain), true);
    if (ignoreFrame) IgnoreLayerFrame();
}

// Silences both this state and the one now current, because the manager may run the OnFrame of a
// state entered during PrepareFrame in the same frame.
void BaseAIState::IgnoreLayerFrame() {
    IgnoreCurrentFrame();
    if (!manager) return;
    IState* state = manager->GetCurrentState(get_LayerId());
    if (AbstractState* current = state ? state->AsAbstractState() : nullptr)
        current->IgnoreCurrentFrame();
}

}  // namespace zt
