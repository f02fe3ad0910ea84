#pragma once

#include "world/states/BaseAniSupportState.h"

namespace zt {

// Base of the dead, dying and rebirth states: the board's live request
// decides which live state runs.
class AbstractAliveState : public BaseAniSupportState {
public:
    AbstractAliveState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId)
        : BaseAniSupportState(owner, manager, StateConstants::LiveLayer, stateId) {}
    // The live state of a live request: 1 dying, 2 dead, 3 rebirth, else alive.
    static int StateIdOf(int liveRequest);
    // Forced change to the live state the board asks for.
    void TransferState(bool ignoreFrame);

protected:
    // The user's revive panel is asked for once per death (event 4).
    void NotifyDeathOnce();
    // Hidden while dead or dying.
    void HideMount();
};

}  // namespace zt
