#pragma once

#include "world/states/BaseAniSupportState.h"

namespace zt {

// Base of every action-layer state. Each frame it decides, from the board's
// pending request and the configured levels, whether the running action
// goes on, gives way to the request or to its configured follow-up, and
// whether another action state must serve what comes next.
class BaseActionState : public BaseAniSupportState {
public:
    // The base actions; a state serves exactly one.
    static constexpr int ActionFree = 0;
    static constexpr int ActionCastingSkill = 1;
    static constexpr int ActionUseItem = 2;
    static constexpr int ActionPicking = 3;
    static constexpr int ActionTalking = 4;
    static constexpr int ActionFishing = 5;
    static constexpr int ActionStory = 6;
    static constexpr int ActionTransfer = 7;
    static constexpr int ActionHug = 8;
    static constexpr int ActionBeHug = 9;
    static constexpr int ActionMountShow = 10;
    static constexpr int ActionChuanGong = 11;

    BaseActionState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId, int baseAction);

    int get_StateBaseAction() const { return StateBaseAction; }
    // The action state that serves a base action.
    static int StateIdOf(int baseAction);

    // Skips the frame while a live request runs, hands over when another
    // base action is requested, else resolves the next action.
    void PrepareFrame(float time, float deltaTime, float param) override;
    void UpdateAction();
    // Forced change to the state of the board's requestedAction.
    void TransferState(bool ignoreFrame);
    void ForceStand();
    // Whether a request of that type may interrupt this state.
    bool CheckStatePermission(int stateType) const;

protected:
    int StateBaseAction;

private:
    bool IsOver() const;
    int GetNextState() const;
    bool CheckForceBreak(int& next);
    bool IfNeedPlayAnim(int next, int pending);
};

}  // namespace zt
