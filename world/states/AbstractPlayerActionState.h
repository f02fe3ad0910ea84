#pragma once

#include "world/states/AbstractStatesManager.h"
#include "world/states/BaseActionState.h"

namespace zt {

class PlayerEntity;

// Base of the player's action states: each may only be left for the free
// state (changes by force, which the hand-overs are, pass anyway).
class AbstractPlayerActionState : public BaseActionState {
public:
    AbstractPlayerActionState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId, int baseAction);
    bool Transitable(int toId) override { return toId == StateConstants::Free; }

protected:
    int MovementStateId() const { return manager->GetCurrentStateId(StateConstants::MovementLayer); }
    // The mount's ride type while riding, else -1.
    int RideIndex() const;

    // The owner when it is a player, else none.
    PlayerEntity* Player;
};

// A player action state that plays one configured type once per entry,
// retrying each frame until the play succeeds.
class PlayerPlayOnceState : public AbstractPlayerActionState {
public:
    PlayerPlayOnceState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId, int baseAction,
                        int stateType, bool force)
        : AbstractPlayerActionState(owner, manager, stateId, baseAction), stateType(stateType), force(force) {}
    void Enter(float /*time*/) override { PlayOnce(); }
    void OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) override { PlayOnce(); }

protected:
    virtual int ShownType() const { return stateType; }
    void PlayOnce() {
        if (!IsAniPlayed) PlayAction(ShownType(), -1, force, 0);
    }

private:
    int stateType;
    bool force;
};

}  // namespace zt
