/*
 * Moves the team follow layer between its states by the kind held in the board's requestedFollow.
 * Entering a state writes its own kind there, and TransferState reads the field back to choose the
 * next state, so a new kind must be set before that call.
 */
#include "world/states/BaseTeamFollowState.h"

#include "world/states/AbstractStatesManager.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/BaseStatesManager.h"

namespace zt {

BaseTeamFollowState::BaseTeamFollowState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId,
                                         int baseAI)
    : AbstractState(owner, manager, StateConstants::TeamFollowLayer, stateId),
      StateBaseAI(baseAI),
      command(BaseStatesManager::CommandOf(manager)) {}

void BaseTeamFollowState::PrepareEnter(float time) {
    AbstractState::PrepareEnter(time);
    if (command) command->requestedFollow = StateBaseAI;
}

int BaseTeamFollowState::StateIdOf(int kind) {
    switch (kind) {
    case KindNearDisMove: return StateConstants::TeamFollowNearDisMove;
    case KindFarDisMove: return StateConstants::TeamFollowFarDisMove;
    case KindAutoFight: return StateConstants::TeamFollowAutoFight;
    default: return StateConstants::TeamFollowIdle;
    }
}

void BaseTeamFollowState::TransferState(bool ignoreFrame) {
    // Without a board the layer goes to idle.
    ChangeState(StateIdOf(command ? command->requestedFollow : KindIdle), true);
    if (!ignoreFrame) return;
    IgnoreCurrentFrame();
    // Looked up after the change, so this is the state just entered; both it and the one left skip
    // the current frame.
    IState* state = manager ? manager->GetCurrentState(get_LayerId()) : nullptr;
    if (AbstractState* current = state ? state->AsAbstractState() : nullptr)
        current->IgnoreCurrentFrame();
}

}  // namespace zt
